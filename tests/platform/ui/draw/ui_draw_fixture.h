// Shared set-up of the interface drawing tests: one headless GL context and interface renderer per
// test program, a scene with input, an event system and one canvas, builders for placed elements, and
// an offscreen framebuffer whose picture is read back for checking.
//
// Set KELVARO_TEST_PICTURES to a folder to have every drawn picture written there as a PNG.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/scene.h"
#include "platform/host/headless_gl_context.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/ui_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kelvaro::ui::testing {

// A rectangle of whole pixels, origin at the bottom-left corner: [x0, x1) × [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// A drawn picture, rows bottom to top, so that At() takes the interface's screen coordinates.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    glm::ivec4 At(int x, int y) const;
    // Pixels of the box (cut to the picture) for which the test holds.
    int Count(const PixelBox& box, const std::function<bool(glm::ivec4)>& test) const;
    // The smallest box holding every pixel of `box` for which the test holds; empty (x0 >= x1) if none.
    PixelBox Bounds(const PixelBox& box, const std::function<bool(glm::ivec4)>& test) const;
    PixelBox Whole() const { return {0, 0, width, height}; }
};

// The largest difference of any colour channel between two pixels.
int ChannelDistance(glm::ivec4 a, glm::ivec4 b);

// Makes the element fill its parent's rectangle.
RectTransform& Stretch(GameObject& object);

class UiDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartGl(host::GlApi::OpenGL33Core); }
    static void TearDownTestSuite();
    // Makes the suite's context, of this flavour, and its renderer.
    static void StartGl(host::GlApi api);
    void SetUp() override;

    // An element whose lower-left corner is `corner` canvas units from its parent's lower-left corner.
    GameObject& Element(const std::string& name, glm::vec2 corner, glm::vec2 size,
                        GameObject* parent = nullptr);
    Image& Box(const std::string& name, glm::vec2 corner, glm::vec2 size, Color color,
               GameObject* parent = nullptr);
    // A text filling its parent's rectangle.
    Text& Label(const std::string& name, const std::string& text, GameObject& parent, Color color,
                float fontSize = 16.0f);

    void Frame(std::vector<InputEvent> events = {});
    // Draws the scene over a framebuffer cleared to `background` and reads it back; `label` names the
    // saved picture.
    Picture Draw(const std::string& label);

    static UiRenderer& renderer() { return *renderer_; }

    Color background{0.5f, 0.5f, 0.5f, 1.0f};
    Scene scene;
    Input input{scene};
    EventSystem events{scene, input};
    GameObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

private:
    static std::unique_ptr<host::HeadlessGlContext> context_;
    static std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace kelvaro::ui::testing
