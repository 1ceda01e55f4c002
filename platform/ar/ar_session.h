// The AR session as a scene component: enabled exactly while the framework's session runs, so whoever asks
// whether the stage is in AR mode asks whether this component is enabled.
//
// Enabling runs the framework's session and disabling pauses it (it keeps its planes); every frame of the
// ordinary pass while enabled, the framework tracks one frame. Reset discards the tracking and the planes.
// The availability check goes through here too, one frame per call, whether or not the session runs.
#pragma once

#include <memory>
#include <utility>

#include "platform/ar/ar_framework.h"
#include "platform/engine/component.h"

namespace kelvaro::ar {

class ArSession : public Component {
public:
    explicit ArSession(std::shared_ptr<ArFramework> framework) : framework_(std::move(framework)) {}

    ArSessionState state() const { return framework_->state(); }
    ArSessionState CheckAvailability() { return framework_->CheckAvailability(); }
    void Reset() { framework_->Reset(); }

protected:
    void OnEnable() override { framework_->SetRunning(true); }
    void OnDisable() override { framework_->SetRunning(false); }
    void Update() override { framework_->Track(); }

private:
    std::shared_ptr<ArFramework> framework_;
};

}  // namespace kelvaro::ar
