#include "app/looks/color_records.h"

#include <nlohmann/json.hpp>

#include "platform/engine/json_nesting.h"
#include "platform/engine/log.h"

namespace kelvaro {
namespace {

using Json = nlohmann::ordered_json;

Json ColorJson(const Color& color) {
    return Json{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

Color ColorFrom(const Json& json) {
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    if (!json.is_object()) return color;
    for (auto [name, channel] :
         {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
        auto it = json.find(name);
        if (it != json.end() && it->is_number()) *channel = it->get<float>();
    }
    return color;
}

// The object the text holds, or nothing (logged) when it holds no object.
std::optional<Json> ParseObject(std::string_view text, std::string_view what) {
    if (JsonNestsDeeperThan(text)) {
        LogWarning("Colours: the stored " + std::string(what) + " is " + JsonNestingMessage() +
                   "; it is ignored");
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        LogWarning("Colours: the stored " + std::string(what) + " is not a JSON object; it is ignored");
        return std::nullopt;
    }
    return json;
}

}  // namespace

std::string ColorPalette::ToJson() const {
    Json colors = Json::array();
    for (const Color& swatch : swatches) colors.push_back(ColorJson(swatch));
    return Json{{"color", std::move(colors)}, {"lastUseColor", ColorJson(lastUsed)}}.dump();
}

std::optional<ColorPalette> ColorPalette::FromJson(std::string_view text) {
    const std::optional<Json> json = ParseObject(text, kPaletteKey);
    if (!json) return std::nullopt;
    ColorPalette palette;
    if (auto it = json->find("color"); it != json->end() && it->is_array()) {
        for (const Json& swatch : *it) palette.swatches.push_back(ColorFrom(swatch));
    }
    if (auto it = json->find("lastUseColor"); it != json->end()) palette.lastUsed = ColorFrom(*it);
    return palette;
}

std::string BackColor::ToJson() const {
    return Json{{"lastbackColor", ColorJson(lastBackground)}}.dump();
}

std::optional<BackColor> BackColor::FromJson(std::string_view text) {
    const std::optional<Json> json = ParseObject(text, kBackgroundKey);
    if (!json) return std::nullopt;
    BackColor record;
    if (auto it = json->find("lastbackColor"); it != json->end()) record.lastBackground = ColorFrom(*it);
    return record;
}

}  // namespace kelvaro
