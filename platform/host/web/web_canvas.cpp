#include "platform/host/web/web_canvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kelvaro::host {
namespace {

std::optional<Key> TranslateKey(std::string_view key) {
    static constexpr std::pair<std::string_view, Key> kNamed[] = {
        {"Backspace", Key::Backspace},
        {"Tab", Key::Tab},
        {"Enter", Key::Return},
        {"Escape", Key::Escape},
        {"Delete", Key::Delete},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {"Shift", Key::Shift},
        {"Control", Key::Control},
        {"Alt", Key::Alt},
    };
    for (const auto& [name, value] : kNamed) {
        if (key == name) return value;
    }
    if (key.size() == 1 && key[0] >= 32 && key[0] < 127) return KeyForCharacter(key[0]);
    return std::nullopt;
}

std::optional<MouseButtonKind> TranslateButton(unsigned short button) {
    switch (button) {
        case 0:
            return MouseButtonKind::Left;
        case 1:
            return MouseButtonKind::Middle;
        case 2:
            return MouseButtonKind::Right;
        default:
            return std::nullopt;
    }
}

// A wheel's turn in notches: browsers report pixels (about 100 a notch), lines (3 a notch) or pages.
float Notches(double delta, unsigned long mode) {
    switch (mode) {
        case DOM_DELTA_LINE:
            return float(delta / 3.0);
        case DOM_DELTA_PAGE:
            return float(delta);
        default:
            return float(delta / 100.0);
    }
}

}  // namespace

struct WebCanvas::Events {
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* event, void* data) {
        auto& canvas = *static_cast<WebCanvas*>(data);
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            if (!touch.isChanged) continue;
            const glm::vec2 at = canvas.ToScreen(double(touch.targetX), double(touch.targetY));
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART:
                    canvas.input_->Queue(FingerDown{canvas.fingers_.Of(touch.identifier, false), at});
                    break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE:
                    canvas.input_->Queue(FingerMove{canvas.fingers_.Of(touch.identifier, false), at});
                    break;
                case EMSCRIPTEN_EVENT_TOUCHEND:
                    canvas.input_->Queue(FingerUp{canvas.fingers_.Of(touch.identifier, true), at});
                    break;
                default:
                    canvas.input_->Queue(FingerCancel{canvas.fingers_.Of(touch.identifier, true)});
                    break;
            }
        }
        return EM_TRUE;
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* event, void* data) {
        auto& canvas = *static_cast<WebCanvas*>(data);
        const glm::vec2 at = canvas.ToScreen(double(event->targetX), double(event->targetY));
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            canvas.input_->Queue(MouseMove{at});
            return EM_FALSE;
        }
        const std::optional<MouseButtonKind> kind = TranslateButton(event->button);
        if (!kind) return EM_FALSE;
        canvas.input_->Queue(MouseButton{type == EMSCRIPTEN_EVENT_MOUSEDOWN, at, *kind});
        return EM_TRUE;
    }

    static EM_BOOL Wheel(int /*type*/, const EmscriptenWheelEvent* event, void* data) {
        auto& canvas = *static_cast<WebCanvas*>(data);
        canvas.input_->Queue(
            MouseMove{canvas.ToScreen(double(event->mouse.targetX), double(event->mouse.targetY))});
        // The browser's +y is towards the user.
        canvas.input_->Queue(kelvaro::Wheel{
            glm::vec2(Notches(event->deltaX, event->deltaMode), -Notches(event->deltaY, event->deltaMode))});
        return EM_TRUE;
    }

    static EM_BOOL Keys(int type, const EmscriptenKeyboardEvent* event, void* data) {
        auto& canvas = *static_cast<WebCanvas*>(data);
        const std::string_view key = event->key;
        if (const std::optional<Key> translated = TranslateKey(key))
            canvas.input_->Queue(KeyChange{*translated, type == EMSCRIPTEN_EVENT_KEYDOWN});
        // A printable key's name is the character it types (any length of UTF-8: "a", "é", "あ").
        const bool printable = !key.empty() && (key.size() == 1 ? key[0] >= 32 : (key[0] & 0x80) != 0);
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && canvas.textInput_ && printable && !event->ctrlKey &&
            !event->metaKey) {
            canvas.input_->Queue(TextTyped{std::string(key)});
        }
        return EM_FALSE;
    }
};

render::RenderResult<std::unique_ptr<WebCanvas>> WebCanvas::Create(const std::string& selector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;  // the renderer draws offscreen at its own quality
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector.c_str(), &attributes);
    if (context <= 0) {
        return render::RenderError{render::RenderErrorCode::NoContext,
                                   "this browser cannot draw WebGL 2 on " + selector};
    }
    emscripten_webgl_make_context_current(context);
    auto canvas = std::unique_ptr<WebCanvas>(new WebCanvas(selector, int(context)));
    canvas->FitToElement();
    return canvas;
}

WebCanvas::WebCanvas(std::string selector, int context) : selector_(std::move(selector)), context_(context) {}

WebCanvas::~WebCanvas() {
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_wheel_callback(target, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

void WebCanvas::Listen(Input& input) {
    input_ = &input;
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, this, EM_FALSE, &Events::Touch);
    emscripten_set_touchmove_callback(target, this, EM_FALSE, &Events::Touch);
    emscripten_set_touchend_callback(target, this, EM_FALSE, &Events::Touch);
    emscripten_set_touchcancel_callback(target, this, EM_FALSE, &Events::Touch);
    emscripten_set_mousedown_callback(target, this, EM_FALSE, &Events::Mouse);
    emscripten_set_mouseup_callback(target, this, EM_FALSE, &Events::Mouse);
    emscripten_set_mousemove_callback(target, this, EM_FALSE, &Events::Mouse);
    emscripten_set_wheel_callback(target, this, EM_FALSE, &Events::Wheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Events::Keys);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &Events::Keys);
}

bool WebCanvas::FitToElement() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    const glm::ivec2 wanted(std::max(1, int(std::lround(width * ratio))),
                            std::max(1, int(std::lround(height * ratio))));
    cssSize_ = {width, height};
    if (wanted == drawable_) return false;
    emscripten_set_canvas_element_size(selector_.c_str(), wanted.x, wanted.y);
    drawable_ = wanted;
    return true;
}

float WebCanvas::PixelsPerCssPixel() const {
    return cssSize_.x > 0.0 ? float(double(drawable_.x) / cssSize_.x) : 1.0f;
}

glm::vec2 WebCanvas::ToScreen(double cssX, double cssY) const {
    const glm::dvec2 scale =
        cssSize_.x > 0.0 && cssSize_.y > 0.0 ? glm::dvec2(drawable_) / cssSize_ : glm::dvec2(1.0);
    return glm::vec2(float(cssX * scale.x), float(double(drawable_.y) - cssY * scale.y));
}

}  // namespace kelvaro::host
