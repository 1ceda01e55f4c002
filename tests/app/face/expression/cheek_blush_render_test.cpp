// The cheek blush drawn on the built-in avatar and on Godette (a big-headed figure from another exporter),
// shaped for each face and placed on its head bone as the model set-up does: invisible at rest whatever
// the placement shapes say, pink on both cheeks once "Front" is up.
//
// Set KELVARO_TEST_PICTURES to a folder to look at the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/face/cheek_blush.h"
#include "app/face/cheek_placement.h"
#include "app/face/face_expression_driver.h"
#include "app/scene/built_in_avatar.h"
#include "app/shell/face_lookup.h"
#include "platform/humanoid/animator.h"
#include "platform/render/bounds.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::testing {
namespace {

using render::testing::MeanColor;
using render::testing::PixelAt;
using render::testing::Rgba;

constexpr int kSize = 200;

// Pixels where some colour channel differs by more than `threshold` (0–255).
int CountChangedPixels(const render::Texture& a, const render::Texture& b, int threshold) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Rgba p = PixelAt(a, x, y);
            const Rgba q = PixelAt(b, x, y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > threshold)
                ++changed;
        }
    }
    return changed;
}

double Redness(const Rgba& c) {
    return c.r - 0.5 * (c.g + c.b);
}

struct Face {
    const char* label;
    std::filesystem::path file;
};

class CheekBlushRender : public render::testing::RenderTest, public ::testing::WithParamInterface<Face> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!std::filesystem::exists(GetParam().file)) GTEST_SKIP() << GetParam().file << " is not there";
        auto avatar = LoadBuiltInAvatar(scene, TestJobs(), GetParam().file);
        ASSERT_TRUE(avatar.has_value()) << avatar.error().message;
        avatar.value().ShowMeshes();
        GameObject& root = *avatar.value().root();
        root.transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, Space::World);  // facing the camera (+Z)
        const auto& animator = *root.GetComponent<Animator>();
        Transform* head = animator.GetBoneTransform(HumanBodyBones::Head);
        ASSERT_NE(head, nullptr);
        const GameObject* faceObject = FindFaceObject(root);
        ASSERT_NE(faceObject, nullptr);
        const auto* faceMesh = faceObject->GetComponent<render::SkinnedMeshRenderer>();
        ASSERT_NE(faceMesh, nullptr);

        const CheekPlacement placement = FitCheekPlacement(*faceMesh, *head, std::nullopt);
        blush = &asset.Instantiate(scene, placement);
        blush->SetParent(&head->gameObject());
        blush->transform().SetLocalPosition(glm::vec3(0.0f));
        blush->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        driver = &root.AddComponent<FaceExpressionDriver>(OptionalRef<render::SkinnedMeshRenderer>());
        driver->AttachBlush(*blush);

        // Between the cheeks, on the face; the camera as near as the face is large.
        const glm::vec3 cheeks(0.0f, placement.middle.y,
                               placement.surface->Behind(placement.middle)->position.z);
        const glm::vec3 face = glm::vec3(head->localToWorldMatrix() * glm::vec4(cheeks, 1.0f));
        camera->transform().SetPosition(face + placement.scale * glm::vec3(0.0f, 0.02f, 0.55f));
        camera->transform().LookAt(face);
        faceMiddle = ToPixel(face, kSize, kSize);
    }

    render::Texture RenderFace(const std::string& label) {
        return Render(std::string(GetParam().label) + "_" + label, kSize, kSize);
    }

    // The pixels around the middle of a blush as it is drawn now.
    render::PixelRect AroundMiddleOf(std::string_view name) const {
        const auto& renderer = *blush->FindChild(name)->GetComponent<render::SkinnedMeshRenderer>();
        const glm::vec2 middle = ToPixel(render::CurrentWorldBounds(renderer).center(), kSize, kSize);
        return {int(middle.x) - 4, int(middle.y) - 2, 8, 4};
    }

    CheekBlushTemplate asset;
    GameObject* blush = nullptr;
    FaceExpressionDriver* driver = nullptr;
    glm::vec2 faceMiddle{0.0f};
};

TEST_P(CheekBlushRender, AtRestTheFaceLooksAsWithoutIt) {
    blush->SetActive(false);
    const render::Texture without = RenderFace("without");
    blush->SetActive(true);
    struct Mix {
        float sideways, upDown, size;
    };
    for (const Mix& mix : {Mix{0, 0, 0}, Mix{100, 100, 100}, Mix{-100, -100, -100}, Mix{100, -100, 100},
                           Mix{-100, 100, -100}}) {
        driver->SlideBlushSideways(mix.sideways);
        driver->SlideBlushUpDown(mix.upDown);
        driver->ScaleBlush(mix.size);
        const std::string label = "rest_" + std::to_string(int(mix.sideways)) + "_" +
                                  std::to_string(int(mix.upDown)) + "_" + std::to_string(int(mix.size));
        EXPECT_LE(CountChangedPixels(RenderFace(label), without, 6), 2) << label;
    }
}

TEST_P(CheekBlushRender, FrontShowsItPinkOnBothCheeks) {
    driver->SetBlushVisibility(100.0f);
    const render::Texture after = RenderFace("front_100");
    const render::PixelRect right = AroundMiddleOf(kCheekBlushRightName);
    const render::PixelRect left = AroundMiddleOf(kCheekBlushLeftName);
    // The figure's right cheek is on the picture's left.
    EXPECT_LT(right.x, faceMiddle.x);
    EXPECT_GT(left.x, faceMiddle.x);
    const render::PixelRect between{int(faceMiddle.x) - 3, right.y, 6, 4};  // the nose, between the two
    driver->SetBlushVisibility(0.0f);
    const render::Texture before = RenderFace("front_0");
    for (const render::PixelRect& cheek : {right, left}) {
        EXPECT_GT(Redness(MeanColor(after, cheek)), Redness(MeanColor(before, cheek)) + 15.0) << cheek.x;
        // A soft blush: the skin still shows through.
        EXPECT_GT(MeanColor(after, cheek).g, 100.0) << cheek.x;
    }
    EXPECT_NEAR(Redness(MeanColor(after, between)), Redness(MeanColor(before, between)), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Avatars, CheekBlushRender,
                         ::testing::Values(Face{"builtin", KELVARO_SOURCE_DIR "/assets/avatars/builtin.vrm"},
                                           Face{"godette", std::filesystem::path(KELVARO_SHARED_DIR) /
                                                               "models/Godette_vrm_v4.vrm"}),
                         [](const ::testing::TestParamInfo<Face>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace kelvaro::testing
