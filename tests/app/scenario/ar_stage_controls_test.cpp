// The AR-mode controls of the stage on the simulated AR device, pressed as a user presses them: the floor
// planes hidden and shown again, and the placement panel taking the one-finger drag for placement.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/scenario.h"
#include "app/scenario/scenario_runner.h"
#include "app/scene/app_runtime.h"
#include "app/stage/ar_pivot_turn.h"
#include "app/stage/orbit_camera.h"
#include "platform/ar/ar_plane_manager.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/text.h"
#include "platform/vrm/image_decoder.h"
#include "tests/app/scene/scene_assets.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kStageTop = 72;
constexpr int kStageBottom = 380;
// The device looks down at a floor plane ahead of it, as in the stage's AR scenarios.
constexpr const char* kDevice = R"("ar": {"camera": {"position": [0, 0, 0], "rotation": [25, 180, 0]},
    "planes": [{"center": [0, -0.85, -2.5], "size": [3, 3]}]}, )";

class ArStageControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto context = host::HeadlessGlContext::Create();
        ASSERT_TRUE(context.has_value()) << context.error().message;
        context_ = std::move(context.value());
    }

    // Starts the application on the simulated device and plays the steps, as kelvaro-render does.
    void Start(const std::string& steps) {
        auto scenario = Parse(std::string(kDevice), steps);
        ASSERT_TRUE(scenario.has_value()) << scenario.error().message;
        AppRuntimeOptions options;
        options.scene.assets = assets_.paths();
        options.scene.importOverFrames = false;
        options.screenSize = {kWidth, kHeight};
        options.seed = 3;
        options.stage.ar = std::make_shared<ar::SimulatedArFramework>(*scenario.value().ar);
        auto made = AppRuntime::Create(picker_, options);
        ASSERT_TRUE(made.has_value()) << made.error().message;
        runtime_ = std::move(made.value());
        Run(scenario.value());
    }

    // Plays more steps on the running application.
    void Play(const std::string& steps) {
        auto scenario = Parse("", steps);
        ASSERT_TRUE(scenario.has_value()) << scenario.error().message;
        Run(scenario.value());
    }

    SceneResult<Scenario> Parse(const std::string& members, const std::string& steps) const {
        return ParseScenario("{\"size\": [" + std::to_string(kWidth) + ", " + std::to_string(kHeight) +
                                 "], " + members + "\"steps\": [" + steps + "]}",
                             pictures_.path());
    }

    void Run(const Scenario& scenario) {
        auto report = RunScenario(scenario, *runtime_, picker_);
        ASSERT_TRUE(report.has_value()) << report.error().message;
    }

    template <typename T>
    T& ComponentOf(const std::string& object) const {
        GameObject* found = runtime_->scene().Find(object);
        T* component = found != nullptr ? found->GetComponent<T>() : nullptr;
        if (component == nullptr) throw std::runtime_error("no component on " + object);
        return *component;
    }

    glm::vec3 PositionOf(const std::string& object) const {
        GameObject* found = runtime_->scene().Find(object);
        if (found == nullptr) throw std::runtime_error("no " + object);
        return found->transform().position();
    }

    // Pixels of the stage (between the slot bar and the mix bar) that differ between two pictures.
    int ChangedStagePixels(const std::string& a, const std::string& b) const {
        const auto first = Read(a);
        const auto second = Read(b);
        if (!first || !second) return -1;
        int changed = 0;
        for (int y = kStageTop; y < kStageBottom; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
                for (size_t channel = 0; channel < 3; ++channel) {
                    if (std::abs(int(first->rgba[i + channel]) - int(second->rgba[i + channel])) > 20) {
                        ++changed;
                        break;
                    }
                }
            }
        }
        return changed;
    }

    std::optional<vrm::DecodedImage> Read(const std::string& name) const {
        std::ifstream in(pictures_.path() / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto picture = vrm::DecodeImage(bytes, 4096);
        if (!picture.has_value() || picture.value().width != kWidth || picture.value().height != kHeight) {
            ADD_FAILURE() << name << " cannot be read";
            return std::nullopt;
        }
        return std::move(picture.value());
    }

    std::string LoadInto(int slot) const {
        const std::string avatar = (assets_.folder() / "avatars/builtin.vrm").string();
        return R"({"do": "click", "control": "LoadButton)" + std::to_string(slot) +
               R"("}, {"do": "pickFile", "path": ")" + avatar +
               R"("}, {"do": "waitUntilHidden", "control": "LoadingPanel"}, {"do": "wait", "frames": 10},)";
    }

    std::unique_ptr<host::HeadlessGlContext> context_;
    SceneAssets assets_;
    TempFolder pictures_;
    ScriptedFilePicker picker_;
    std::unique_ptr<AppRuntime> runtime_;
};

