// The desktop window: an SDL2 window with an OpenGL 3.3 core context, and its event pump.
//
// Events become platform/input events: the left mouse button drives the primary pointer, the wheel
// scrolls (in notches, +y away from the user), real touch screens deliver fingers, keys and typed text
// pass through. SDL counts pixels from the top-left
// corner; Input counts from the bottom-left, so Y is flipped here.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/input/finger_numbers.h"
#include "platform/input/input.h"
#include "platform/render/render_result.h"

struct SDL_Window;
union SDL_Event;

namespace kelvaro::host {

// Where a window lies on the desktop, in screen coordinates: its top-left corner and its size.
struct WindowPlace {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
};

class SdlWindow {
public:
    // `position` places the window's top-left corner there when the whole window then lies on one of the
    // desktop's displays; otherwise (or without it) the window is centred.
    static render::RenderResult<std::unique_ptr<SdlWindow>> Create(const std::string& title, int width,
                                                                   int height,
                                                                   std::optional<glm::ivec2> position = {});

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Queues every pending event into `input`, first waiting up to `waitMilliseconds` for one when none is
    // pending; false once the user asked to close the window.
    bool PumpEvents(Input& input, int waitMilliseconds = 0);
    // Whether the window's picture was lost or resized since the last call (it must be drawn again).
    bool TakeExposed() { return std::exchange(exposed_, false); }
    // The size of the GL drawable in pixels (larger than the window on high-density screens).
    glm::ivec2 DrawableSize() const;
    // Swaps at the display's refresh (vertical sync) where the driver offers it.
    void SwapBuffers();
    // The time between two refreshes of the display the window is on (1/60 s when it does not say).
    double RefreshSeconds() const;
    // Starts or stops the platform's text input (on-screen keyboard, input methods).
    void SetTextInput(bool active);
    // Puts the text on the desktop's clipboard; false (logged) when it cannot.
    bool CopyToClipboard(const std::string& text) const;
    void SetTitle(const std::string& title);
    WindowPlace place() const;

private:
    SdlWindow(SDL_Window* window, void* glContext) : window_(window), glContext_(glContext) {}
    void Translate(const SDL_Event& event, Input& input);

    SDL_Window* window_;
    void* glContext_;
    bool textInput_ = false;
    bool exposed_ = true;
    FingerNumbers<long long> fingers_;  // SDL's finger ids → Input's finger numbers
};

}  // namespace kelvaro::host
