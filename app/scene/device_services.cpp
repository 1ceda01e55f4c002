#include "app/scene/device_services.h"

#include <utility>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

std::filesystem::path InDataFolder(const AppFolders& folders, const char* name) {
    const FolderResult folder = folders.DataFolder();
    if (!folder) {
        LogWarning("Kelvaro: " + folder.error().message + "; settings and pictures cannot be saved");
        return {};
    }
    return folder.value() / name;
}

}  // namespace

DeviceServices::DeviceServices(ShareSheet* shareSheet, Environment environment)
    : folders_(std::move(environment)),
      analytics_(InDataFolder(folders_, "analytics.jsonl"), clock_),
      capture_{settings_,   folders_,  clock_, album_, shareSheet != nullptr ? *shareSheet : noShareSheet_,
               permission_, analytics_} {
    const std::filesystem::path store = InDataFolder(folders_, "settings.sqlite");
    if (store.empty()) return;
    if (auto opened = settings_.Open(store); !opened) {
        LogWarning("Kelvaro: cannot open the settings: " + opened.error().message);
    }
}

}  // namespace kelvaro
