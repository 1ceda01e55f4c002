#include "apps/kelvaro/window_options.h"

#include <charconv>

namespace kelvaro::window_app {
namespace {

constexpr int kMaxSide = 8192;

std::optional<int> WholeNumber(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of the number, so the end check
    // turns away "540px". Empty text and overflow come back as errors, and a negative number
    // parses but fails the minimum.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// "540x960" → (540, 960).
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    // Splits at the first lower-case x. "540x960x2" leaves "960x2" for the height, which
    // WholeNumber refuses.
    const size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const auto width = WholeNumber(std::string_view(text).substr(0, cross), 1, kMaxSide);
    const auto height = WholeNumber(std::string_view(text).substr(cross + 1), 1, kMaxSide);
    if (!width || !height) return std::nullopt;
    return glm::ivec2(*width, *height);
}

}  // namespace

ParsedWindowOptions ParseWindowOptions(const std::vector<std::string>& arguments,
                                       const std::filesystem::path& defaultAssets) {
    WindowOptions options;
    options.assets = defaultAssets;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const size_t left = arguments.size() - i - 1;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--lang" && left >= 1) {
            options.language = InterfaceLanguageNamed(arguments[++i]);
            if (!options.language) return {std::nullopt, "--lang wants ja or en"};
        } else if (argument == "--size" && left >= 1) {
            const auto size = ParseSize(arguments[++i]);
            if (!size) return {std::nullopt, "--size wants WIDTHxHEIGHT, e.g. 540x960"};
            options.size = *size;
        } else if (argument == "--assets" && left >= 1) {
            options.assets = arguments[++i];
        } else if (argument == "--screenshot-after-frames" && left >= 2) {
            const auto frames = WholeNumber(arguments[i + 1], 1, 1000000);
            if (!frames) return {std::nullopt, "--screenshot-after-frames wants a number of frames from 1"};
            options.screenshot = Screenshot{*frames, arguments[i + 2]};
            i += 2;
        } else if (argument == "--run-for" && left >= 1) {
            const auto seconds = WholeNumber(arguments[++i], 1, 86400);
            if (!seconds) return {std::nullopt, "--run-for wants a number of seconds from 1"};
            options.runForSeconds = *seconds;
        } else {
            return {std::nullopt, "unknown or incomplete argument \"" + argument + "\""};
        }
    }
    return {options, {}};
}

}  // namespace kelvaro::window_app
