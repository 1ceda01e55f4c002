// The page's canvas as the application's screen: a WebGL 2 context on one <canvas> element, its
// drawing buffer kept at the element's CSS size times the device pixel ratio (so it follows the page's
// size and the phone's orientation), and the element's events as platform/input events.
//
// Touches become fingers (the browser's touch identifiers become small numbers, first free first), the
// mouse drives the pointer (left, right and middle buttons), the wheel scrolls in notches (+y away from
// the user), and keys pass through; typed characters are queued as text only while the application wants
// text input. Touch events are taken from the page (their default is prevented), so the browser neither
// scrolls or zooms the page nor adds mouse events of its own for them. The page counts CSS pixels from the
// top-left corner of the element; Input counts drawing-buffer pixels from the bottom-left, so positions
// are scaled and Y is flipped here.
//
// One canvas per page, on the browser's main thread; the Input given to Listen must outlive the canvas.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/finger_numbers.h"
#include "platform/input/input.h"
#include "platform/render/render_result.h"

namespace kelvaro::host {

class WebCanvas {
public:
    // `selector` names the element ("#stage"). Fails when the element has no WebGL 2.
    static render::RenderResult<std::unique_ptr<WebCanvas>> Create(const std::string& selector);
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas();

    // Queues the element's events into `input` from now on.
    void Listen(Input& input);
    // Sizes the drawing buffer to the element's CSS size times the device pixel ratio; true when that
    // changed it (the picture must be drawn again).
    bool FitToElement();
    // The drawing buffer in pixels.
    glm::ivec2 DrawableSize() const { return drawable_; }
    // Drawing-buffer pixels per CSS pixel.
    float PixelsPerCssPixel() const;
    void SetTextInput(bool active) { textInput_ = active; }

private:
    struct Events;  // the element's event callbacks
    WebCanvas(std::string selector, int context);
    // A position in the element's CSS pixels (top-left origin) in drawing-buffer pixels (bottom-left).
    glm::vec2 ToScreen(double cssX, double cssY) const;

    std::string selector_;
    int context_;
    glm::ivec2 drawable_{0};
    glm::dvec2 cssSize_{0.0};
    Input* input_ = nullptr;
    bool textInput_ = false;
    FingerNumbers<long> fingers_;  // the browser's touch identifiers → Input's finger numbers
};

}  // namespace kelvaro::host
