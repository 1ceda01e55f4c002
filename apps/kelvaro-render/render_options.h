// The command line of kelvaro-render:
//   kelvaro-render --avatar FILE [--avatar FILE ...] [--pose CLIP.json|POSE.vrma] [--export-vrma FILE]
//                  [--size WxH] [--background #RRGGBB[AA]] [--out FILE]
// Up to five avatars stand side by side; --pose applies one clip's first frame, or one VRM Animation
// pose, to all of them; --export-vrma writes the first avatar's pose as a VRM Animation file. With
// --scenario anywhere on the line it plays a scenario instead (app/scenario/scenario_command.h); the
// program's help shows both usages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/render/render_settings.h"

namespace kelvaro::render_app {

inline constexpr int kMaxAvatars = 5;
inline constexpr int kMaxPictureSide = 8192;

struct RenderOptions {
    std::vector<std::string> avatars;
    std::optional<std::string> pose;
    std::optional<std::string> exportVrma;
    int width = 1080;
    int height = 1920;
    Color background{0.894f, 0.906f, 0.925f, 1.0f};
    std::string out = "kelvaro-render.png";
    render::RenderQuality quality = render::RenderQuality::High;
};

struct ParsedOptions {
    std::optional<RenderOptions> options;  // empty on a mistake, or when help was asked for
    std::string message;                   // the mistake, or the usage text
};

ParsedOptions ParseRenderOptions(const std::vector<std::string>& arguments);

// "#RRGGBB" or "#RRGGBBAA" (hex digits, either case); nothing for anything else.
std::optional<Color> ParseHexColor(const std::string& text);

std::string UsageText();

}  // namespace kelvaro::render_app
