// libFuzzer target for the scenario parser: parses the input as a scenario file in an absolute folder and,
// when it parses, checks what the format promises: a screen of 16 to 8192 pixels a side, a frame step in
// (0, 1] s, at most 10 000 steps numbered from 1 with a description each, controls that are named, points
// inside the screen, frame counts from 1 to 100 000 and absolute paths.
//
// Seeds, from the repository root (the documented example and a scenario with the other steps):
//   mkdir -p /tmp/scenario_corpus
//   sed -n '/^```json$/,/^```$/p' docs/scenarios.md | sed '1d;$d' > /tmp/scenario_corpus/example.json
//   printf '{"size": [64, 32], "seed": 0, "frameStep": 0.5, "steps": [{"do": "tap", "at": [1, 2]},
//     {"do": "drag", "from": [0, 0], "to": [63, 31], "frames": 3}, {"do": "wait", "frames": 4},
//     {"do": "pinch", "from": [[1, 1], [9, 9]], "to": [[2, 2], [8, 8]]}, {"do": "cancelPicker"},
//     {"do": "setToggle", "control": "T", "on": true}, {"do": "wait", "seconds": 2.5}]}' \
//     > /tmp/scenario_corpus/gestures.json
//   build-fuzz/bin/scenario_fuzz -max_total_time=180 /tmp/scenario_corpus
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "app/scenario/scenario.h"

namespace {

using namespace kelvaro::scenario;

void Require(bool property) {
    if (!property) std::abort();
}

bool FrameCount(int frames) {
    return frames >= 1 && frames <= kelvaro::kMaxScenarioFrames;
}

bool OnScreen(glm::vec2 point, glm::ivec2 size) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(size.x) &&
           point.y < static_cast<float>(size.y);
}

// What each kind of step promises once parsed.
struct StepCheck {
    glm::ivec2 size;

    bool operator()(const Click& click) const { return !click.control.empty(); }
    bool operator()(const Hold& hold) const { return !hold.control.empty() && FrameCount(hold.frames); }
    bool operator()(const SetSlider& set) const { return !set.control.empty(); }
    bool operator()(const SetToggle& set) const { return !set.control.empty(); }
    bool operator()(const Tap& tap) const { return OnScreen(tap.at, size); }
    bool operator()(const Drag& drag) const {
        return OnScreen(drag.from, size) && OnScreen(drag.to, size) && FrameCount(drag.frames);
    }
    bool operator()(const Pinch& pinch) const {
        for (int finger = 0; finger < 2; ++finger) {
            if (!OnScreen(pinch.from[finger], size) || !OnScreen(pinch.to[finger], size)) return false;
        }
        return FrameCount(pinch.frames);
    }
    bool operator()(const PickFile& pick) const { return !pick.path || pick.path->is_absolute(); }
    bool operator()(const Wait& wait) const { return FrameCount(wait.frames); }
    bool operator()(const WaitUntilHidden& wait) const {
        return !wait.control.empty() && FrameCount(wait.maxFrames);
    }
    bool operator()(const Capture& capture) const { return capture.file.is_absolute(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto parsed = kelvaro::ParseScenario(std::string_view(reinterpret_cast<const char*>(data), size),
                                               "/fuzz/scenarios");
    if (!parsed) return 0;
    const kelvaro::Scenario& scenario = parsed.value();
    for (const int side : {scenario.size.x, scenario.size.y}) Require(side >= 16 && side <= 8192);
    Require(scenario.frameStep > 0.0f && scenario.frameStep <= 1.0f);
    Require(scenario.steps.size() <= kelvaro::kMaxScenarioSteps);
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step& step = scenario.steps[i];
        Require(step.number == static_cast<int>(i) + 1 && !step.description.empty());
        Require(std::visit(StepCheck{scenario.size}, step.action));
    }
    return 0;
}
