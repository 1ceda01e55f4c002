// The remembered background colour of the viewer camera ("StartColorSet"): stored under "LastColor"
// (color_records.h) with its real alpha, so 0 when the background was transparent, and given to the
// camera when the component starts. With nothing stored the camera keeps the scene's colour.
#pragma once

#include <string>

#include "app/looks/color_records.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

class BackgroundColorMemory : public Component {
public:
    BackgroundColorMemory(Ref<render::Camera> camera, SettingsStore& settings);

    // Stores the colour under "LastColor" (the store is not flushed here).
    void Store(const Color& color);

protected:
    void Start() override;

private:
    Ref<render::Camera> camera_;
    SettingsStore& settings_;
    BackColor record_;
};

}  // namespace kelvaro
