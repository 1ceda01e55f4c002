// The device's services that the scene uses, made once per run and kept by whoever runs the scene: the
// folders (from the environment), the settings store (in the file given), the local clock, the photo album
// in the pictures folder, the storage permission (granted on the desktop), the analytics sink
// ("analytics.jsonl" beside the settings file) and a share sheet.
//
// Without a settings file the store stays closed (reads give the defaults, writes fail) and no usage is
// kept: a run that keeps nothing (tests, scenarios without a data folder). A store that cannot be opened
// is logged and the application still runs. Without a share sheet given, shares answer false (headless
// runs). Without an album given, pictures go to the album folder of the pictures folder (the desktop's).
#pragma once

#include <filesystem>
#include <memory>

#include "app/looks/capture_services.h"
#include "platform/os/environment.h"

namespace kelvaro {

class DeviceServices {
public:
    // `shareSheet` and `album` (optional) must outlive the services.
    explicit DeviceServices(ShareSheet* shareSheet = nullptr, const std::filesystem::path& settingsFile = {},
                            Environment environment = SystemEnvironment(), PhotoAlbum* album = nullptr);
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    const CaptureServices& capture() const { return capture_; }
    SettingsStore& settings() { return settings_; }

private:
    AppFolders folders_;
    SettingsStore settings_;
    SystemLocalClock clock_;
    PicturesFolderAlbum picturesFolderAlbum_{folders_};
    DesktopStoragePermission permission_;
    NoShareSheet noShareSheet_;
    AnalyticsSink analytics_;
    CaptureServices capture_;
};

}  // namespace kelvaro
