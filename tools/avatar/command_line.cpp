#include "tools/avatar/command_line.h"

#include <optional>

namespace kelvaro::avatar {

namespace {

std::optional<BodyBuild> FindBodyBuild(std::string_view name) {
    if (name == "short") return BodyBuild::Short;
    if (name == "long") return BodyBuild::Long;
    if (name == "stocky") return BodyBuild::Stocky;
    return std::nullopt;
}

struct Flag {
    std::string_view name;
    bool AvatarOptions::*field;
};

constexpr Flag kFlags[] = {
    {"--face-baked", &AvatarOptions::faceNodeBaked},
    {"--no-face", &AvatarOptions::noFace},
    {"--face-without-mesh", &AvatarOptions::faceWithoutMesh},
    {"--no-head-bone", &AvatarOptions::noHeadBone},
    {"--no-thumbnail", &AvatarOptions::noThumbnail},
    {"--no-vrm", &AvatarOptions::noVrmExtension},
    {"--no-gaze", &AvatarOptions::noGaze},
    {"--large", &AvatarOptions::large},
    {"--vrm1", &AvatarOptions::vrm1},
};

}  // namespace

std::string WriteUsage() {
    return "usage: kelvaro-avatar write OUT.vrm [options]\n"
           "  --family 1|2|3        blend-shape names: 1 \"Face.M_F00_000_00_Fcl_...\", 2 "
           "\"Face.M_F00_000_Fcl_...\",\n"
           "                        3 \"Fcl_...\" (default)\n"
           "  --face-baked          name the face node \"Face.baked\"\n"
           "  --no-face             no face node (the head is part of the body, without blend shapes)\n"
           "  --face-without-mesh   an empty \"Face\" node (with --face-baked the face mesh stays on "
           "\"Face.baked\")\n"
           "  --no-head-bone        no head bone\n"
           "  --no-thumbnail        no thumbnail\n"
           "  --no-vrm              plain glTF, without the VRM extension\n"
           "  --no-gaze             no look-at settings and no eye bones in the humanoid map\n"
           "  --large               dense meshes and a texture per material (for loader benchmarks)\n"
           "  --body short|long|stocky  other proportions: short limbs, long limbs, broad and thick\n"
           "  --vrm1                VRM 1.0 (facing +Z) instead of VRM 0.x\n"
           "  --title TEXT          the avatar's title (default \"Kelvaro\")\n"
           "  --author TEXT         the avatar's author (default \"Kelvaro\")\n";
}

WriteCommand ParseWriteArguments(std::span<const std::string_view> arguments) {
    WriteCommand command;
    const auto fail = [&](std::string message) {
        command.error = std::move(message);
        return command;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool matched = false;
        for (const Flag& flag : kFlags) {
            if (argument == flag.name) {
                command.options.*flag.field = true;
                matched = true;
            }
        }
        if (matched) continue;
        if (argument == "--body") {
            if (i + 1 >= arguments.size()) return fail("--body needs a value");
            const std::optional<BodyBuild> build = FindBodyBuild(arguments[++i]);
            if (!build)
                return fail("--body must be short, long or stocky, not \"" + std::string(arguments[i]) +
                            "\"");
            command.options.body = *build;
            continue;
        }
        if (argument == "--family" || argument == "--title" || argument == "--author") {
            if (i + 1 >= arguments.size()) return fail(std::string(argument) + " needs a value");
            const std::string_view value = arguments[++i];
            if (argument == "--title") {
                command.options.title = value;
            } else if (argument == "--author") {
                command.options.author = value;
            } else if (value == "1") {
                command.options.family = BlendShapeFamily::PrefixedFace00;
            } else if (value == "2") {
                command.options.family = BlendShapeFamily::PrefixedFace;
            } else if (value == "3") {
                command.options.family = BlendShapeFamily::Bare;
            } else {
                return fail("--family must be 1, 2 or 3, not \"" + std::string(value) + "\"");
            }
        } else if (argument.starts_with("-")) {
            return fail("unknown option " + std::string(argument));
        } else if (command.outputPath.empty()) {
            command.outputPath = argument;
        } else {
            return fail("more than one output file: " + std::string(argument));
        }
    }
    if (command.outputPath.empty()) return fail("no output file given");
    if (std::string problem = ValidateOptions(command.options); !problem.empty()) return fail(problem);
    return command;
}

}  // namespace kelvaro::avatar
