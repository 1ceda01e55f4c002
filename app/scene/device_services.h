// The device's services that the looks and the capture use, made once per run and kept by whoever runs
// the scene: the folders (from the environment), the settings store ("settings.sqlite" in the data folder),
// the local clock, the photo album in the pictures folder, the storage permission (granted on the desktop),
// the analytics sink ("analytics.jsonl" in the data folder) and a share sheet.
//
// Without a data folder the store stays closed (reads give the defaults, writes fail) and pictures cannot
// be saved; both are logged, and the application still runs. Without a share sheet given, shares answer
// false (headless runs).
#pragma once

#include <filesystem>
#include <memory>

#include "app/looks/capture_services.h"
#include "platform/os/environment.h"

namespace kelvaro {

class DeviceServices {
public:
    // `shareSheet` (optional) must outlive the services.
    explicit DeviceServices(ShareSheet* shareSheet = nullptr, Environment environment = SystemEnvironment());
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    const CaptureServices& capture() const { return capture_; }

private:
    AppFolders folders_;
    SettingsStore settings_;
    SystemLocalClock clock_;
    PicturesFolderAlbum album_{folders_};
    DesktopStoragePermission permission_;
    NoShareSheet noShareSheet_;
    AnalyticsSink analytics_;
    CaptureServices capture_;
};

}  // namespace kelvaro
