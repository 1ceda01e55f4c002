// What the page (web/index.html) may ask the running application, for its own script and for tests
// that drive the page as a user: window.kelvaro.controlRect(name), framesDrawn(), lastError(),
// frameTimes(), and the promise window.kelvaro.ready, resolved once the built-in avatar stands in slot 0
// and has been drawn.
//
// controlRect names an object of the interface as scenarios do ("SlotButton1", "LoadButton0") and gives
// its rectangle in CSS pixels of the canvas, from the canvas's top-left corner: {x, y, width, height},
// or null when no such object is shown. lastError is the import error line's text while it is shown,
// else "". frameTimes lists the CPU milliseconds of the latest drawn frames (the main loop's whole body:
// step, render, present), oldest first.
//
// Nothing here changes the application; the page's script reads, the application answers.
#pragma once

#include <string>
#include <vector>

#include "app/scene/app_runtime.h"

namespace kelvaro::web_app {

class PageBridge {
public:
    // Publishes the answers on window.kelvaro; `runtime` must outlive the bridge.
    PageBridge(AppRuntime& runtime, float pixelsPerCssPixel);
    ~PageBridge();
    PageBridge(const PageBridge&) = delete;
    PageBridge& operator=(const PageBridge&) = delete;

    void SetPixelsPerCssPixel(float pixels) { pixelsPerCssPixel_ = pixels; }
    // After each drawn frame, with the CPU time of its main-loop body.
    void FrameDrawn(double milliseconds);

    // The answers (the page's script calls them through the exported functions).
    bool ControlRect(const char* name, float* rect) const;
    int framesDrawn() const { return framesDrawn_; }
    const std::string& LastError();
    const std::vector<double>& frameTimes() const { return frameTimes_; }

private:
    AppRuntime& runtime_;
    float pixelsPerCssPixel_;
    int framesDrawn_ = 0;
    bool readyTold_ = false;
    std::string lastError_;
    std::vector<double> frameTimes_;
};

}  // namespace kelvaro::web_app
