// The Khronos glTF sample models beside the repository, photographed as kelvaro-render photographs them:
// each loads (the Draco box fails naming its extension), stands in the picture with no floor through it,
// and shows what the model tests (a textured box that is not black metal, the second UV set, texture
// transforms, normal maps, default morph weights). Skipped when the sample models are absent.
//
// Set KELVARO_TEST_PICTURES to a folder to have every picture written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/kelvaro-render/avatar_staging.h"
#include "apps/kelvaro-render/studio.h"
#include "platform/engine/job_pool.h"
#include "platform/render/png_writer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/apps/kelvaro-render/headless_renderer_suite.h"

namespace kelvaro::render_app {
namespace {

constexpr int kSide = 192;
const Color kBackground{0.894f, 0.906f, 0.925f, 1.0f};

std::filesystem::path SampleFolder() {
    return std::filesystem::path(KELVARO_SHARED_DIR) / "models";
}

// What share of the picture's pixels pass `test` (on 0-255 channels).
double Share(const render::Texture& image, const std::function<bool(int r, int g, int b)>& test) {
    int count = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        count += test(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]) ? 1 : 0;
    return double(count) / double(image.width * image.height);
}

bool IsBackground(int r, int g, int b) {
    const auto near = [](int value, float channel) { return std::abs(value - int(channel * 255.0f)) < 12; };
    return near(r, kBackground.r) && near(g, kBackground.g) && near(b, kBackground.b);
}

// Among the model's pixels (those not of the background), the share darker than a near black.
double DarkShareOfModel(const render::Texture& image) {
    const double model = Share(image, [](int r, int g, int b) { return !IsBackground(r, g, b); });
    const double dark = Share(image, [](int r, int g, int b) { return r + g + b < 3 * 20; });
    return model > 0.0 ? dark / model : 1.0;
}

double MeanDifference(const render::Texture& a, const render::Texture& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / double(a.rgba.size());
}

std::vector<render::SkinnedMeshRenderer*> MorphedRenderers(const StagedAvatar& staged) {
    std::vector<render::SkinnedMeshRenderer*> found;
    for (const Ref<render::Renderer>& renderer : staged.avatar.renderers()) {
        auto* skinned = dynamic_cast<render::SkinnedMeshRenderer*>(renderer.Get());
        if (skinned != nullptr && skinned->blendShapeCount() > 0) found.push_back(skinned);
    }
    return found;
}

void SetAllWeights(const StagedAvatar& staged, float weight) {
    for (render::SkinnedMeshRenderer* renderer : MorphedRenderers(staged)) {
        for (int i = 0; i < renderer->blendShapeCount(); ++i) renderer->SetBlendShapeWeight(i, weight);
    }
}

class KhronosModels : public HeadlessRendererSuite {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(SampleFolder() / "khronos"))
            GTEST_SKIP() << "sample models are not present";
        ASSERT_NE(renderer_, nullptr);
    }

    // Loads the model onto a fresh stage as kelvaro-render does; the load's error, or empty.
    std::string Stage(const std::string& relativePath) {
        scene_ = std::make_unique<Scene>();
        camera_ = &BuildStudio(*scene_, kBackground);
        staged_.assign(1, StagedAvatar{});
        const std::string error =
            LoadAvatar(*scene_, jobs_, (SampleFolder() / relativePath).string(), staged_[0]);
        if (!error.empty()) return error;
        const render::Bounds row = StandInRow(staged_);
        PlaceFloorUnder(*scene_, staged_, row);
        FrameBounds(*camera_, row, 1.0f);
        return {};
    }

    render::Texture Photograph(const std::string& label) {
        const auto status = renderer_->Render(*scene_, *camera_, kSide, kSide);
        EXPECT_TRUE(status.has_value()) << (status ? "" : status.error().message);
        auto frame = renderer_->ReadFrame();
        EXPECT_TRUE(frame.has_value());
        if (!frame) return {};
        if (const char* folder = std::getenv("KELVARO_TEST_PICTURES")) {
            if (auto png = render::EncodePng(frame.value())) {
                std::ofstream file(std::filesystem::path(folder) / ("khronos-" + label + ".png"),
                                   std::ios::binary);
                file.write(reinterpret_cast<const char*>(png.value().data()),
                           std::streamsize(png.value().size()));
            }
        }
        return std::move(frame).value();
    }

    // The model's picture, or an empty texture (with a test failure) when it does not load.
    render::Texture Photographed(const std::string& relativePath, const std::string& label) {
        const std::string error = Stage(relativePath);
        EXPECT_EQ(error, "");
        return error.empty() ? Photograph(label) : render::Texture{};
    }

    const StagedAvatar& staged() const { return staged_[0]; }

    JobPool jobs_;
    std::unique_ptr<Scene> scene_;
    render::Camera* camera_ = nullptr;
    std::vector<StagedAvatar> staged_;

private:
};

