#include "app/shell/start_scene.h"

#include <utility>

#include "platform/engine/check.h"

namespace kelvaro {

StartScene::StartScene(SceneLoader loadScene) : loadScene_(std::move(loadScene)) {
    KELVARO_CHECK(static_cast<bool>(loadScene_), "the start scene needs a scene loader");
}

void StartScene::Start() {
    loadScene_(kMainSceneName);
}

}  // namespace kelvaro
