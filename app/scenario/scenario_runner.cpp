#include "app/scenario/scenario_runner.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "app/scenario/control_reach.h"
#include "platform/input/input_event.h"
#include "platform/render/png_writer.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace kelvaro {
namespace {

using namespace scenario;

constexpr float kPickerWaitSeconds = 10.0f;
constexpr float kPastTheEndPixels = 4.0f;  // a finger setting a slider to an end goes a little beyond it

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

std::string FormatValue(float value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

class ScenarioPlayer {
public:
    ScenarioPlayer(const Scenario& scenario, AppRuntime& runtime, ScriptedFilePicker& picker)
        : scenario_(scenario), runtime_(runtime), picker_(picker) {}

    ScenarioReport& report() { return report_; }

    void Frame() {
        runtime_.Step(scenario_.frameStep);
        runtime_.RenderIfAsked();  // the camera button's capture reads the drawn frame
        ++report_.framesRun;
    }

    // Each returns why the step failed, or nothing.
    // A click is a press held for a single frame.
    std::string operator()(const Click& click) { return (*this)(Hold{click.control, 1}); }

    std::string operator()(const Hold& hold) {
        FoundControl found = FindControl(runtime_.scene(), hold.control);
        if (!found.problem.empty()) return found.problem;
        ScrollIntoView(*found.object);
        const std::optional<glm::vec2> centre = ScreenCentre(*found.object);
        if (!centre) return Quoted(hold.control) + " is not on the interface";
        return Press(*found.object, *centre, hold.frames);
    }

    std::string operator()(const SetSlider& set) {
        FoundControl found = FindControl(runtime_.scene(), set.control);
        if (!found.problem.empty()) return found.problem;
        auto* slider = dynamic_cast<ui::Slider*>(found.control);
        if (slider == nullptr) return Quoted(set.control) + " is not a slider";
        const float low = std::min(slider->minValue(), slider->maxValue());
        const float high = std::max(slider->minValue(), slider->maxValue());
        if (!(set.value >= low && set.value <= high)) {
            return "the value " + FormatValue(set.value) + " lies outside the range " + FormatValue(low) +
                   " … " + FormatValue(high) + " of " + Quoted(set.control);
        }
        ScrollIntoView(*found.object);
        const std::optional<glm::vec2> point = SliderPoint(*slider, set.value);
        if (!point) return Quoted(set.control) + " is not on the interface";
        return Press(*found.object, *point, 1);
    }

    std::string operator()(const SetToggle& set) {
        FoundControl found = FindControl(runtime_.scene(), set.control);
        if (!found.problem.empty()) return found.problem;
        auto* toggle = dynamic_cast<ui::Toggle*>(found.control);
        if (toggle == nullptr) return Quoted(set.control) + " is not a toggle";
        if (toggle->isOn() == set.on) return {};
        return (*this)(Click{set.control});
    }

    std::string operator()(const Tap& tap) {
        const glm::vec2 at = ToInput(tap.at);
        Queue(FingerDown{0, at});
        Frame();
        Queue(FingerUp{0, at});
        Frame();
        return {};
    }

    std::string operator()(const Drag& drag) {
        Move({drag.from}, {drag.to}, drag.frames);
        return {};
    }

    std::string operator()(const Pinch& pinch) {
        Move({pinch.from[0], pinch.from[1]}, {pinch.to[0], pinch.to[1]}, pinch.frames);
        return {};
    }

    std::string operator()(const PickFile& pick) {
        const int maxFrames = static_cast<int>(std::ceil(kPickerWaitSeconds / scenario_.frameStep));
        for (int i = 0; i < maxFrames && !picker_.IsPickerOpen(); ++i) Frame();
        if (!picker_.IsPickerOpen()) return "no file picker opened within 10 seconds";
        picker_.Script(pick.path ? std::optional<std::string>(pick.path->string()) : std::nullopt);
        Frame();
        return {};
    }

    std::string operator()(const Wait& wait) {
        for (int i = 0; i < wait.frames; ++i) Frame();
        return {};
    }

    std::string operator()(const WaitUntilHidden& wait) {
        const Ref<GameObject> watched = FindObjectNamed(runtime_.scene(), wait.control);
        if (!watched) return "there is nothing named " + Quoted(wait.control);
        for (int i = 0; i < wait.maxFrames && watched && watched->activeInHierarchy(); ++i) Frame();
        if (watched && watched->activeInHierarchy()) {
            return Quoted(wait.control) + " is still shown after " + std::to_string(wait.maxFrames) +
                   " frames";
        }
        return {};
    }

    std::string operator()(const Capture& capture) {
        if (auto status = runtime_.Render(); !status)
            return "cannot draw the frame: " + status.error().message;
        auto picture = runtime_.ReadBack();
        if (!picture) return "cannot read the frame back: " + picture.error().message;
        auto png = render::EncodePng(picture.value());
        if (!png) return "cannot encode the picture: " + png.error().message;
        std::error_code error;
        if (capture.file.has_parent_path())
            std::filesystem::create_directories(capture.file.parent_path(), error);
        std::ofstream file(capture.file, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(png.value().data()),
                   static_cast<std::streamsize>(png.value().size()));
        if (!file.flush()) return "cannot write " + capture.file.string();
        report_.pictures.push_back(capture.file);
        return {};
    }

private:
    // Scenario points count from the top-left corner; input points from the bottom-left.
    glm::vec2 ToInput(glm::vec2 point) const {
        return {point.x, static_cast<float>(runtime_.screenSize().y) - point.y};
    }

    void Queue(InputEvent event) { runtime_.input().Queue(std::move(event)); }

    // The finger stays down for `heldFrames` frames.
    std::string Press(const GameObject& object, glm::vec2 point, int heldFrames) {
        if (std::string why = WhyNotTouchedAt(runtime_.scene(), object, point, runtime_.screenSize());
            !why.empty()) {
            return why;
        }
        Queue(FingerDown{0, point});
        for (int i = 0; i < heldFrames; ++i) Frame();
        Queue(FingerUp{0, point});
        Frame();
        return {};
    }

    // Where on the track the handle stands for `value` (the handle travels over its parent's rectangle).
    std::optional<glm::vec2> SliderPoint(const ui::Slider& slider, float value) const {
        const GameObject* travel = slider.handleRect ? slider.handleRect->gameObject().parent() : nullptr;
        const auto* area = travel != nullptr ? travel->GetComponent<ui::RectTransform>()
                                             : slider.gameObject().GetComponent<ui::RectTransform>();
        const auto rect = area != nullptr ? area->screenRect() : std::nullopt;
        if (!rect) return std::nullopt;
        const float span = slider.maxValue() - slider.minValue();
        float fraction = span != 0.0f ? (value - slider.minValue()) / span : 0.0f;
        const bool reversed = slider.direction == ui::SliderDirection::RightToLeft ||
                              slider.direction == ui::SliderDirection::TopToBottom;
        if (reversed) fraction = 1.0f - fraction;
        const int axis = slider.direction == ui::SliderDirection::LeftToRight ||
                                 slider.direction == ui::SliderDirection::RightToLeft
                             ? 0
                             : 1;
        glm::vec2 point = rect->center();
        point[axis] = rect->min[axis] + fraction * rect->size()[axis];
        // At an end, a little beyond it (where the slider still takes the touch), so the end is reached
        // exactly despite rounding.
        if (fraction <= 0.0f || fraction >= 1.0f) {
            glm::vec2 beyond = point;
            beyond[axis] += fraction <= 0.0f ? -kPastTheEndPixels : kPastTheEndPixels;
            if (WhyNotTouchedAt(runtime_.scene(), slider.gameObject(), beyond, runtime_.screenSize())
                    .empty()) {
                point = beyond;
            }
        }
        return point;
    }

    // Fingers 0, 1, … down at `from`, moved in equal steps to `to` over `frames` frames, and lifted.
    void Move(const std::vector<glm::vec2>& from, const std::vector<glm::vec2>& to, int frames) {
        for (size_t f = 0; f < from.size(); ++f) Queue(FingerDown{static_cast<int>(f), ToInput(from[f])});
        Frame();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            for (size_t f = 0; f < from.size(); ++f) {
                Queue(FingerMove{static_cast<int>(f), ToInput(glm::mix(from[f], to[f], t))});
            }
            Frame();
        }
        for (size_t f = 0; f < from.size(); ++f) Queue(FingerUp{static_cast<int>(f), ToInput(to[f])});
        Frame();
    }

    const Scenario& scenario_;
    AppRuntime& runtime_;
    ScriptedFilePicker& picker_;
    ScenarioReport report_;
};

}  // namespace

SceneResult<ScenarioReport> RunScenario(const Scenario& scenario, AppRuntime& runtime,
                                        ScriptedFilePicker& picker) {
    if (runtime.screenSize() != scenario.size) runtime.SetScreenSize(scenario.size);
    // After the picker's answer in each frame's input stage, the jobs it started (a file being parsed)
    // end, so an import finishes in the frame it is answered whatever the machine's speed.
    const StageHandle finishJobs =
        runtime.scene().AddStageCallback(FrameStage::Input, [&runtime] { runtime.jobs().WaitIdle(); });
    ScenarioPlayer player(scenario, runtime, picker);
    player.Frame();  // the scene starts
    for (const Step& step : scenario.steps) {
        if (std::string problem = std::visit(player, step.action); !problem.empty()) {
            return SceneError{"step " + std::to_string(step.number) + " (" + step.description +
                              "): " + problem};
        }
    }
    return std::move(player.report());
}

}  // namespace kelvaro
