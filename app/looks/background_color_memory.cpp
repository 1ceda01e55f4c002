#include "app/looks/background_color_memory.h"

#include "platform/engine/log.h"

namespace kelvaro {

BackgroundColorMemory::BackgroundColorMemory(Ref<render::Camera> camera, SettingsStore& settings)
    : camera_(RequireRef(camera, "the background colour memory needs the viewer camera")),
      settings_(settings) {}

void BackgroundColorMemory::Start() {
    if (!settings_.HasKey(kBackgroundKey)) return;
    if (auto stored = BackColor::FromJson(settings_.GetString(kBackgroundKey))) {
        record_ = *stored;
        camera_->clearColor = record_.lastBackground;
    }
}

void BackgroundColorMemory::Store(const Color& color) {
    record_.lastBackground = color;
    if (auto status = settings_.SetString(kBackgroundKey, record_.ToJson()); !status) {
        LogError("Colours: cannot store the background colour: " + status.error().message);
    }
}

}  // namespace kelvaro