TEST_F(ArStageControlsTest, TheFloorButtonHidesThePlanesMarksAndStopsTheSearchThenBringsBoth) {
    Start(R"({"do": "wait", "frames": 10}, {"do": "capture", "file": "shown.png"},
             {"do": "click", "control": "ARPlaneVisibilityButton"}, {"do": "wait", "frames": 2},
             {"do": "capture", "file": "hidden.png"})");
    auto& planes = ComponentOf<ar::ArPlaneManager>("ARPlanes");
    const auto& label = ComponentOf<ui::Text>("ARPlaneVisibilityButtonLabel");
    GameObject& button = *label.gameObject().parent();
    ASSERT_EQ(planes.trackables().size(), 1u) << "the device found its floor";
    EXPECT_EQ(planes.requestedDetectionMode(), ar::PlaneDetection::None);
    EXPECT_FALSE(planes.trackables()[0].visual->activeSelf());
    EXPECT_EQ(label.text, "Show floor");
    EXPECT_GT(ChangedStagePixels("shown.png", "hidden.png"), kWidth * (kStageBottom - kStageTop) / 5)
        << "the light blue mark over the floor is gone";

    Play(R"({"do": "click", "control": "ARPlaneVisibilityButton"}, {"do": "wait", "frames": 2},
            {"do": "capture", "file": "again.png"})");
    ASSERT_EQ(planes.trackables().size(), 1u) << "the plane found before is kept";
    EXPECT_EQ(planes.requestedDetectionMode(), ar::PlaneDetection::Horizontal);
    EXPECT_TRUE(planes.trackables()[0].visual->activeSelf());
    EXPECT_EQ(label.text, "Hide floor");
    EXPECT_LT(ChangedStagePixels("shown.png", "again.png"), 100) << "the mark is back as it was";

    // The floor buttons belong to AR mode: the viewer has no planes to hide.
    Play(R"({"do": "click", "control": "ModeChangeButton"})");
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(ArStageControlsTest, WhileThePlacementPanelIsOpenADragPlacesTheAvatarWithoutTurningTheOthers) {
    // Two avatars; slot 1's is current.
    Start(R"({"do": "wait", "frames": 10},)" + LoadInto(1) + R"({"do": "wait", "frames": 2})");
    const auto& arTurn = ComponentOf<ArPivotTurn>("ObservationObject");
    const auto& orbit = ComponentOf<OrbitCamera>("ObservationPivot");
    ASSERT_TRUE(arTurn.enabled()) << "AR mode turns the avatars with a drag";

    Play(R"({"do": "click", "control": "PlacementButton"}, {"do": "wait", "frames": 2})");
    EXPECT_FALSE(arTurn.enabled()) << "the open panel keeps the drag for placement";
    const glm::vec3 other = PositionOf("VRoid0");
    const glm::vec3 before = PositionOf("VRoid1");
    Play(
        R"({"do": "drag", "from": [100, 200], "to": [170, 190], "frames": 15}, {"do": "wait", "frames": 2})");
    EXPECT_FALSE(arTurn.enabled()) << "the drag's end does not give the turn back";
    EXPECT_GT(glm::distance(PositionOf("VRoid1"), before), 0.2f) << "the current avatar went with the finger";
    EXPECT_NEAR(PositionOf("VRoid1").y, -0.85f, 1e-3f) << "onto the floor plane";
    EXPECT_LT(glm::distance(PositionOf("VRoid0"), other), 1e-4f) << "the other avatar was not turned";

    // Switching modes with the panel open: the viewer's orbit works, and back in AR the drag still places.
    Play(R"({"do": "click", "control": "ModeChangeButton"}, {"do": "wait", "frames": 2})");
    EXPECT_TRUE(orbit.enabled());
    Play(R"({"do": "click", "control": "ModeChangeButton"}, {"do": "wait", "frames": 2})");
    EXPECT_FALSE(arTurn.enabled());
    EXPECT_FALSE(orbit.enabled());

    Play(R"({"do": "click", "control": "PlacementButton"}, {"do": "wait", "frames": 2})");
    EXPECT_TRUE(arTurn.enabled()) << "a closed panel gives the drag back to the turn";
    const glm::vec3 placedOther = PositionOf("VRoid0");
    Play(R"({"do": "drag", "from": [60, 150], "to": [200, 150], "frames": 15}, {"do": "wait", "frames": 2})");
    EXPECT_GT(glm::distance(PositionOf("VRoid0"), placedOther), 0.05f) << "now the others turn about it";
}

}  // namespace
}  // namespace kelvaro::testing
