// The only component of the start scene: asks for the main scene "MainScene" as soon as it starts.
//
// Scenes are built by the application, not loaded from files, so the host that runs the start scene
// gives this component a scene loader. The loader is called from inside the frame and should switch
// scenes once that frame has ended.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/component.h"

namespace kelvaro {

inline constexpr std::string_view kMainSceneName = "MainScene";

using SceneLoader = std::function<void(std::string_view sceneName)>;

class StartScene : public Component {
public:
    // The loader must not be empty.
    explicit StartScene(SceneLoader loadScene);

protected:
    void Start() override;

private:
    SceneLoader loadScene_;
};

}  // namespace kelvaro
