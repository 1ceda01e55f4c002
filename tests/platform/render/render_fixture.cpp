#include "tests/platform/render/render_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/material_parameters.h"
#include "platform/render/png_writer.h"
#include "platform/render/primitive_meshes.h"

namespace kelvaro::render::testing {

// Filled by SetUpTestSuite and emptied by TearDownTestSuite, so each suite built on RenderTest
// gets a pair of its own.
std::unique_ptr<host::HeadlessGlContext> RenderTest::context_;
std::unique_ptr<SceneRenderer> RenderTest::renderer_;

Rgba PixelAt(const Texture& image, int x, int y) {
    // Rows lie top to bottom without padding, four bytes a pixel: in a picture 180 wide, (2, 1)
    // starts at (180 + 2) * 4 = 728. The coordinates are not checked, so callers must stay inside
    // the image.
    const std::uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return {double(p[0]), double(p[1]), double(p[2]), double(p[3])};
}

// The area must lie inside the image and hold at least one pixel, as the sums are divided by its
// pixel count.
Rgba MeanColor(const Texture& image, const PixelRect& area) {
    Rgba sum;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgba p = PixelAt(image, x, y);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            sum.a += p.a;
        }
    }
    const double n = double(area.width) * double(area.height);
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

double MeanDifference(const Texture& a, const Texture& b) {
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    double sum = 0.0;
    // A size mismatch has already failed the test by now; stopping at the shorter image keeps the
    // reads in range. If one channel of four is off by 8 everywhere, the result is 2.
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return a.rgba.empty() ? 0.0 : sum / double(a.rgba.size());
}

int CountDarkPixels(const Texture& image, const PixelRect& area, double threshold) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const Rgba p = PixelAt(image, x, y);
            // The alpha test leaves out a see-through background, whose colour may be dark as
            // well.
            if (p.Brightness() < threshold && p.a > 128) ++count;
        }
    }
    return count;
}

MaterialPtr MakeMToon(const glm::vec4& srgbColor) {
    auto material = std::make_shared<Material>();
    material->name = "toon";
    material->shaderName = kMToonShader;
    material->renderQueue = -1;  // from the blend mode
    material->SetColor("_Color", srgbColor);
    material->SetColor("_ShadeColor", glm::vec4(glm::vec3(srgbColor) * 0.75f, 1.0f));
    material->SetFloat("_ShadeToony", 0.9f);
    material->SetFloat("_ShadeShift", -0.1f);
    // Width mode 0 is None, so a test that wants an outline has to choose a mode.
    material->SetFloat("_OutlineWidthMode", 0.0f);
    return material;
}

MaterialPtr MakeStandard(const glm::vec4& srgbColor) {
    auto material = std::make_shared<Material>();
    material->name = "standard";
    material->renderQueue = -1;  // from the blend mode
    material->SetColor("_Color", srgbColor);
    return material;
}

TexturePtr MakeTexture(int width, int height, const std::vector<glm::u8vec4>& pixels) {
    auto texture = std::make_shared<Texture>();
    texture->name = "test texture";
    texture->width = width;
    texture->height = height;
    // Nearest filtering without mipmaps keeps neighbouring texels from mixing, so tests can expect
    // the exact colours they put in.
    texture->filter = TextureFilter::Nearest;
    texture->mipmaps = false;
    texture->wrapU = texture->wrapV = TextureWrap::ClampToEdge;
    for (const glm::u8vec4& p : pixels) texture->rgba.insert(texture->rgba.end(), {p.r, p.g, p.b, p.a});
    return texture;
}

void RenderTest::SetUpTestSuite() {
    auto context = host::HeadlessGlContext::Create();
    ASSERT_TRUE(context.has_value()) << context.error().message;
    context_ = std::move(context.value());
    auto renderer = SceneRenderer::Create();
    ASSERT_TRUE(renderer.has_value()) << renderer.error().message;
    renderer_ = std::move(renderer.value());
}

void RenderTest::TearDownTestSuite() {
    // The renderer goes first, while the context its GL objects belong to still exists.
    renderer_.reset();
    context_.reset();
}

void RenderTest::SetUp() {
    ASSERT_NE(renderer_, nullptr);
    // The renderer outlives the test, so settings changed by one test would otherwise reach the
    // next.
    renderer_->settings() = RendererSettings{};
    GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.transform().SetLocalPosition({0.0f, 1.2f, 4.0f});
    cameraObject.transform().LookAt({0.0f, 0.7f, 0.0f});
    camera = &cameraObject.AddComponent<Camera>();
    GameObject& lightObject = scene.CreateObject("Light");
    lightObject.transform().SetEulerAngles({50.0f, 150.0f, 0.0f});
    light = &lightObject.AddComponent<Light>();
    floor = &AddObject("Floor", MakePlane(8.0f), MakeShadowFloorMaterial());
}

MeshRenderer& RenderTest::AddPanel(const std::string& name, MaterialPtr material, const glm::vec3& position,
                                   float size) {
    MeshRenderer& panel = AddObject(name, MakePlane(size), std::move(material), position);
    panel.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // the plane's +Y turned to +Z
    return panel;
}

glm::vec2 RenderTest::ToPixel(const glm::vec3& world, int width, int height) const {
    const glm::vec4 clip = camera->ProjectionMatrix(float(width) / float(height)) * camera->ViewMatrix() *
                           glm::vec4(world, 1.0f);
    // The perspective divide holds for points in front of the camera, where w is positive.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Clip space has y pointing up and picture rows run down, hence the minus: y = 1 lands on row
    // 0, and (0, 0) on (90, 120) at the default size.
    return {(ndc.x * 0.5f + 0.5f) * float(width), (0.5f - ndc.y * 0.5f) * float(height)};
}

glm::vec3 RenderTest::ShadowOnFloor(const glm::vec3& world) const {
    const glm::vec3 direction = light->direction();
    // Solves world.y + t * direction.y = 0 for t: from height 2 with direction.y = -0.8, t is 2.5.
    // The light must not be horizontal, or the division is by zero.
    return world + direction * (-world.y / direction.y);
}

Texture RenderTest::Render(const std::string& label, int width, int height) {
    const auto status = renderer_->Render(scene, *camera, width, height);
    EXPECT_TRUE(status.has_value()) << (status.has_value() ? "" : status.error().message);
    auto frame = renderer_->ReadFrame();
    EXPECT_TRUE(frame.has_value());
    if (!frame.has_value()) return {};
    if (const char* folder = std::getenv("KELVARO_TEST_PICTURES")) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + label + ".png";
        std::replace(name.begin(), name.end(), '/', '_');
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        auto png = EncodePng(frame.value());
        if (png.has_value())
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.value().data()),
                       std::streamsize(png.value().size()));
    }
    return std::move(frame.value());
}

}  // namespace kelvaro::render::testing
