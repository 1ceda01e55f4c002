// The page's lasting storage: a folder of the page's file system kept in the browser's IndexedDB (IDBFS),
// so that the settings store, the pose pictures and whatever else the application keeps in its data folder
// survive reloads.
//
// Start() mounts the folder and begins reading what an earlier visit stored; IsLoaded() turns true when that
// has arrived (or failed: then the folder starts empty and the failure is logged). SyncIfChanged(), called
// after each step, writes the folder back when any file in it was written, created or removed since the last
// write (each settings write is one), one write at a time; changes made during a write go in the next.
//
// Main thread only; one per page.
#pragma once

#include <filesystem>
#include <string>

namespace kelvaro::host {

class WebStorage {
public:
    explicit WebStorage(std::filesystem::path folder);
    WebStorage(const WebStorage&) = delete;
    WebStorage& operator=(const WebStorage&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    void Start();
    bool IsLoaded() const;
    void SyncIfChanged();

private:
    std::filesystem::path folder_;
};

}  // namespace kelvaro::host
