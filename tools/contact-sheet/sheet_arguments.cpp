/*
 * Turns the command line into a SheetArguments in one pass, starting from defaults that options
 * overwrite. Options take exactly one value each, and the rest is collected as positional
 * arguments and checked after the loop. Parsing stops at the first problem and describes it in
 * `error`, so the other fields count only while that is empty. Files are not checked for
 * existence.
 */
#include "tools/contact-sheet/sheet_arguments.h"

#include <charconv>
#include <vector>

#include "tools/poses/pose_categories.h"

namespace kelvaro::contact_sheet {
namespace {

bool ParseNumber(std::string_view text, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "30" passes, while "30deg" and an empty text do not.
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // For "220x300" the first number ends at the "x" and the second at the end of the text, so
    // "220x300x2" and "x300" are refused. Both sides have to lie between 32 and 2048. The outputs
    // may already be changed when this returns false.
    const auto [widthEnd, widthError] = std::from_chars(text.data(), text.data() + x, width);
    const auto [heightEnd, heightError] =
        std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return widthError == std::errc() && heightError == std::errc() && widthEnd == text.data() + x &&
           heightEnd == text.data() + text.size() && width >= 32 && height >= 32 && width <= 2048 &&
           height <= 2048;
}

}  // namespace

SheetArguments ParseSheetArguments(std::span<const std::string_view> arguments,
                                   const std::filesystem::path& sourceTree) {
    SheetArguments parsed;
    parsed.avatar = sourceTree / "assets/avatars/builtin.vrm";
    parsed.posesFolder = sourceTree / "assets/poses";
    std::vector<std::string_view> positional;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            return parsed;
        }
        // A single dash does not make an option, so "-v" counts as positional.
        if (!argument.starts_with("--")) {
            positional.push_back(argument);
            continue;
        }
        if (i + 1 == arguments.size()) {
            parsed.error = std::string(argument) + " needs a value";
            return parsed;
        }
        // The value is taken as it stands, even with a leading dash, which is what lets "--yaw
        // -30" work. The extra increment keeps the loop from reading it again.
        const std::string_view value = arguments[++i];
        bool usable = true;
        if (argument == "--avatar") {
            parsed.avatar = value;
        } else if (argument == "--poses") {
            parsed.posesFolder = value;
        } else if (argument == "--size") {
            usable = ParseSize(value, parsed.options.pictureWidth, parsed.options.pictureHeight);
        } else if (argument == "--yaw") {
            usable = ParseNumber(value, parsed.options.view.yawDegrees);
        } else if (argument == "--pitch") {
            // Goes through a local because pitchDegrees is optional. If the option is absent it
            // stays unset, and FrameBox picks 12 or 35 degrees from the shape of the pose. The
            // limits are exclusive: 80 is refused, 79.5 is accepted.
            float pitch = 0.0f;
            usable = ParseNumber(value, pitch) && pitch > -80.0f && pitch < 80.0f;
            parsed.options.view.pitchDegrees = pitch;
        } else {
            parsed.error = "unknown option " + std::string(argument);
            return parsed;
        }
        if (!usable) {
            parsed.error = "bad value \"" + std::string(value) + "\" for " + std::string(argument);
            return parsed;
        }
    }
    if (positional.size() != 2) {
        parsed.error = "expected a category and an output file";
        return parsed;
    }
    parsed.category = positional[0];
    parsed.output = positional[1];
    // Checked against the same table that SheetUsage lists, so a new category is accepted and
    // documented together.
    if (!poses::FindPoseCategory(parsed.category))
        parsed.error = "unknown category \"" + parsed.category + "\"";
    return parsed;
}

std::string SheetUsage() {
    std::string usage =
        "usage: kelvaro-contact-sheet CATEGORY OUT.png [options]\n"
        "  --avatar FILE.vrm   the avatar to pose (default: assets/avatars/builtin.vrm)\n"
        "  --poses FOLDER      the preset-pose folder (default: assets/poses)\n"
        "  --size WxH          size of one picture (default 220x300)\n"
        "  --yaw DEGREES       camera turn from the front, positive from the avatar's left (default 30)\n"
        "  --pitch DEGREES     camera angle down from level (default: 12, or 35 for a pose that lies\n"
        "                      wider than it stands tall)\n"
        "categories:";
    for (const poses::PoseCategory& category : poses::kPoseCategories)
        usage += " " + std::string(category.name);
    return usage + "\n";
}

}  // namespace kelvaro::contact_sheet
