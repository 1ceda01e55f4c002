#include "apps/kelvaro-web/page_bridge.h"

#include <emscripten/emscripten.h>

#include "app/scenario/control_reach.h"
#include "app/slots/slot.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kelvaro::web_app {
namespace {

// The latest drawn frames' times that frameTimes lists.
constexpr size_t kFrameTimesKept = 600;

// clang-format off
EM_JS(void, PublishAnswers, (void* bridge), {
    const page = window.kelvaro = window.kelvaro || {};
    page.controlRect = (name) => {
        const size = lengthBytesUTF8(name) + 1;
        const text = _malloc(size);
        const rect = _malloc(16);
        stringToUTF8(name, text, size);
        const found = _kelvaro_page_control_rect(bridge, text, rect);
        const at = rect >> 2;
        const result = found ? {x : HEAPF32[at], y : HEAPF32[at + 1], width : HEAPF32[at + 2], height : HEAPF32[at + 3]}
                             : null;
        _free(text);
        _free(rect);
        return result;
    };
    page.framesDrawn = () => _kelvaro_page_frames_drawn(bridge);
    page.lastError = () => UTF8ToString(_kelvaro_page_last_error(bridge));
    page.frameTimes = () => {
        const count = _kelvaro_page_frame_time_count(bridge);
        const first = _kelvaro_page_frame_times(bridge) >> 3;
        return Array.from(HEAPF64.subarray(first, first + count));
    };
});
// clang-format on

// clang-format off
EM_JS(void, WithdrawAnswers, (), {
    const page = window.kelvaro || {};
    page.controlRect = () => null;
    page.framesDrawn = () => 0;
    page.lastError = () => "";
    page.frameTimes = () => [];
});
// clang-format on

// index.html makes the promise and leaves its resolve function on window.kelvaro.
// clang-format off
EM_JS(void, TellReady, (), {
    if (window.kelvaro && window.kelvaro.resolveReady) window.kelvaro.resolveReady();
});
// clang-format on

}  // namespace

PageBridge::PageBridge(AppRuntime& runtime, float pixelsPerCssPixel)
    : runtime_(runtime), pixelsPerCssPixel_(pixelsPerCssPixel) {
    PublishAnswers(this);
}

PageBridge::~PageBridge() {
    WithdrawAnswers();
}

void PageBridge::FrameDrawn(double milliseconds) {
    ++framesDrawn_;
    if (frameTimes_.size() == kFrameTimesKept) frameTimes_.erase(frameTimes_.begin());
    frameTimes_.push_back(milliseconds);
    // Told after the frame in which the avatar stood was drawn, so the page shows it.
    if (!readyTold_ && runtime_.mainScene().slots->IsFilled(Slot::At(0))) {
        readyTold_ = true;
        TellReady();
    }
}

bool PageBridge::ControlRect(const char* name, float* rect) const {
    const GameObject* object = FindObjectNamed(runtime_.scene(), name);
    if (object == nullptr || !object->activeInHierarchy()) return false;
    const auto* transform = object->GetComponent<ui::RectTransform>();
    const std::optional<ui::ScreenRect> area = transform ? transform->screenRect() : std::nullopt;
    if (!area) return false;
    // Screen pixels from the bottom-left to CSS pixels from the top-left.
    const float height = float(runtime_.screenSize().y);
    rect[0] = area->min.x / pixelsPerCssPixel_;
    rect[1] = (height - area->max.y) / pixelsPerCssPixel_;
    rect[2] = area->size().x / pixelsPerCssPixel_;
    rect[3] = area->size().y / pixelsPerCssPixel_;
    return true;
}

const std::string& PageBridge::LastError() {
    const GameObject* line = FindObjectNamed(runtime_.scene(), "ImportErrorText");
    const auto* text =
        line != nullptr && line->activeInHierarchy() ? line->GetComponent<ui::Text>() : nullptr;
    lastError_ = text != nullptr ? text->PlainText() : std::string();
    return lastError_;
}

}  // namespace kelvaro::web_app

using kelvaro::web_app::PageBridge;

extern "C" {
EMSCRIPTEN_KEEPALIVE int kelvaro_page_control_rect(PageBridge* bridge, const char* name, float* rect) {
    return bridge->ControlRect(name, rect) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int kelvaro_page_frames_drawn(PageBridge* bridge) {
    return bridge->framesDrawn();
}
EMSCRIPTEN_KEEPALIVE const char* kelvaro_page_last_error(PageBridge* bridge) {
    return bridge->LastError().c_str();
}
EMSCRIPTEN_KEEPALIVE int kelvaro_page_frame_time_count(PageBridge* bridge) {
    return int(bridge->frameTimes().size());
}
EMSCRIPTEN_KEEPALIVE const double* kelvaro_page_frame_times(PageBridge* bridge) {
    return bridge->frameTimes().data();
}
}
