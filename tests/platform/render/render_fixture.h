// Shared set-up of the GL tests: one headless context and renderer per test program, a studio scene
// (camera, sun light, shadow floor), and small measures over rendered pictures.
//
// Set KELVARO_TEST_PICTURES to a folder to have every rendered picture written there as a PNG.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "platform/host/headless_gl_context.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::render::testing {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;  // 0-255
    double Brightness() const { return (r + g + b) / 3.0; }
};

Rgba PixelAt(const Texture& image, int x, int y);
Rgba MeanColor(const Texture& image, const PixelRect& area);
// Mean over pixels and channels of |a - b|, 0-255.
double MeanDifference(const Texture& a, const Texture& b);
// Pixels of `area` whose brightness is below `threshold` and whose alpha is above 128.
int CountDarkPixels(const Texture& image, const PixelRect& area, double threshold);

MaterialPtr MakeMToon(const glm::vec4& srgbColor);
MaterialPtr MakeStandard(const glm::vec4& srgbColor);
// A small image from rows of colours.
TexturePtr MakeTexture(int width, int height, const std::vector<glm::u8vec4>& pixels);

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // An object with a renderer of the given kind, one material per sub-mesh.
    template <class R = MeshRenderer>
    R& AddObject(const std::string& name, Mesh mesh, MaterialPtr material, const glm::vec3& position = {}) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetLocalPosition(position);
        auto& renderer = object.AddComponent<R>();
        renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
        renderer.materials.assign(renderer.mesh->subMeshes.size(), std::move(material));
        return renderer;
    }

    // A square standing upright at `position`, facing +Z (the camera).
    MeshRenderer& AddPanel(const std::string& name, MaterialPtr material, const glm::vec3& position,
                           float size = 0.8f);

    // Renders the scene and reads the picture back; `label` names the saved picture.
    Texture Render(const std::string& label, int width = 180, int height = 240);

    static SceneRenderer& renderer() { return *renderer_; }
    // After a test used a context of its own.
    static bool MakeSharedContextCurrent() { return context_->MakeCurrent(); }
    // Where a world point lands in a picture of this size, in pixels from the top left.
    glm::vec2 ToPixel(const glm::vec3& world, int width = 180, int height = 240) const;
    // Where the light's ray through a world point meets the floor (y = 0).
    glm::vec3 ShadowOnFloor(const glm::vec3& world) const;

    Scene scene;
    Camera* camera = nullptr;
    Light* light = nullptr;
    MeshRenderer* floor = nullptr;

private:
    static std::unique_ptr<host::HeadlessGlContext> context_;
    static std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace kelvaro::render::testing
