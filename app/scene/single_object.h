// Makes an object of the scene named `name` holding one new component of type T, the way the main scene
// builds its single components ("OptionFlags", "ScreenShotShare", …), and answers the component.
#pragma once

#include <utility>

#include "platform/engine/scene.h"

namespace kelvaro {

template <class T, class... Args>
T& AddSingle(Scene& scene, const char* name, Args&&... args) {
    return scene.CreateObject(name).AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace kelvaro
