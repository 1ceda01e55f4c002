// The browser's WebXR as the AR framework's device (platform/ar/xr_framework.h), through the JS library
// web_xr.js, which the program links with --js-library. Web builds only.
//
// MakeWebArFramework is the web's AR framework: 'immersive-ar' where the browser has it; elsewhere the
// check answers Unsupported and the stage stays in the viewer mode, with its note, as on the desktop.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ar/ar_framework.h"
#include "platform/ar/xr_framework.h"

namespace kelvaro::ar {

class WebXrDevice final : public XrDevice {
public:
    void QuerySupport() override;
    void StartSession() override;
    void EndSession() override;

    std::optional<bool> support() const override;
    std::vector<XrSessionEvent> TakeSessionEvents() override;
    std::optional<XrFrameReport> TakeFrame() override;

private:
    std::vector<float> packed_ = std::vector<float>(256);
};

std::shared_ptr<ArFramework> MakeWebArFramework();

}  // namespace kelvaro::ar
