#include "platform/host/sdl_window.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/engine/log.h"

namespace kelvaro::host {
namespace {

std::optional<Key> TranslateKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        // Left and right modifiers share one Key, so the side is lost from here on.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            break;
    }
    // SDL's key codes for printable keys equal their unshifted ASCII character, so 97 goes on as
    // 'a'. Function keys and the like have far larger codes and give no key.
    if (code >= 32 && code < 127) return KeyForCharacter(static_cast<char>(code));
    return std::nullopt;
}

std::optional<MouseButtonKind> TranslateButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButtonKind::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButtonKind::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButtonKind::Middle;
        default:
            return std::nullopt;
    }
}

// Whether a window of this size at this place lies whole on one of the displays.
bool FitsOnADisplay(glm::ivec2 position, int width, int height) {
    const int displays = SDL_GetNumVideoDisplays();
    for (int display = 0; display < displays; ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        if (position.x >= bounds.x && position.y >= bounds.y && position.x + width <= bounds.x + bounds.w &&
            position.y + height <= bounds.y + bounds.h) {
            return true;
        }
    }
    return false;
}

}  // namespace

render::RenderResult<std::unique_ptr<SdlWindow>> SdlWindow::Create(const std::string& title, int width,
                                                                   int height,
                                                                   std::optional<glm::ivec2> position) {
    // Touches arrive as fingers only; without these each touch would also be a second, mouse pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return render::RenderError{render::RenderErrorCode::NoDisplay,
                                   std::string("cannot start SDL: ") + SDL_GetError()};
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    const bool placed = position && FitsOnADisplay(*position, width, height);
    const int x = placed ? position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), x, y, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::string message = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return render::RenderError{render::RenderErrorCode::NoDisplay, message};
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        std::string message = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return render::RenderError{render::RenderErrorCode::NoContext, message};
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context));
}

SdlWindow::~SdlWindow() {
    // The context goes before its window, and both before SDL itself shuts down.
    SDL_GL_DeleteContext(glContext_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

WindowPlace SdlWindow::place() const {
    WindowPlace place;
    SDL_GetWindowPosition(window_, &place.position.x, &place.position.y);
    SDL_GetWindowSize(window_, &place.size.x, &place.size.y);
    return place;
}

double SdlWindow::RefreshSeconds() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 1.0 / 60.0;
    return 1.0 / mode.refresh_rate;
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::SetTextInput(bool active) {
    if (active == textInput_) return;
    textInput_ = active;
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool SdlWindow::PumpEvents(Input& input, int waitMilliseconds) {
    SDL_Event event;
    bool open = true;
    const auto take = [&] {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            exposed_ = true;
        }
        Translate(event, input);
    };
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds) != 0) take();
    while (SDL_PollEvent(&event) != 0) take();
    return open;
}

void SdlWindow::Translate(const SDL_Event& event, Input& input) {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const glm::vec2 drawable = DrawableSize();
    // Window coordinates (top-left origin) to drawable pixels (bottom-left origin).
    const auto toScreen = [&](float x, float y) {
        const glm::vec2 scale = windowWidth > 0 && windowHeight > 0
                                    ? drawable / glm::vec2(float(windowWidth), float(windowHeight))
                                    : glm::vec2(1.0f);
        return glm::vec2(x * scale.x, drawable.y - y * scale.y);
    };
    const auto fingerPosition = [&](float nx, float ny) {
        return glm::vec2(nx * drawable.x, (1.0f - ny) * drawable.y);
    };

    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.Queue(MouseMove{toScreen(float(event.motion.x), float(event.motion.y))});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<MouseButtonKind> kind = TranslateButton(event.button.button)) {
                input.Queue(MouseButton{event.type == SDL_MOUSEBUTTONDOWN,
                                        toScreen(float(event.button.x), float(event.button.y)), *kind});
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Where the wheel turned, in case the cursor came onto the window without moving.
            input.Queue(MouseMove{toScreen(float(event.wheel.mouseX), float(event.wheel.mouseY))});
            // A flipped wheel (natural scrolling) reports the opposite of the user's turn.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Queue(Wheel{sign * glm::vec2(event.wheel.preciseX, event.wheel.preciseY)});
            break;
        }
        case SDL_FINGERDOWN:
            input.Queue(FingerDown{fingers_.Of(event.tfinger.fingerId, false),
                                   fingerPosition(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            input.Queue(FingerMove{fingers_.Of(event.tfinger.fingerId, false),
                                   fingerPosition(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERUP:
            input.Queue(FingerUp{fingers_.Of(event.tfinger.fingerId, true),
                                 fingerPosition(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto key = TranslateKey(event.key.keysym.sym)) {
                input.Queue(KeyChange{*key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT:
            input.Queue(TextTyped{event.text.text});
            break;
        default:
            break;
    }
}

}  // namespace kelvaro::host

namespace kelvaro::host {

bool SdlWindow::CopyToClipboard(const std::string& text) const {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    LogError(std::string("Clipboard: ") + SDL_GetError());
    return false;
}

}  // namespace kelvaro::host
