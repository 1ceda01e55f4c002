// The face driver's seven cheek-blush channels on a copy of the blush asset: resolving on the right blush
// mesh, and the visibility and signed placement writes on both meshes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/face/cheek_blush.h"
#include "app/face/face_expression_driver.h"
#include "tests/app/face/expression/shape_meshes.h"
#include "tests/support/log_capture.h"

namespace kelvaro::testing {
namespace {

using Driver = FaceExpressionDriver;

// A driver without a face mesh, on a new avatar root.
Driver& BlushOnlyDriver(Scene& scene) {
    return scene.CreateObject("Avatar").AddComponent<Driver>(OptionalRef<render::SkinnedMeshRenderer>());
}

// A driver with a copy of the blush asset, resolved.
struct BlushedDriver {
    BlushedDriver() {
        GameObject& blush = blushAsset.Instantiate(scene);
        right = blush.FindChild(kCheekBlushRightName);
        left = blush.FindChild(kCheekBlushLeftName);
        driver = &BlushOnlyDriver(scene);
        driver->AttachBlush(blush);
    }
    float Right(std::string_view shape) const { return ShapeWeight(*right, shape); }
    float Left(std::string_view shape) const { return ShapeWeight(*left, shape); }

    // Declared first, so it is destroyed last. The three pointers below refer to objects living in
    // this scene and are valid only as long as it is.
    Scene scene;
    CheekBlushTemplate blushAsset;
    GameObject* right = nullptr;
    GameObject* left = nullptr;
    Driver* driver = nullptr;
};

TEST(BlushChannels, TheAssetResolvesAllSevenInOrder) {
    const BlushedDriver blushed;
    const Driver& d = *blushed.driver;
    EXPECT_EQ(d.rightBlushMesh(), blushed.right->GetComponent<render::SkinnedMeshRenderer>());
    EXPECT_EQ(d.leftBlushMesh(), blushed.left->GetComponent<render::SkinnedMeshRenderer>());
    std::vector<std::int32_t> indices;
    for (BlushChannel channel :
         {BlushChannel::Front, BlushChannel::Up, BlushChannel::Down, BlushChannel::Right, BlushChannel::Left,
          BlushChannel::Big, BlushChannel::Small}) {
        indices.push_back(d.ShapeIndex(channel));
    }
    EXPECT_EQ(indices, std::vector<std::int32_t>({0, 1, 2, 3, 4, 5, 6}));
}

TEST(BlushChannels, TheRightMeshsIndicesServeBothMeshes) {
    Scene scene;
    GameObject& blush = scene.CreateObject("SekimenVroid");
    GameObject& right =
        AddShapeMesh(scene, "Sekimen_R", {"Small", "Big", "Left", "Right", "Down", "Up", "Front"});
    GameObject& left =
        AddShapeMesh(scene, "Sekimen_L", {"Front", "Up", "Down", "Right", "Left", "Big", "Small"});
    right.SetParent(&blush);
    left.SetParent(&blush);
    Driver& driver = BlushOnlyDriver(scene);
    driver.AttachBlush(blush);
    EXPECT_EQ(driver.ShapeIndex(BlushChannel::Front), 6);
    EXPECT_EQ(driver.ShapeIndex(BlushChannel::Small), 0);

    driver.SetBlushVisibility(30.0f);
    EXPECT_EQ(ShapeWeight(right, "Front"), 30.0f);
    EXPECT_EQ(ShapeWeight(left, "Small"), 30.0f);  // index 6 on the left mesh
    EXPECT_EQ(ShapeWeight(left, "Front"), 0.0f);
}

TEST(BlushChannels, BlushObjectsWithoutMeshesLeaveTheChannelsMissing) {
    Scene scene;
    LogCapture log({LogLevel::Warning});
    Driver& driver = BlushOnlyDriver(scene);
    GameObject& blush = scene.CreateObject("SekimenVroid");
    scene.CreateObject("Sekimen_R", &blush);
    scene.CreateObject("Sekimen_L", &blush);
    driver.AttachBlush(blush);
    EXPECT_EQ(driver.ShapeIndex(BlushChannel::Front), -1);
    EXPECT_EQ(driver.ShapeIndex(BlushChannel::Small), -1);
    driver.SetBlushVisibility(40.0f);
    driver.SlideBlushSideways(-40.0f);
    EXPECT_EQ(log.messages.size(), 1u);
}

TEST(BlushWrites, VisibilityGoesToBothMeshesUnchanged) {
    const BlushedDriver blushed;
    for (float weight : {100.0f, 150.0f, -20.0f}) {
        blushed.driver->SetBlushVisibility(weight);
        EXPECT_EQ(blushed.Right("Front"), weight);
        EXPECT_EQ(blushed.Left("Front"), weight);
    }
}

TEST(BlushWrites, SidewaysTheBlushesMoveAsMirrorImages) {
    const BlushedDriver blushed;
    blushed.driver->SlideBlushSideways(40.0f);
    EXPECT_EQ(blushed.Right("Right"), 40.0f);
    EXPECT_EQ(blushed.Left("Left"), 40.0f);
    EXPECT_EQ(blushed.Right("Left"), 0.0f);
    EXPECT_EQ(blushed.Left("Right"), 0.0f);

    blushed.driver->SlideBlushSideways(-40.0f);
    EXPECT_EQ(blushed.Right("Left"), 40.0f);
    EXPECT_EQ(blushed.Left("Right"), 40.0f);
    EXPECT_EQ(blushed.Right("Right"), 40.0f);  // the other sign's shape keeps its weight
    EXPECT_EQ(blushed.Left("Left"), 40.0f);
}

TEST(BlushWrites, UpDownAndSizeWriteTheShapeOfTheirSignOnBothMeshes) {
    struct Case {
        void (Driver::*write)(float);
        const char* positiveShape;
        const char* negativeShape;
    };
    const Case cases[] = {
        {&Driver::SlideBlushUpDown, "Up", "Down"},
        {&Driver::ScaleBlush, "Big", "Small"},
    };
    for (const Case& c : cases) {
        const BlushedDriver blushed;
        (blushed.driver->*c.write)(30.0f);
        EXPECT_EQ(blushed.Right(c.positiveShape), 30.0f);
        EXPECT_EQ(blushed.Left(c.positiveShape), 30.0f);
        EXPECT_EQ(blushed.Right(c.negativeShape), 0.0f);

        (blushed.driver->*c.write)(-150.0f);
        EXPECT_EQ(blushed.Right(c.negativeShape), 150.0f);
        EXPECT_EQ(blushed.Left(c.negativeShape), 150.0f);
        EXPECT_EQ(blushed.Right(c.positiveShape), 30.0f);
        EXPECT_EQ(blushed.Left(c.positiveShape), 30.0f);
    }
}

TEST(BlushWrites, ZeroMovesNothing) {
    const BlushedDriver blushed;
    Driver& d = *blushed.driver;
    d.SlideBlushSideways(25.0f);
    d.SlideBlushUpDown(-35.0f);
    d.ScaleBlush(45.0f);
    const std::vector<float> right = ShapeWeights(*blushed.right);
    const std::vector<float> left = ShapeWeights(*blushed.left);
    d.SlideBlushSideways(0.0f);
    d.SlideBlushUpDown(0.0f);
    d.ScaleBlush(0.0f);
    EXPECT_EQ(ShapeWeights(*blushed.right), right);
    EXPECT_EQ(ShapeWeights(*blushed.left), left);
}

}  // namespace
}  // namespace kelvaro::testing
