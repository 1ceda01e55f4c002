// The stage's two modes: the mode switch, the start decision and the floor-plane controls, on a scripted
// AR device (or the desktop's, which has none).
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/face/gaze_target_mount.h"
#include "app/slots/model_slots.h"
#include "app/stage/ar_plane_controls.h"
#include "app/stage/avatar_placement.h"
#include "app/stage/stage_mode_switch.h"
#include "app/stage/start_mode_decision.h"
#include "platform/ar/ar_plane_manager.h"
#include "platform/ar/ar_session.h"
#include "platform/ar/desktop_ar_framework.h"
#include "platform/ar/simulated_ar_framework.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace kelvaro {
namespace {

ar::SimulatedArScript Script(ar::ArSessionState availability, int checkFrames,
                             std::vector<ar::DetectedPlane> planes = {}) {
    ar::SimulatedArScript script;
    script.availability = availability;
    script.checkFrames = checkFrames;
    script.floorPlanes = std::move(planes);
    return script;
}

// Stands in for the orbit and the AR turn: only their enabled states matter here.
class Switchable : public Component {};

void ExpectAt(const GameObject& object, glm::vec3 expected, const char* what) {
    const glm::vec3 at = object.transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(at.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(at.z, expected.z, 1e-5f) << what;
}

// Everything the mode switch acts on, with avatars as plain objects in slots 0 and 1.
class StageModesTest : public ::testing::Test {
protected:
    explicit StageModesTest(std::shared_ptr<ar::ArFramework> framework =
                                std::make_shared<ar::SimulatedArFramework>(Script(ar::ArSessionState::Ready,
                                                                                  3)))
        : device(std::move(framework)),
          slots(scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>()),
          session(scene.CreateObject("ARSession").AddComponent<ar::ArSession>(device)),
          viewerCamera(scene.CreateObject("StageCamera").AddComponent<render::Camera>()),
          arCamera(scene.CreateObject("ARCamera").AddComponent<render::Camera>()),
          cameraTarget(scene.CreateObject("CameraTarget")),
          shadowFloor(scene.CreateObject("ShadowFloor")),
          planeResetButton(scene.CreateObject("ARPlaneResetButton")),
          planeVisibilityButton(scene.CreateObject("ARPlaneVisibilityButton")),
          heightResetButton(scene.CreateObject("ResetHeightButton")),
          positionResetButton(scene.CreateObject("ResetPositionButton")),
          backgroundButton(scene.CreateObject("BackgroundButton")),
          gazeTarget(scene.CreateObject("LookAtTarget")),
          placement(scene.CreateObject("ModelPlace")
                        .AddComponent<AvatarPlacement>(AvatarPlacement::Dependencies{
                            .slots = slots,
                            .input = input,
                            .events = events,
                            .cameraTarget = cameraTarget,
                            .shadowFloor = shadowFloor,
                            .speedLabel = scene.CreateObject("SpeedLabel").AddComponent<ui::Text>(),
                            .arSession = Ref<Component>(session),
                            .planeRaycaster = {}})),
          orbit(scene.CreateObject("ObservationCamera").AddComponent<Switchable>()),
          arTurn(scene.CreateObject("ObservationObject").AddComponent<Switchable>()),
          gaze(scene.CreateObject("LookAtTargetParentChange")
                   .AddComponent<GazeTargetMount>(gazeTarget, viewerCamera.gameObject(),
                                                  Ref<GameObject>(arCamera.gameObject()))),
          modes(scene.CreateObject("ModeChanger")
                    .AddComponent<StageModeSwitch>(StageModeSwitch::Dependencies{
                        .session = session,
                        .arCamera = arCamera,
                        .viewerCamera = viewerCamera,
                        .planeResetButton = planeResetButton,
                        .planeVisibilityButton = Ref<GameObject>(planeVisibilityButton),
                        .heightResetButton = heightResetButton,
                        .positionResetButton = positionResetButton,
                        .backgroundButton = Ref<GameObject>(backgroundButton),
                        .modeButtonLabel = modeLabel,
                        .shadowFloor = shadowFloor,
                        .placement = placement,
                        .orbit = Ref<Component>(orbit),
                        .arTurn = Ref<Component>(arTurn),
                        .mountGazeOnArCamera = [this] { gaze.MountOnArCamera(); },
                        .mountGazeOnViewerCamera = [this] { gaze.MountOnViewerCamera(); },
                        .isPosePanelOpen = [this] { return posePanelOpen; },
                        .redrawPosePanel = [this] { ++redraws; },
                        .reportUsage = Recorder(),
                    })) {
        session.SetEnabled(false);
        arTurn.SetEnabled(false);
        arUnavailableNote.SetActive(false);  // as the scene starts
        for (const int slot : {0, 1}) {
            GameObject& avatar = scene.CreateObject("VRoid" + std::to_string(slot));
            placement.Record(Slot::At(slot), avatar);
            avatars.push_back(&avatar);
        }
    }

    // Records each event as one line: its name and its parameters.
    UsageReporter Recorder() {
        return [this](std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
            std::string line(event);
            for (const AnalyticsParameter& parameter : parameters) {
                line += " " + parameter.name + "=" + std::get<std::string>(parameter.value);
            }
            reported.push_back(line);
        };
    }

    void Frame() { scene.RunFrame(0.02f); }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    StartModeDecision& AddStartDecision(bool startInViewerMode) {
        return scene.CreateObject("AR_SessionState")
            .AddComponent<StartModeDecision>(StartModeDecision::Dependencies{
                .session = session,
                .modes = modes,
                .placement = placement,
                .shadowFloor = shadowFloor,
                .arUnavailableNote = arUnavailableNote,
                .startInformation = startInformation,
                .modeButton = modeButton,
                .startInViewerMode = [startInViewerMode] { return startInViewerMode; },
                .reportUsage = Recorder(),
            });
    }

    // What the two modes show, in one line each: flag, session, live camera, buttons.
    void ExpectMode(bool ar) {
        EXPECT_EQ(modes.isArMode(), ar);
        EXPECT_EQ(session.enabled(), ar);
        EXPECT_EQ(arCamera.gameObject().activeSelf(), ar);
        EXPECT_EQ(viewerCamera.gameObject().activeSelf(), !ar);
        EXPECT_EQ(&modes.liveCamera(), ar ? &arCamera : &viewerCamera);
        EXPECT_EQ(gazeTarget.parent(), ar ? &arCamera.gameObject() : &viewerCamera.gameObject());
        EXPECT_EQ(planeResetButton.activeSelf(), ar);
        EXPECT_EQ(planeVisibilityButton.activeSelf(), ar);
        EXPECT_EQ(heightResetButton.activeSelf(), ar);
        EXPECT_EQ(positionResetButton.activeSelf(), !ar);
        EXPECT_EQ(backgroundButton.activeSelf(), !ar);
        EXPECT_EQ(modeLabel.text, ar ? "3D" : "AR") << "the mode button names the other mode";
    }

    Scene scene;
    Input input{scene};
    ui::EventSystem events{scene, input};
    std::shared_ptr<ar::ArFramework> device;
    ModelSlots& slots;
    ar::ArSession& session;
    render::Camera& viewerCamera;
    render::Camera& arCamera;
    GameObject& cameraTarget;
    GameObject& shadowFloor;
    GameObject& planeResetButton;
    GameObject& planeVisibilityButton;
    GameObject& heightResetButton;
    GameObject& positionResetButton;
    GameObject& backgroundButton;
    GameObject& gazeTarget;
    ui::Text& modeLabel = scene.CreateObject("ModeChangeButtonLabel").AddComponent<ui::Text>();
    AvatarPlacement& placement;
    Switchable& orbit;
    Switchable& arTurn;
    GazeTargetMount& gaze;
    bool posePanelOpen = false;
    int redraws = 0;
    std::vector<std::string> reported;
    StageModeSwitch& modes;
    GameObject& arUnavailableNote = scene.CreateObject("SmartphoneModeText");
    GameObject& startInformation = scene.CreateObject("StartInformationText");
    GameObject& modeButton = scene.CreateObject("ModeChangeButton");
    std::vector<GameObject*> avatars;
};

TEST_F(StageModesTest, EachModeShowsItsCameraButtonsAndGazeTargetAndRedrawsThePosePanel) {
    modes.EnterArMode();
    ExpectMode(true);
    EXPECT_TRUE(arTurn.enabled());
    EXPECT_FALSE(orbit.enabled());
    modes.EnterViewerMode();
    ExpectMode(false);
    EXPECT_TRUE(orbit.enabled());
    EXPECT_FALSE(arTurn.enabled());
    EXPECT_EQ(redraws, 2);
}

TEST_F(StageModesTest, ChangeModeTogglesByTheSessionAndReportsEachVisit) {
    modes.ChangeMode();
    ExpectMode(true);
    modes.ChangeMode();
    ExpectMode(false);
    EXPECT_EQ(reported,
              (std::vector<std::string>{"screen_view screen_name=ARMode from_screen=SmartphoneMode",
                                        "screen_view screen_name=SmartphoneMode from_screen=ARMode"}));
}

TEST_F(StageModesTest, LeavingArPutsEveryHeightAndTheFloorBackAndEnteringAgainLeavesThem) {
    modes.EnterArMode();
    avatars[0]->transform().SetPosition({0.3f, -0.85f, 2.0f});
    avatars[1]->transform().SetPosition({-0.5f, 0.4f, 1.0f});
    shadowFloor.transform().SetPosition({0.1f, -0.85f, 0.5f});
    modes.EnterViewerMode();
    ExpectAt(*avatars[0], {0.3f, 0.0f, 2.0f}, "slot 0 keeps x and z");
    ExpectAt(*avatars[1], {-0.5f, 0.0f, 1.0f}, "slot 1 keeps x and z");
    ExpectAt(shadowFloor, glm::vec3(0.0f), "the floor");
    RunFrames(30);
    ExpectAt(cameraTarget, {0.3f, 0.0f, 2.0f}, "the pivot glides to the current avatar");

    modes.EnterArMode();
    ExpectAt(*avatars[0], {0.3f, 0.0f, 2.0f}, "entering AR moves nothing");
    ExpectAt(shadowFloor, glm::vec3(0.0f), "nor the floor");
}

TEST_F(StageModesTest, BothObservationControlsOffStayOffAcrossModeSwitches) {
    orbit.SetEnabled(false);
    modes.EnterArMode();
    EXPECT_FALSE(orbit.enabled());
    EXPECT_FALSE(arTurn.enabled());
    modes.EnterViewerMode();
    EXPECT_FALSE(orbit.enabled());
    EXPECT_FALSE(arTurn.enabled());
}

TEST_F(StageModesTest, ObservationOperationsActOnTheControlOfTheCurrentMode) {
    modes.DeactivateObservation();
    posePanelOpen = true;
    modes.ActivateObservation();
    EXPECT_FALSE(orbit.enabled()) << "not while the pose panel is open";
    modes.ActivateObservationAlways();
    EXPECT_TRUE(orbit.enabled());

    modes.DeactivateObservation();
    modes.SetArModeFlag(true);
    posePanelOpen = false;
    modes.ActivateObservation();
    EXPECT_TRUE(arTurn.enabled());
    EXPECT_FALSE(orbit.enabled());
    EXPECT_FALSE(session.enabled()) << "the flag alone changes nothing else";
    modes.ActivateOrbitOrDeactivateArTurn();
    EXPECT_FALSE(arTurn.enabled());
    modes.SetArModeFlag(false);
    orbit.SetEnabled(false);
    modes.ActivateOrbitOrDeactivateArTurn();
    EXPECT_TRUE(orbit.enabled());
}

TEST_F(StageModesTest, AnArDeviceStartsInArWithTheAvatarAheadAndTheFloorBelow) {
    StartModeDecision& decision = AddStartDecision(false);
    Frame();
    EXPECT_FALSE(decision.decided()) << "the availability check takes frames";
    EXPECT_FALSE(modes.isArMode());
    RunFrames(3);
    ASSERT_TRUE(decision.decided());
    ExpectMode(true);
    ExpectAt(*avatars[0], StartModeDecision::kArAvatarStart, "the default avatar 2 m ahead, 0.85 m down");
    ExpectAt(shadowFloor, StartModeDecision::kArFloorStart, "the floor 0.85 m down");
    EXPECT_TRUE(startInformation.activeSelf());
    EXPECT_TRUE(modeButton.activeSelf());
    EXPECT_FALSE(arUnavailableNote.activeSelf());
    EXPECT_EQ(reported, (std::vector<std::string>{"app_start", "screen_view screen_name=ARMode"}));
}

TEST_F(StageModesTest, TheStartOptionStartsAnArDeviceInTheViewerWithTheModeButton) {
    const StartModeDecision& decision = AddStartDecision(true);
    RunFrames(4);
    ASSERT_TRUE(decision.decided());
    ExpectMode(false);
    EXPECT_FALSE(startInformation.activeSelf());
    EXPECT_TRUE(modeButton.activeSelf());
    EXPECT_FALSE(arUnavailableNote.activeSelf());
    ExpectAt(*avatars[0], glm::vec3(0.0f), "the avatar stays");
    modes.ChangeMode();
    ExpectMode(true);
}

class StageModesWithoutArTest : public StageModesTest,
                                public ::testing::WithParamInterface<ar::ArSessionState> {
protected:
    StageModesWithoutArTest()
        : StageModesTest(GetParam() == ar::ArSessionState::Unsupported
                             ? std::shared_ptr<ar::ArFramework>(std::make_shared<ar::DesktopArFramework>())
                             : std::make_shared<ar::SimulatedArFramework>(Script(GetParam(), 2))) {}
};

TEST_P(StageModesWithoutArTest, ADeviceWithoutArStartsInTheViewerWithTheNoteAndNoModeButton) {
    const StartModeDecision& decision = AddStartDecision(false);
    RunFrames(3);
    ASSERT_TRUE(decision.decided());
    ExpectMode(false);
    EXPECT_TRUE(arUnavailableNote.activeSelf());
    EXPECT_FALSE(startInformation.activeSelf());
    EXPECT_FALSE(modeButton.activeSelf());
    EXPECT_EQ(reported.back(), "screen_view screen_name=SmartphoneMode");
}

INSTANTIATE_TEST_SUITE_P(UnsupportedOrNotInstalled, StageModesWithoutArTest,
                         ::testing::Values(ar::ArSessionState::Unsupported, ar::ArSessionState::NeedsInstall,
                                           ar::ArSessionState::Installing));

TEST_F(StageModesTest, HidingThenShowingPlanesKeepsThoseFoundAndResumesHorizontalDetection) {
    auto scripted = std::make_shared<ar::SimulatedArFramework>(
        Script(ar::ArSessionState::Ready, 1, {{1, {0.0f, -1.0f, 2.0f}, {2.0f, 2.0f}}}));
    scripted->CheckAvailability();
    auto& planeSession = scene.CreateObject("PlaneSession").AddComponent<ar::ArSession>(scripted);
    auto& manager = scene.CreateObject("ARPlanes").AddComponent<ar::ArPlaneManager>(scripted, planeSession);
    auto& controls = scene.CreateObject("SetPlane").AddComponent<ArPlaneControls>(planeSession, manager);
    controls.ShowPlanes();
    RunFrames(3);
    ASSERT_EQ(manager.trackables().size(), 1u);

    controls.HidePlanes();
    EXPECT_EQ(manager.requestedDetectionMode(), ar::PlaneDetection::None);
    EXPECT_EQ(scripted->planeDetection(), ar::PlaneDetection::None);
    EXPECT_FALSE(manager.trackables()[0].visual->activeSelf());
    RunFrames(2);
    controls.ShowPlanes();
    ASSERT_EQ(manager.trackables().size(), 1u) << "the plane found before";
    EXPECT_TRUE(manager.trackables()[0].visual->activeSelf());
    EXPECT_EQ(scripted->planeDetection(), ar::PlaneDetection::Horizontal);

    controls.ResetPlanes();
    Frame();
    EXPECT_TRUE(manager.trackables().empty()) << "a reset discards the planes (found again later)";
}

}  // namespace
}  // namespace kelvaro
