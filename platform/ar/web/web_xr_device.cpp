#include "platform/ar/web/web_xr_device.h"

#include <span>

extern "C" {
void kelvaro_xr_query_support();
int kelvaro_xr_support();
void kelvaro_xr_start_session();
void kelvaro_xr_end_session();
int kelvaro_xr_take_event();
int kelvaro_xr_take_frame(float* out, int capacity);
}

namespace kelvaro::ar {

void WebXrDevice::QuerySupport() {
    kelvaro_xr_query_support();
}

void WebXrDevice::StartSession() {
    kelvaro_xr_start_session();
}

void WebXrDevice::EndSession() {
    kelvaro_xr_end_session();
}

std::optional<bool> WebXrDevice::support() const {
    const int answer = kelvaro_xr_support();
    if (answer < 0) return std::nullopt;
    return answer == 1;
}

std::vector<XrSessionEvent> WebXrDevice::TakeSessionEvents() {
    std::vector<XrSessionEvent> events;
    for (int event = kelvaro_xr_take_event(); event != 0; event = kelvaro_xr_take_event()) {
        switch (event) {
            case 1:
                events.push_back(XrSessionEvent::Started);
                break;
            case 2:
                events.push_back(XrSessionEvent::StartedWithPlanes);
                break;
            case 3:
                events.push_back(XrSessionEvent::Failed);
                break;
            default:
                events.push_back(XrSessionEvent::Ended);
                break;
        }
    }
    return events;
}

std::optional<XrFrameReport> WebXrDevice::TakeFrame() {
    int length = kelvaro_xr_take_frame(packed_.data(), static_cast<int>(packed_.size()));
    if (length > static_cast<int>(packed_.size())) {
        packed_.resize(static_cast<std::size_t>(length));
        length = kelvaro_xr_take_frame(packed_.data(), length);
    }
    if (length < 0) return std::nullopt;
    return UnpackXrFrame(std::span<const float>(packed_.data(), static_cast<std::size_t>(length)));
}

std::shared_ptr<ArFramework> MakeWebArFramework() {
    return std::make_shared<XrFramework>(std::make_unique<WebXrDevice>());
}

}  // namespace kelvaro::ar
