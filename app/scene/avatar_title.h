// The name of the current slot's avatar, as the window's title shows it: the title of its VRM meta, else
// the character name the Hub screens showed when it arrived; empty for an empty slot or an avatar that has
// neither. WindowTitle puts it after the application's name: "Kelvaro — Alice", or "Kelvaro" alone.
#pragma once

#include <string>

#include "app/scene/main_scene.h"

namespace kelvaro {

std::string CurrentAvatarName(const MainScene& scene);
std::string WindowTitle(const std::string& avatarName);

}  // namespace kelvaro
