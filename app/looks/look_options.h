// The application's option flags (OptionFlags, read from the settings store when the component is made)
// and what they do at start: a transparent background pressed once on the alpha button (the camera keeps
// its red, green and blue and gets alpha 0), and the logo shown exactly when its flag is on.
// The start mode's flag is read from the store by the stage itself.
#pragma once

#include "app/looks/option_flags.h"
#include "app/looks/transparency_switch.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

class LookOptions : public Component {
public:
    struct Dependencies {
        Ref<GameObject> logo;
        Ref<TransparencySwitch> transparency;
        Ref<render::Camera> camera;
    };

    LookOptions(Dependencies dependencies, const SettingsStore& settings);

    OptionFlags& flags() { return flags_; }
    const OptionFlags& flags() const { return flags_; }
    // Shows the logo when its flag is on, hides it otherwise.
    void ShowLogoForFlag();

protected:
    void Start() override;

private:
    Dependencies dependencies_;
    OptionFlags flags_;
};

}  // namespace kelvaro
