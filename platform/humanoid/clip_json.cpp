#include "platform/humanoid/clip_json.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/json_nesting.h"

namespace kelvaro {
namespace {

// Ordered, so written files keep the documented member order and channel order.
using json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "kelvaro-clip";
constexpr int kVersion = 1;
constexpr size_t kMaxNameBytes = 1024;

HumanoidError Error(HumanoidErrorCode code, std::string message) {
    return {code, std::move(message)};
}

// The double nearest to the float's shortest decimal form, so files read "0.38", not "0.3799999952".
double ReadableNumber(float value) {
    char text[32];
    // to_chars writes no terminator, so the last byte is held back for the zero that strtod needs.
    const auto end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

HumanoidResult<std::vector<Keyframe>> ReadKeys(const std::string& channel, const json& keys) {
    const auto bad = [&](const std::string& why) {
        return Error(HumanoidErrorCode::ClipBadCurve, "curve \"" + channel + "\": " + why);
    };
    if (!keys.is_array()) return bad("is not a list of [time, value] keys");
    // Tested before the reserve below, so an oversized list is refused without allocating room for
    // its keys.
    if (keys.size() > kMaxKeysPerCurve) return bad("has more than 100000 keys");
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (const json& key : keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
            return bad("a key is not [time, value]");
        }
        // Times are narrowed to float here, before SetCurve sees them. Two that differ in the file
        // can arrive equal: 16777217 becomes 16777216.
        out.push_back({key[0].get<float>(), key[1].get<float>()});
    }
    return out;
}

}  // namespace

HumanoidResult<AnimationClip> ReadClipJson(std::string_view text) {
    if (text.size() > kMaxClipFileBytes)
        return Error(HumanoidErrorCode::ClipTooLarge, "clip text is over 16 MiB");
    // The ordered JSON copies nested values recursively, so deep nesting is refused before parsing.
    if (JsonNestsDeeperThan(text))
        return Error(HumanoidErrorCode::ClipSyntax, "clip text is " + JsonNestingMessage());
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Error(HumanoidErrorCode::ClipSyntax, "clip text is not valid JSON");
    if (!document.is_object() || document.value("format", json()) != std::string(kFormat)) {
        return Error(HumanoidErrorCode::ClipFormat, "not a kelvaro-clip document");
    }
    const json version = document.value("version", json());
    // Compared as JSON numbers: narrowed to int first, 4294967297 would pass for 1.
    if (!version.is_number_integer() || version != kVersion) {
        return Error(HumanoidErrorCode::ClipFormat, "clip version is not 1");
    }
    const json name = document.value("name", json(""));
    const json loop = document.value("loop", json(false));
    const json curves = document.value("curves", json());
    if (!name.is_string() || name.get_ref<const std::string&>().size() > kMaxNameBytes ||
        !loop.is_boolean() || !curves.is_object()) {
        return Error(HumanoidErrorCode::ClipFormat,
                     "clip needs a short string name, a true/false loop and a curves object");
    }

    AnimationClip clip(name.get<std::string>(), loop.get<bool>());
    for (const auto& [channelName, keys] : curves.items()) {
        const auto channel = ClipChannelFromName(channelName);
        if (!channel)
            return Error(HumanoidErrorCode::ClipBadCurve, "unknown channel \"" + channelName + "\"");
        KELVARO_TRY(std::vector<Keyframe> read, ReadKeys(channelName, keys));
        if (!clip.SetCurve(*channel, std::move(read))) {
            return Error(
                HumanoidErrorCode::ClipBadCurve,
                "curve \"" + channelName + "\": keys must be finite, from time 0 on, in increasing time");
        }
    }
    return clip;
}

HumanoidResult<AnimationClip> ReadClipFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return Error(HumanoidErrorCode::ClipSyntax, "cannot read clip file " + path.string());
    // Checked before the string is allocated at the file's size; ReadClipJson tests its text
    // against the same limit.
    if (size > kMaxClipFileBytes)
        return Error(HumanoidErrorCode::ClipTooLarge, "clip file is over 16 MiB: " + path.string());
    std::ifstream in(path, std::ios::binary);
    std::string text(size, '\0');
    // Asks for exactly the size measured above, so a file that became shorter in the meantime is
    // an error and not a clip cut off midway.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        return Error(HumanoidErrorCode::ClipSyntax, "cannot read clip file " + path.string());
    }
    return ReadClipJson(text);
}

std::string WriteClipJson(const AnimationClip& clip) {
    json curves = json::object();
    for (int channel = 0; channel < kClipChannelCount; ++channel) {
        // An empty curve is left out, and reading sets no curve for a channel that is not listed.
        if (clip.curve(channel).empty()) continue;
        // Made an array explicitly, so each pair pushed below becomes one nested [time, value]
        // entry, the form ReadKeys expects.
        json keys = json::array();
        for (const Keyframe& key : clip.curve(channel))
            keys.push_back({ReadableNumber(key.time), ReadableNumber(key.value)});
        curves[std::string(ClipChannelName(channel))] = std::move(keys);
    }
    json document = {
        {"format", kFormat}, {"version", kVersion}, {"name", clip.name()}, {"loop", clip.loop()}};
    // Added last, so the short members stand ahead of the long curve data in the text.
    document["curves"] = std::move(curves);
    // Indents by one space per level. dump throws when a string, such as the clip name, is not
    // valid UTF-8.
    return document.dump(1);
}

}  // namespace kelvaro
