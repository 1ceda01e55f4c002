#include "app/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/engine/json_nesting.h"
#include "platform/engine/transform.h"

namespace kelvaro {
namespace {

using nlohmann::json;
using namespace scenario;

constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads the members of one JSON object, remembering the first problem; a member that is missing or of the
// wrong type reads as a default, and the problem is reported when the object has been read.
class MemberReader {
public:
    MemberReader(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

    const std::string& problem() const { return problem_; }
    bool Has(const char* key) const { return object_.contains(key); }

    void AllowOnly(std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : object_.items()) {
            bool known = false;
            for (std::string_view allowed : keys) known = known || key == allowed;
            if (!known) Fail("has an unknown member " + Quoted(key));
        }
    }

    std::string Text(const char* key) {
        const json* value = Member(key);
        if (value == nullptr) return {};
        if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
            Fail(Quoted(key) + " must be a non-empty string");
            return {};
        }
        return value->get<std::string>();
    }

    double Number(const char* key) {
        const json* value = Member(key);
        if (value == nullptr) return 0.0;
        if (!value->is_number() || !std::isfinite(value->get<double>())) {
            Fail(Quoted(key) + " must be a number");
            return 0.0;
        }
        return value->get<double>();
    }

    bool Boolean(const char* key) {
        const json* value = Member(key);
        if (value == nullptr) return false;
        if (!value->is_boolean()) {
            Fail(Quoted(key) + " must be true or false");
            return false;
        }
        return value->get<bool>();
    }

    int WholeNumber(const char* key, int min, int max) {
        const json* value = Member(key);
        if (value == nullptr) return min;
        if (!value->is_number_integer() || value->get<long long>() < min || value->get<long long>() > max) {
            Fail(Quoted(key) + " must be a whole number from " + std::to_string(min) + " to " +
                 std::to_string(max));
            return min;
        }
        return static_cast<int>(value->get<long long>());
    }

    int FramesOr(const char* key, int fallback) {
        return Has(key) ? WholeNumber(key, 1, kMaxScenarioFrames) : fallback;
    }

    // [x, y] in pixels from the top-left corner, inside a screen of `size`.
    glm::vec2 Point(const json& value, const std::string& name, glm::ivec2 size) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            Fail(name + " must be a point [x, y]");
            return glm::vec2(0.0f);
        }
        const glm::vec2 point(value[0].get<double>(), value[1].get<double>());
        if (!(point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(size.x) &&
              point.y < static_cast<float>(size.y))) {
            Fail(name + " lies outside the " + std::to_string(size.x) + " × " + std::to_string(size.y) +
                 " screen");
        }
        return point;
    }
    glm::vec2 Point(const char* key, glm::ivec2 size) {
        const json* value = Member(key);
        return value != nullptr ? Point(*value, Quoted(key), size) : glm::vec2(0.0f);
    }
    std::array<glm::vec2, 2> PointPair(const char* key, glm::ivec2 size) {
        const json* value = Member(key);
        if (value == nullptr) return {};
        if (!value->is_array() || value->size() != 2) {
            Fail(Quoted(key) + " must be two points [[x, y], [x, y]]");
            return {};
        }
        return {Point((*value)[0], Quoted(key), size), Point((*value)[1], Quoted(key), size)};
    }

    void Fail(const std::string& problem) {
        if (problem_.empty()) problem_ = where_ + " " + problem;
    }

private:
    const json* Member(const char* key) {
        if (!object_.contains(key)) {
            Fail("needs " + Quoted(key));
            return nullptr;
        }
        return &object_.at(key);
    }

    const json& object_;
    std::string where_;
    std::string problem_;
};

