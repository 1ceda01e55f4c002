#include "app/scene/device_services.h"

#include <filesystem>
#include <utility>

#include "platform/engine/log.h"

namespace kelvaro {

DeviceServices::DeviceServices(ShareSheet* shareSheet, const std::filesystem::path& settingsFile,
                               Environment environment, PhotoAlbum* album)
    : folders_(std::move(environment)),
      analytics_(
          settingsFile.empty() ? std::filesystem::path() : settingsFile.parent_path() / "analytics.jsonl",
          clock_),
      capture_{settings_,
               folders_,
               clock_,
               album != nullptr ? *album : picturesFolderAlbum_,
               shareSheet != nullptr ? *shareSheet : noShareSheet_,
               permission_,
               analytics_} {
    if (settingsFile.empty()) return;
    if (auto opened = settings_.Open(settingsFile); !opened) {
        LogWarning("The settings cannot be opened, nothing made now is kept: " + opened.error().message);
    }
}

}  // namespace kelvaro
