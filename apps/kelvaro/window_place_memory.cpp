#include "apps/kelvaro/window_place_memory.h"

#include <sstream>

#include "platform/engine/log.h"
#include "platform/settings/settings_store.h"

namespace kelvaro::window_app {
namespace {

constexpr int kMaxSide = 8192;
// Far enough for any arrangement of displays; a place beyond is not a place.
constexpr int kMaxOffset = 1 << 20;

}  // namespace

std::optional<host::WindowPlace> ParseWindowPlace(std::string_view text) {
    std::istringstream in{std::string(text)};
    host::WindowPlace place;
    if (!(in >> place.position.x >> place.position.y >> place.size.x >> place.size.y)) return std::nullopt;
    std::string rest;
    if (in >> rest) return std::nullopt;
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(place.size.x, 1, kMaxSide) || !within(place.size.y, 1, kMaxSide) ||
        !within(place.position.x, -kMaxOffset, kMaxOffset) ||
        !within(place.position.y, -kMaxOffset, kMaxOffset))
        return std::nullopt;
    return place;
}

std::string FormatWindowPlace(const host::WindowPlace& place) {
    return std::to_string(place.position.x) + " " + std::to_string(place.position.y) + " " +
           std::to_string(place.size.x) + " " + std::to_string(place.size.y);
}

std::optional<host::WindowPlace> ReadWindowPlace(const std::filesystem::path& settingsFile) {
    SettingsStore settings;
    if (!settings.Open(settingsFile)) return std::nullopt;
    return ParseWindowPlace(settings.GetString(kWindowPlaceKey));
}

void StoreWindowPlace(const std::filesystem::path& settingsFile, const host::WindowPlace& place) {
    SettingsStore settings;
    SettingsStatus status = settings.Open(settingsFile);
    if (status) status = settings.SetString(kWindowPlaceKey, FormatWindowPlace(place));
    if (status) status = settings.Save();
    if (!status) LogWarning("the window's place is not kept: " + status.error().message);
}

}  // namespace kelvaro::window_app
