// A scenario: a JSON file that tells the headless renderer what a user does with the application and
// when to take pictures (the format is described in docs/scenarios.md).
//
//   {
//     "size": [1080, 1920],        optional: the screen in pixels (default 1080 × 1920)
//     "seed": 7,                   optional: seeds the scene's random source, for a repeatable run
//     "frameStep": 0.0166667,      optional: seconds per frame (default 1/60)
//     "ar": { … },                 optional: a simulated AR device instead of the desktop, which has none
//     "language": "ja",            optional: the interface's language, "ja" or "en" (default: the locale's)
//     "steps": [ {"do": "click", "control": "LoadButton2"}, … ]
//   }
//
// Steps ("do"): click, setSlider, setToggle, tap, drag, pinch, pickFile, cancelPicker, wait,
// waitUntilHidden, capture. Screen points are [x, y] in pixels from the top-left corner of the picture.
// Paths (pickFile, capture) are relative to the scenario file's folder unless absolute; a relative path
// that leads out of that folder ("..", a link) is refused.
//
// Parsing refuses, with a message naming the step: a file over 1 MiB, text that is not JSON or nests
// deeper than 128 levels, a member that is unknown, missing or of the wrong type, a size outside
// 16–8192, a frame step outside (0, 1] s, more than 10 000 steps, a wait of more than 100 000 frames.
// The "ar" member (all of its members optional):
//   "availability": "ready" (default), "unsupported", "needsInstall" or "installing" — the answer of the
//                   availability check, which takes three frames;
//   "camera": {"position": [x, y, z], "rotation": [pitch, yaw, roll]} — the device camera's pose in metres
//             and degrees (default: at the origin with yaw 180, looking along −Z);
//   "planes": [{"center": [x, y, z], "size": [width, depth]}, …] — the floor planes found two frames after
//             the session starts;
//   "startInViewerMode": true — the user's start option.
// Nothing is run from a scenario that does not parse.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/scene/scene_result.h"
#include "platform/ar/simulated_ar_framework.h"
#include "platform/engine/language.h"

namespace kelvaro {

inline constexpr std::size_t kMaxScenarioBytes = 1u << 20;
inline constexpr std::size_t kMaxScenarioSteps = 10000;
inline constexpr int kMaxScenarioFrames = 100000;

namespace scenario {

struct Click {
    std::string control;
};
// A finger goes down on the control, stays there `frames` frames and lifts (an arrow held down).
struct Hold {
    std::string control;
    int frames = 30;
};
struct SetSlider {
    std::string control;
    float value = 0.0f;
};
struct SetToggle {
    std::string control;
    bool on = false;
};
struct Tap {
    glm::vec2 at{0.0f};
};
struct Drag {
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    int frames = 10;  // frames the finger takes to move
};
// Two fingers, each moving from its `from` point to its `to` point (a pinch, a spread, a two-finger pan).
struct Pinch {
    std::array<glm::vec2, 2> from{};
    std::array<glm::vec2, 2> to{};
    int frames = 10;
};
// Answers the file picker once it is open: a file, or nothing (the user cancels).
struct PickFile {
    std::optional<std::filesystem::path> path;
};
struct Wait {
    int frames = 0;
};
struct WaitUntilHidden {
    std::string control;
    int maxFrames = 600;
};
struct Capture {
    std::filesystem::path file;
};

using Action = std::variant<Click, Hold, SetSlider, SetToggle, Tap, Drag, Pinch, PickFile, Wait,
                            WaitUntilHidden, Capture>;

struct Step {
    int number = 0;           // 1 for the first step
    std::string description;  // "click LoadButton2", for messages
    Action action;
};

}  // namespace scenario

struct Scenario {
    glm::ivec2 size{1080, 1920};
    std::optional<std::uint32_t> seed;
    float frameStep = 1.0f / 60.0f;
    std::optional<ar::SimulatedArScript> ar;
    bool startInViewerMode = false;
    std::optional<DeviceLanguage> language;  // none: the device's
    std::vector<scenario::Step> steps;
};

// `folder` is where relative paths lead.
SceneResult<Scenario> ParseScenario(std::string_view text, const std::filesystem::path& folder);
SceneResult<Scenario> ReadScenarioFile(const std::filesystem::path& file);

}  // namespace kelvaro