// A path of a step: an absolute one as given, a relative one inside the scenario's folder, where neither
// ".." nor a link may lead out of it (the step fails).
std::filesystem::path Resolve(MemberReader& step, const std::filesystem::path& folder,
                              const std::string& path) {
    const std::filesystem::path given(path);
    if (given.is_absolute()) return given;
    const std::filesystem::path resolved = folder / given;
    const std::filesystem::path lexical = given.lexically_normal();
    bool outside = !lexical.empty() && *lexical.begin() == "..";
    std::error_code folderError;
    std::error_code pathError;
    const std::filesystem::path base =
        std::filesystem::weakly_canonical(folder.empty() ? "." : folder, folderError);
    // Made absolute first: a path beside a scenario in the working folder that does not exist yet (a
    // picture to write) stays relative under weakly_canonical, and would never lie inside the folder.
    const std::filesystem::path target =
        std::filesystem::weakly_canonical(std::filesystem::absolute(resolved), pathError);
    if (!folderError && !pathError) {
        const std::filesystem::path inside = target.lexically_relative(base);
        outside = outside || inside.empty() || *inside.begin() == "..";
    }
    if (outside) step.Fail(Quoted(path) + " leads outside the scenario's folder");
    return resolved;
}

// The whole number of frames, at least one, that lasts at least `seconds`, allowing for the rounding of the
// frame step; none when that is more than kMaxScenarioFrames (the count is checked before it becomes an
// int, which could not hold it).
std::optional<int> FramesFor(double seconds, float frameStep) {
    const double frames = std::max(1.0, std::ceil(seconds / frameStep - 1e-4));
    if (!(frames <= kMaxScenarioFrames)) return std::nullopt;
    return static_cast<int>(frames);
}

// Three numbers [x, y, z].
std::optional<glm::vec3> ReadVector(const json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    for (const json& number : value) {
        if (!number.is_number() || !std::isfinite(number.get<double>())) return std::nullopt;
    }
    return glm::vec3(value[0].get<double>(), value[1].get<double>(), value[2].get<double>());
}

std::optional<ar::ArSessionState> ReadAvailability(const std::string& name) {
    if (name == "ready") return ar::ArSessionState::Ready;
    if (name == "unsupported") return ar::ArSessionState::Unsupported;
    if (name == "needsInstall") return ar::ArSessionState::NeedsInstall;
    if (name == "installing") return ar::ArSessionState::Installing;
    return std::nullopt;
}

// The simulated AR device of the "ar" member; a problem is reported through `top`.
void ReadArDevice(const json& member, MemberReader& top, Scenario& scenario) {
    if (!member.is_object()) return top.Fail("\"ar\" must be an object");
    MemberReader device(member, "the \"ar\" member");
    device.AllowOnly({"availability", "camera", "planes", "startInViewerMode"});
    ar::SimulatedArScript script;
    if (device.Has("availability")) {
        const std::optional<ar::ArSessionState> state = ReadAvailability(device.Text("availability"));
        if (!state) device.Fail("\"availability\" must be ready, unsupported, needsInstall or installing");
        script.availability = state.value_or(ar::ArSessionState::Ready);
    }
    if (device.Has("camera")) {
        const json& camera = member.at("camera");
        const bool isObject = camera.is_object();
        const std::optional<glm::vec3> position =
            isObject && camera.contains("position") ? ReadVector(camera.at("position")) : glm::vec3(0.0f);
        const std::optional<glm::vec3> rotation = isObject && camera.contains("rotation")
                                                      ? ReadVector(camera.at("rotation"))
                                                      : glm::vec3(0.0f, 180.0f, 0.0f);
        if (!isObject || !position || !rotation ||
            camera.size() > size_t(camera.contains("position")) + size_t(camera.contains("rotation"))) {
            device.Fail("\"camera\" must be {\"position\": [x, y, z], \"rotation\": [pitch, yaw, roll]}");
        } else {
            script.camera.position = *position;
            script.camera.rotation = EulerToQuat(*rotation);
        }
    }
    if (device.Has("planes")) {
        const json& planes = member.at("planes");
        if (!planes.is_array()) device.Fail("\"planes\" must be a list");
        for (size_t i = 0; planes.is_array() && i < planes.size(); ++i) {
            const json& plane = planes[i];
            const std::optional<glm::vec3> center =
                plane.is_object() && plane.contains("center") ? ReadVector(plane.at("center")) : std::nullopt;
            const json* size = plane.is_object() && plane.contains("size") ? &plane.at("size") : nullptr;
            const bool sizeOk = size != nullptr && size->is_array() && size->size() == 2 &&
                                (*size)[0].is_number() && (*size)[1].is_number() &&
                                (*size)[0].get<double>() > 0 && (*size)[1].get<double>() > 0;
            if (!center || !sizeOk || plane.size() != 2) {
                device.Fail(
                    "plane " + std::to_string(i + 1) +
                    " must be {\"center\": [x, y, z], \"size\": [width, depth]} with a positive size");
                break;
            }
            script.floorPlanes.push_back({static_cast<int>(i) + 1, *center,
                                          glm::vec2((*size)[0].get<double>(), (*size)[1].get<double>())});
        }
    }
    if (device.Has("startInViewerMode")) scenario.startInViewerMode = device.Boolean("startInViewerMode");
    if (!device.problem().empty()) return top.Fail(device.problem().substr(std::string("the").size() + 1));
    scenario.ar = std::move(script);
}