TEST_F(KhronosModels, EachLoadsAndStandsInThePictureWithNoFloorThroughIt) {
    const std::vector<std::string> models = {
        "khronos/AnimatedMorphCube/glTF-Binary/AnimatedMorphCube.glb",
        "khronos/Box/glTF-Binary/Box.glb",
        "khronos/Box With Spaces/glTF/Box With Spaces.gltf",
        "khronos/BoxTextured/glTF-Binary/BoxTextured.glb",
        "khronos/CesiumMan/glTF-Binary/CesiumMan.glb",
        "khronos/MultiUVTest/glTF-Binary/MultiUVTest.glb",
        "khronos/NormalTangentTest/glTF-Binary/NormalTangentTest.glb",
        "khronos/OrientationTest/glTF-Binary/OrientationTest.glb",
        "khronos/RiggedSimple/glTF-Binary/RiggedSimple.glb",
        "khronos/SimpleSparseAccessor/glTF/SimpleSparseAccessor.gltf",
        "khronos/TextureTransformTest/glTF/TextureTransformTest.gltf",
        "khronos/TriangleWithoutIndices/glTF/TriangleWithoutIndices.gltf",
        "khronos/Unicode❤♻Test/glTF/Unicode❤♻Test.gltf",
        "khronos/Unicode❤♻Test/glTF-Binary/Unicode❤♻Test.glb",
        "khronos/VertexColorTest/glTF-Binary/VertexColorTest.glb",
    };
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        const render::Texture picture = Photographed(model, std::filesystem::path(model).stem().string());
        if (!picture.IsValid()) continue;
        EXPECT_EQ(scene_->Find("Shadow Floor"), nullptr) << "not an avatar: no floor";
        // Framed: the model fills a good part of the picture and does not spill over all of it.
        const double shown = Share(picture, [](int r, int g, int b) { return !IsBackground(r, g, b); });
        EXPECT_GT(shown, 0.05);
        EXPECT_LT(shown, 0.98);
    }
}

TEST_F(KhronosModels, TheDracoBoxFailsNamingItsExtension) {
    const std::string error = Stage("khronos/Box/glTF-Draco/Box.gltf");
    EXPECT_NE(error.find("KHR_draco_mesh_compression"), std::string::npos) << error;
    EXPECT_NE(error.find("Box.gltf"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST_F(KhronosModels, SurfacesThatTheirTexturesMakeNonMetalAreNotBlack) {
    // The frame (metallic 1 by default, made non-metal by no texture at all: the factor is 0 there), the
    // box whose metal-roughness texture makes it plastic, the normal-map tiles.
    for (const char* model : {"khronos/OrientationTest/glTF-Binary/OrientationTest.glb",
                              "khronos/Box With Spaces/glTF/Box With Spaces.gltf",
                              "khronos/NormalTangentTest/glTF-Binary/NormalTangentTest.glb"}) {
        SCOPED_TRACE(model);
        const render::Texture picture = Photographed(model, std::filesystem::path(model).stem().string());
        if (!picture.IsValid()) continue;
        EXPECT_LT(DarkShareOfModel(picture), 0.02);
    }
}

TEST_F(KhronosModels, TextureTransformsShowTheCorrectSquares) {
    // The test's textures: green checks where a transform lands right, yellow "not supported" signs where
    // it is ignored. Ignored, the top row's three squares are all yellow.
    const render::Texture picture =
        Photographed("khronos/TextureTransformTest/glTF/TextureTransformTest.gltf", "TextureTransformTest");
    ASSERT_TRUE(picture.IsValid());
    const double yellow = Share(picture, [](int r, int g, int b) { return r > 150 && g > 150 && b < 90; });
    const double green = Share(picture, [](int r, int g, int b) { return g > 150 && r < 100 && b < 100; });
    EXPECT_LT(yellow, 0.02);
    EXPECT_GT(green, 0.04);
}

TEST_F(KhronosModels, TheMultiUvTestShowsTheSecondUvSetsTexture) {
    // Its emissive texture is read through TEXCOORD_1: the glTF logo (light green) where the second UV set
    // lands, white "Multiple UVs not supported" text where the first would.
    const render::Texture picture =
        Photographed("khronos/MultiUVTest/glTF-Binary/MultiUVTest.glb", "MultiUVTest");
    ASSERT_TRUE(picture.IsValid());
    const double white = Share(picture, [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; });
    const double logo = Share(picture, [](int r, int g, int b) { return g > 200 && b < 160 && r < g; });
    EXPECT_LT(white, 0.005);
    EXPECT_GT(logo, 0.02);
}

TEST_F(KhronosModels, DefaultMorphWeightsShapeTheMesh) {
    // SimpleMorph's mesh starts at weights 0.5 and 0.5: its picture differs from the one at weights 0.
    // AnimatedMorphCube's starts at 0 and 0: the same as at weights 0, and its targets at full weight
    // change it.
    struct Case {
        const char* model;
        bool defaultsShape;
    };
    for (const Case& c : {Case{"SimpleMorph.gltf", true},
                          Case{"khronos/AnimatedMorphCube/glTF-Binary/AnimatedMorphCube.glb", false}}) {
        SCOPED_TRACE(c.model);
        const std::string label = std::filesystem::path(c.model).stem().string();
        const render::Texture defaults = Photographed(c.model, label + "-default");
        if (!defaults.IsValid()) continue;
        ASSERT_FALSE(MorphedRenderers(staged()).empty());
        SetAllWeights(staged(), 0.0f);
        const render::Texture zero = Photograph(label + "-zero");
        SetAllWeights(staged(), 100.0f);
        const render::Texture full = Photograph(label + "-full");
        if (c.defaultsShape) {
            EXPECT_GT(MeanDifference(defaults, zero), 0.5);
        } else {
            EXPECT_LT(MeanDifference(defaults, zero), 0.01);
        }
        EXPECT_GT(MeanDifference(full, zero), 0.5);
    }
}

}  // namespace
}  // namespace kelvaro::render_app
