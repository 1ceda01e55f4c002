// The window's place on the desktop, kept from run to run in the settings store under "WindowPlace" as
// "x y width height" (screen coordinates of its top-left corner and its size in screen points). It is read
// before the window opens and written when the user closes the window; a missing or malformed value, or a
// size outside 1–8192, reads as nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/sdl_window.h"

namespace kelvaro::window_app {

inline constexpr std::string_view kWindowPlaceKey = "WindowPlace";

std::optional<host::WindowPlace> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const host::WindowPlace& place);

// From the settings file; nothing when the file holds none.
std::optional<host::WindowPlace> ReadWindowPlace(const std::filesystem::path& settingsFile);
// Into the settings file; a failure is logged.
void StoreWindowPlace(const std::filesystem::path& settingsFile, const host::WindowPlace& place);

}  // namespace kelvaro::window_app
