/*
 * Starts the program's main scene through the loader supplied by the host; an empty loader leaves
 * only a log entry.
 */
#include "app/shell/start_scene_change.h"

#include "platform/engine/log.h"

namespace kelvaro {

void StartSceneChange::Start() {
    if (!loadScene_) {
        LogError("StartSceneChange: no scene loader, the main scene cannot be loaded");
        return;
    }
    loadScene_(kMainSceneName);
}

}  // namespace kelvaro
