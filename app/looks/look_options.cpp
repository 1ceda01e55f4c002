#include "app/looks/look_options.h"

#include <utility>

namespace kelvaro {

LookOptions::LookOptions(Dependencies dependencies, const SettingsStore& settings)
    : dependencies_(std::move(dependencies)), flags_(OptionFlags::Read(settings)) {
    RequireRef(dependencies_.logo, "the options need the logo");
    RequireRef(dependencies_.transparency, "the options need the alpha button");
    RequireRef(dependencies_.camera, "the options need the viewer camera");
}

void LookOptions::Start() {
    if (flags_.Get(OptionToggle::BackgroundTransparency)) {
        dependencies_.transparency->Press();
        dependencies_.camera->clearColor.a = 0.0f;
    }
    ShowLogoForFlag();
}

void LookOptions::ShowLogoForFlag() {
    dependencies_.logo->SetActive(flags_.Get(OptionToggle::Logo));
}

}  // namespace kelvaro
