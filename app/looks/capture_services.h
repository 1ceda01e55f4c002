// What the capture, the options and the background colours use of the device: the settings store,
// the folders, the local clock, the photo album, the share sheet, the storage permission and the
// analytics sink. The composition root owns them; they outlive the scene.
#pragma once

#include "platform/os/analytics_sink.h"
#include "platform/os/app_folders.h"
#include "platform/os/local_clock.h"
#include "platform/os/photo_album.h"
#include "platform/os/share_sheet.h"
#include "platform/os/storage_permission.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

struct CaptureServices {
    SettingsStore& settings;
    const AppFolders& folders;
    const LocalClock& clock;
    PhotoAlbum& album;
    ShareSheet& shareSheet;
    StoragePermission& permission;
    const AnalyticsSink& analytics;
};

}  // namespace kelvaro