// The action of one step and how messages name it.
struct ReadAction {
    Action action;
    std::string description;
};

ReadAction ReadStepAction(MemberReader& step, const std::string& verb, const Scenario& scenario,
                          const std::filesystem::path& folder) {
    const glm::ivec2 size = scenario.size;
    if (verb == "click") {
        step.AllowOnly({"do", "control"});
        Click click{step.Text("control")};
        return {click, "click " + click.control};
    }
    if (verb == "hold") {
        step.AllowOnly({"do", "control", "frames"});
        Hold hold{step.Text("control"), step.FramesOr("frames", 30)};
        return {hold, "hold " + hold.control};
    }
    if (verb == "setSlider") {
        step.AllowOnly({"do", "control", "value"});
        SetSlider set{step.Text("control"), static_cast<float>(step.Number("value"))};
        return {set, "setSlider " + set.control};
    }
    if (verb == "setToggle") {
        step.AllowOnly({"do", "control", "on"});
        SetToggle set{step.Text("control"), step.Boolean("on")};
        return {set, "setToggle " + set.control};
    }
    if (verb == "tap") {
        step.AllowOnly({"do", "at"});
        return {Tap{step.Point("at", size)}, "tap"};
    }
    if (verb == "drag") {
        step.AllowOnly({"do", "from", "to", "frames"});
        return {Drag{step.Point("from", size), step.Point("to", size), step.FramesOr("frames", 10)}, "drag"};
    }
    if (verb == "pinch") {
        step.AllowOnly({"do", "from", "to", "frames"});
        return {Pinch{step.PointPair("from", size), step.PointPair("to", size), step.FramesOr("frames", 10)},
                "pinch"};
    }
    if (verb == "pickFile") {
        step.AllowOnly({"do", "path"});
        const std::string path = step.Text("path");
        return {PickFile{Resolve(step, folder, path)}, "pickFile " + path};
    }
    if (verb == "cancelPicker") {
        step.AllowOnly({"do"});
        return {PickFile{std::nullopt}, "cancelPicker"};
    }
    if (verb == "wait") {
        step.AllowOnly({"do", "frames", "seconds"});
        if (step.Has("frames") == step.Has("seconds")) {
            step.Fail("needs either \"frames\" or \"seconds\"");
            return {Wait{}, "wait"};
        }
        if (step.Has("frames")) return {Wait{step.WholeNumber("frames", 1, kMaxScenarioFrames)}, "wait"};
        const double seconds = step.Number("seconds");
        const std::optional<int> frames = FramesFor(seconds, scenario.frameStep);
        if (!(seconds > 0.0) || !frames) {
            step.Fail("\"seconds\" must be more than 0 and at most " + std::to_string(kMaxScenarioFrames) +
                      " frames long");
            return {Wait{}, "wait"};
        }
        return {Wait{*frames}, "wait"};
    }
    if (verb == "waitUntilHidden") {
        step.AllowOnly({"do", "control", "maxFrames"});
        WaitUntilHidden wait{step.Text("control"), step.FramesOr("maxFrames", 600)};
        return {wait, "waitUntilHidden " + wait.control};
    }
    if (verb == "capture") {
        step.AllowOnly({"do", "file"});
        const std::string file = step.Text("file");
        return {Capture{Resolve(step, folder, file)}, "capture " + file};
    }
    step.Fail("does " + Quoted(verb) +
              ", which is no step (click, setSlider, setToggle, tap, drag, pinch, "
              "pickFile, cancelPicker, wait, waitUntilHidden, capture)");
    return {Wait{}, verb};
}

}  // namespace

