// The permission to write to shared storage that the photo album needs ("WRITE_EXTERNAL_STORAGE" where
// the system asks the user for it). A request returns at once; a granted answer shows in a later
// IsGranted(). On the desktop every application may write to the user's pictures folder, so it is
// always granted.
#pragma once

namespace kelvaro {

class StoragePermission {
public:
    virtual ~StoragePermission() = default;
    virtual bool IsGranted() const = 0;
    virtual void Request() = 0;
};

class DesktopStoragePermission final : public StoragePermission {
public:
    bool IsGranted() const override { return true; }
    void Request() override {}
};

}  // namespace kelvaro
