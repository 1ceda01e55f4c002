#include "apps/kelvaro-render/render_options.h"

#include <charconv>

namespace kelvaro::render_app {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1080px" is refused, as are an empty text, 0 and negative
    // numbers.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxPictureSide) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string UsageText() {
    return "usage: kelvaro-render --avatar FILE [--avatar FILE ...] [--pose CLIP.json|POSE.vrma]\n"
           "                      [--export-vrma FILE] [--size WxH] [--background #RRGGBB[AA]]\n"
           "                      [--quality low|medium|high] [--out FILE]\n"
           "  --avatar      a .vrm, .glb, .gltf or .zip avatar (up to 5, placed side by side)\n"
           "  --pose        a .clip.json pose (its first frame) or a .vrma VRM Animation pose, given to\n"
           "                every avatar\n"
           "  --export-vrma writes the first avatar's pose as a VRM Animation file\n"
           "  --size        picture size in pixels (default 1080x1920)\n"
           "  --background  clear colour; alpha 00 gives a transparent background (default #E4E7ECFF)\n"
           "  --quality     high: 4x multisampling (default); medium: one sample and an edge filter;\n"
           "                low: one sample, a smaller shadow map\n"
           "  --out         the PNG file to write (default kelvaro-render.png)\n"
           "  --help        print this text\n";
}

std::optional<Color> ParseHexColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 255 and stays so when only six digits are given.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Steps through digit pairs: "#E4E7EC" has size 7, so i takes 0, 2 and 4 and yields 228, 231
    // and 236; nine characters add i = 6 for alpha.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const char* first = text.data() + 1 + i;
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i / 2], 16);
        // The end test catches a pair such as "4G", where parsing succeeds but stops after one
        // digit.
        if (error != std::errc() || end != first + 2) return std::nullopt;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

ParsedOptions ParseRenderOptions(const std::vector<std::string>& arguments) {
    RenderOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") return {std::nullopt, UsageText()};
        if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value (or is not an option)"};
        const std::string& value = arguments[++i];
        if (flag == "--avatar") {
            if (options.avatars.size() == kMaxAvatars)
                return {std::nullopt, "at most 5 avatars fit on the stage"};
            options.avatars.push_back(value);
        } else if (flag == "--pose") {
            options.pose = value;
        } else if (flag == "--export-vrma") {
            options.exportVrma = value;
        } else if (flag == "--size") {
            const size_t x = value.find('x');
            const auto width =
                x == std::string::npos ? std::nullopt : ParseSide(std::string_view(value).substr(0, x));
            const auto height =
                x == std::string::npos ? std::nullopt : ParseSide(std::string_view(value).substr(x + 1));
            if (!width || !height)
                return {std::nullopt, "--size wants WIDTHxHEIGHT, each 1 to 8192: " + value};
            options.width = *width;
            options.height = *height;
        } else if (flag == "--background") {
            const auto color = ParseHexColor(value);
            if (!color) return {std::nullopt, "--background wants #RRGGBB or #RRGGBBAA: " + value};
            options.background = *color;
        } else if (flag == "--quality") {
            if (value == "low") {
                options.quality = render::RenderQuality::Low;
            } else if (value == "medium") {
                options.quality = render::RenderQuality::Medium;
            } else if (value == "high") {
                options.quality = render::RenderQuality::High;
            } else {
                return {std::nullopt, "--quality wants low, medium or high: " + value};
            }
        } else if (flag == "--out") {
            options.out = value;
        } else {
            return {std::nullopt, "unknown option " + flag};
        }
    }
    if (options.avatars.empty()) return {std::nullopt, "give at least one --avatar FILE"};
    return {std::move(options), {}};
}

}  // namespace kelvaro::render_app
