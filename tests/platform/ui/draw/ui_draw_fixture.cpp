#include "tests/platform/ui/draw/ui_draw_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/png_writer.h"
#include "platform/render/render_target.h"
#include "platform/text/font_library.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro::ui::testing {

std::unique_ptr<host::HeadlessGlContext> UiDrawTest::context_;
std::unique_ptr<UiRenderer> UiDrawTest::renderer_;

glm::ivec4 Picture::At(int x, int y) const {
    // The position is not checked, so callers pass pixels inside the picture; Count and Bounds cut
    // their box first. In a 240 pixel wide picture (10, 2) starts at byte (2 * 240 + 10) * 4 =
    // 1960.
    const std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int Picture::Count(const PixelBox& box, const std::function<bool(glm::ivec4)>& test) const {
    int count = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, height); ++y) {
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, width); ++x) count += test(At(x, y)) ? 1 : 0;
    }
    return count;
}

PixelBox Picture::Bounds(const PixelBox& box, const std::function<bool(glm::ivec4)>& test) const {
    // Starts inside out, so the first hit replaces all four sides and no hit leaves x0 at the
    // box's right edge. For a box from 20 to 220, one hit at x = 50 gives min(220, 50) = 50 and
    // max(20, 51) = 51.
    PixelBox found{box.x1, box.y1, box.x0, box.y0};
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, height); ++y) {
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, width); ++x) {
            if (!test(At(x, y))) continue;
            found = {std::min(found.x0, x), std::min(found.y0, y), std::max(found.x1, x + 1),
                     std::max(found.y1, y + 1)};
        }
    }
    return found;
}

int ChannelDistance(glm::ivec4 a, glm::ivec4 b) {
    const glm::ivec4 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b, d.a});
}

RectTransform& Stretch(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    rect->anchorMin = glm::vec2(0.0f);
    rect->anchorMax = glm::vec2(1.0f);
    rect->sizeDelta = glm::vec2(0.0f);
    rect->anchoredPosition = glm::vec2(0.0f);
    return *rect;
}

void UiDrawTest::StartGl(host::GlApi api) {
    auto context = host::HeadlessGlContext::Create(api);
    ASSERT_TRUE(context.has_value()) << context.error().message;
    context_ = std::move(context.value());
    auto renderer = UiRenderer::Create(text::FontLibrary::FromSystem());
    ASSERT_TRUE(renderer.has_value()) << renderer.error().message;
    renderer_ = std::move(renderer.value());
}

void UiDrawTest::TearDownTestSuite() {
    // The renderer goes first, while the context it was made in still exists.
    renderer_.reset();
    context_.reset();
}

void UiDrawTest::SetUp() {
    // An ASSERT in StartGl only returns from StartGl, so a failed start shows up here as a missing
    // renderer and stops the test before it draws.
    ASSERT_NE(renderer_, nullptr);
    canvas.pixelSize = {240.0f, 160.0f};
}

GameObject& UiDrawTest::Element(const std::string& name, glm::vec2 corner, glm::vec2 size,
                                GameObject* parent) {
    GameObject& object = scene.CreateObject(name, parent != nullptr ? parent : &canvasObject);
    auto& rect = object.AddComponent<RectTransform>();
    // With anchors and pivot at zero, anchoredPosition is the distance between the two lower-left
    // corners and sizeDelta is the plain size.
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    rect.anchoredPosition = corner;
    rect.sizeDelta = size;
    return object;
}

Image& UiDrawTest::Box(const std::string& name, glm::vec2 corner, glm::vec2 size, Color color,
                       GameObject* parent) {
    auto& image = Element(name, corner, size, parent).AddComponent<Image>();
    image.color = color;
    return image;
}

Text& UiDrawTest::Label(const std::string& name, const std::string& text, GameObject& parent, Color color,
                        float fontSize) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = glm::vec2(0.0f);
    rect.anchorMax = glm::vec2(1.0f);
    rect.sizeDelta = glm::vec2(0.0f);
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.color = color;
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return label;
}

void UiDrawTest::Frame(std::vector<InputEvent> queued) {
    // Queued before the frame runs, so that this frame can handle them. Scene time moves on by
    // 1/60 s per call.
    for (auto& e : queued) input.Queue(std::move(e));
    scene.RunFrame(1.0f / 60.0f);
}

Picture UiDrawTest::Draw(const std::string& label) {
    const glm::ivec2 size(canvas.pixelSize);
    render::RenderTarget target;
    const render::RenderStatus allocated = target.Allocate(size.x, size.y, GL_RGBA8, false);
    EXPECT_TRUE(allocated.has_value()) << (allocated.has_value() ? "" : allocated.error().message);
    target.Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer_->Draw(scene, size, &events);

    Picture picture{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * std::size_t(size.y) * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    if (const char* folder = std::getenv("KELVARO_TEST_PICTURES")) {
        render::Texture image;
        image.width = size.x;
        image.height = size.y;
        for (int y = size.y - 1; y >= 0; --y) {
            const auto row = picture.rgba.begin() + std::ptrdiff_t(y) * size.x * 4;
            image.rgba.insert(image.rgba.end(), row, row + size.x * 4);
        }
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + label + ".png";
        std::replace(name.begin(), name.end(), '/', '_');
        std::filesystem::create_directories(folder);
        const auto png = render::EncodePng(image);
        if (png.has_value()) {
            std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.value().data()),
                       std::streamsize(png.value().size()));
        }
    }
    return picture;
}

}  // namespace kelvaro::ui::testing
