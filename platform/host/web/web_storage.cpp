#include "platform/host/web/web_storage.h"

#include <emscripten/emscripten.h>

namespace kelvaro::host {
namespace {

// The page keeps the storage's state in Module.kelvaroStorage: whether the first read arrived, whether a
// write is running, and the fingerprint of the folder (its files' paths, sizes and times) last written.
// clang-format off
EM_JS(void, MountStorage, (const char* folder), {
    const path = UTF8ToString(folder);
    const state = Module.kelvaroStorage = {path : path, loaded : false, syncing : false, written : ""};
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, (error) => {
        if (error) console.warn("kelvaro: the stored data could not be read: " + error);
        state.written = state.fingerprint();
        state.loaded = true;
    });
    state.fingerprint = () => {
        const parts = [];
        const walk = (dir) => {
            for (const name of FS.readdir(dir)) {
                if (name === "." || name === "..") continue;
                const child = dir + "/" + name;
                const node = FS.lookupPath(child).node;
                if (FS.isDir(node.mode)) {
                    walk(child);
                } else {
                    parts.push(child + ":" + (node.usedBytes || 0) + ":" + node.timestamp);
                }
            }
        };
        walk(state.path);
        return parts.join("|");
    };
});
// clang-format on

// clang-format off
EM_JS(int, StorageLoaded, (), { return Module.kelvaroStorage && Module.kelvaroStorage.loaded ? 1 : 0; });

EM_JS(void, WriteStorageIfChanged, (), {
    const state = Module.kelvaroStorage;
    if (!state || !state.loaded || state.syncing) return;
    const now = state.fingerprint();
    if (now === state.written) return;
    state.syncing = true;
    FS.syncfs(false, (error) => {
        state.syncing = false;
        if (error) {
            console.warn("kelvaro: the data could not be stored: " + error);
        } else {
            state.written = now;
        }
    });
});
// clang-format on

}  // namespace

WebStorage::WebStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

void WebStorage::Start() {
    MountStorage(folder_.c_str());
}

bool WebStorage::IsLoaded() const {
    return StorageLoaded() != 0;
}

void WebStorage::SyncIfChanged() {
    WriteStorageIfChanged();
}

}  // namespace kelvaro::host