SceneResult<Scenario> ParseScenario(std::string_view text, const std::filesystem::path& folder) {
    if (text.size() > kMaxScenarioBytes) return SceneError{"the scenario is larger than 1 MiB"};
    if (JsonNestsDeeperThan(text)) return SceneError{"the scenario is " + JsonNestingMessage()};
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return SceneError{"the scenario is not JSON"};
    if (!document.is_object()) return SceneError{"the scenario must be a JSON object"};

    Scenario scenario;
    MemberReader top(document, "the scenario");
    top.AllowOnly({"size", "seed", "frameStep", "ar", "language", "steps"});
    if (top.Has("size")) {
        const json& size = document.at("size");
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
            !size[1].is_number_integer() || size[0].get<long long>() < kMinSide ||
            size[0].get<long long>() > kMaxSide || size[1].get<long long>() < kMinSide ||
            size[1].get<long long>() > kMaxSide) {
            top.Fail("\"size\" must be [width, height], each from 16 to 8192 pixels");
        } else {
            scenario.size = {size[0].get<int>(), size[1].get<int>()};
        }
    }
    if (top.Has("seed")) scenario.seed = static_cast<std::uint32_t>(top.WholeNumber("seed", 0, 2147483647));
    if (top.Has("frameStep")) {
        scenario.frameStep = static_cast<float>(top.Number("frameStep"));
        if (!(scenario.frameStep > 0.0f && scenario.frameStep <= 1.0f)) {
            top.Fail("\"frameStep\" must be more than 0 and at most 1 second");
        }
    }
    if (top.Has("ar")) ReadArDevice(document.at("ar"), top, scenario);
    if (top.Has("language")) {
        scenario.language = InterfaceLanguageNamed(top.Text("language"));
        if (!scenario.language) top.Fail("\"language\" must be \"ja\" or \"en\"");
    }
    if (!top.Has("steps") || !document.at("steps").is_array()) top.Fail("needs \"steps\", a list");
    if (!top.problem().empty()) return SceneError{top.problem()};

    const json& steps = document.at("steps");
    if (steps.size() > kMaxScenarioSteps) return SceneError{"the scenario has more than 10000 steps"};
    for (size_t i = 0; i < steps.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string where = "step " + std::to_string(number);
        if (!steps[i].is_object()) return SceneError{where + " must be an object"};
        MemberReader step(steps[i], where);
        const std::string verb = step.Text("do");
        if (!step.problem().empty()) return SceneError{step.problem()};
        ReadAction read = ReadStepAction(step, verb, scenario, folder);
        if (!step.problem().empty()) return SceneError{step.problem()};
        scenario.steps.push_back({number, std::move(read.description), std::move(read.action)});
    }
    return scenario;
}

SceneResult<Scenario> ReadScenarioFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return SceneError{"cannot open the scenario " + file.string()};
    std::string text;
    text.resize(kMaxScenarioBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    SceneResult<Scenario> parsed = ParseScenario(text, file.parent_path());
    if (!parsed) return SceneError{file.string() + ": " + parsed.error().message};
    return parsed;
}

}  // namespace kelvaro
