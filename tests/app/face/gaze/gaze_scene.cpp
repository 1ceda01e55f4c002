#include "tests/app/face/gaze/gaze_scene.h"

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"
#include "tests/support/test_jobs.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrameSeconds = 0.02f;
constexpr glm::vec3 kArCameraStart{0.0f, 1.4f, 2.0f};

// Keeps each parsed model for the life of the process, keyed by path, so a file rewritten under
// the same path is not read again. A failed parse throws before anything is stored, so the next
// call tries again.
vrm::ParsedModelPtr ParsedOnce(const std::string& path) {
    static std::map<std::string, vrm::ParsedModelPtr> parsed;
    if (auto found = parsed.find(path); found != parsed.end()) return found->second;
    vrm::LoadResult<vrm::ParsedModelPtr> model = vrm::ParseModelFile(path);
    if (!model) throw std::runtime_error("cannot parse " + path + ": " + model.error().message);
    return parsed.emplace(path, model.value()).first->second;
}

GameObject& BuildAvatar(Scene& scene, const std::string& path) {
    const vrm::ParsedModelPtr model = ParsedOnce(path);
    std::optional<vrm::Vrm0Data> vrmData;
    if (vrm::LoadResult<vrm::Vrm0Data> read = vrm::ReadVrm0(*model)) vrmData = std::move(read).value();
    vrm::LoadResult<vrm::LoadedAvatar> built =
        vrm::AvatarImporter(scene, TestJobs(), model, std::move(vrmData)).LoadNow();
    if (!built) throw std::runtime_error("cannot build " + path + ": " + built.error().message);
    built.value().ShowMeshes();
    return *built.value().root();
}

// The eye's look axis (its −Z, as for every VRM 0.x bone at rest) in the head's frame.
glm::vec3 LookInHead(const GameObject& head, const GameObject& eye) {
    const glm::vec3 world = eye.transform().TransformDirection({0.0f, 0.0f, -1.0f});
    // Going through world space and back cancels the head's own turn. Unit length matters because
    // AimOf passes y straight to asin.
    return glm::normalize(head.transform().InverseTransformDirection(world));
}

EyeAim AimOf(const glm::vec3& look) {
    // A look of (0, 0, -1) gives 0 for both angles; (0.5, 0, -0.866) gives a yaw of about 30 and a
    // pitch of 0.
    return {glm::degrees(std::atan2(look.x, -look.z)), glm::degrees(std::asin(look.y))};
}

EyeAim AimFromLoaded(const GameObject& head, const GameObject& eye, const glm::vec3& loaded) {
    const EyeAim now = AimOf(LookInHead(head, eye));
    const EyeAim atLoad = AimOf(loaded);
    // Subtracting removes any slant the eye bone has at rest: 11 degrees now against 3 at load
    // counts as 8.
    return {now.yaw - atLoad.yaw, now.pitch - atLoad.pitch};
}

// What the model set-up does with a new avatar's gaze: aim it at the shared target after animation,
// switch it off, register it with the switch, and limit the eye bones.
void RegisterGaze(GazeScene& gazeScene, const GazeAvatar& avatar, int slot) {
    if (avatar.gaze) {
        avatar.gaze->updateTiming = vrm::LookAtUpdateTiming::AfterAnimation;
        avatar.gaze->target = gazeScene.lookAtTarget;
        avatar.gaze->SetEnabled(false);
        gazeScene.switcher.Register(Slot::At(slot), *avatar.gaze);
    }
    if (avatar.eyes) {
        avatar.eyes->horizontalOuter.inputRange = 20.0f;
        avatar.eyes->horizontalInner.inputRange = 20.0f;
        avatar.eyes->verticalDown.inputRange = 20.0f;
        avatar.eyes->verticalUp.inputRange = 20.0f;
        avatar.eyes->verticalUp.outputMaximum = 3.0f;
    }
}

}  // namespace

EyeAim GazeAvatar::LeftEyeAim() const {
    return AimFromLoaded(*head, *eyes->leftEye, leftEyeLoaded);
}

EyeAim GazeAvatar::RightEyeAim() const {
    return AimFromLoaded(*head, *eyes->rightEye, rightEyeLoaded);
}

glm::vec3 GazeAvatar::TargetInHead() const {
    return head->transform().InverseTransformPoint(gaze->target->transform().position());
}

GazeScene::GazeScene()
    : stage(BuildStage(scene)),
      arCamera(scene.CreateObject("ARCamera")),
      lookAtTarget(scene.CreateObject("LookAtTarget")),
      offsetRows(scene.CreateObject("EyeTransSliders")),
      slots(scene.CreateObject("ModelNumberManager").AddComponent<ModelSlots>()),
      toggle(scene.CreateObject("LookAtToggle").AddComponent<ui::Toggle>()),
      switcher(scene.CreateObject("LookAtSwitcher").AddComponent<GazeSwitch>(slots, toggle, offsetRows)),
      targetMount(scene.CreateObject("LookAtTargetParent")
                      .AddComponent<GazeTargetMount>(lookAtTarget, stage.camera.gameObject(), arCamera)) {
    arCamera.transform().SetPosition(kArCameraStart);
    arCamera.transform().LookAt({0.0f, 1.4f, 0.0f});
    toggle.onValueChanged.AddListener([this](bool) { ++toggleNotifications; });

    // The scene starts in the 3D viewer, with slot 0 shown.
    targetMount.MountOnViewerCamera();
    slots.Select(Slot::At(0));
    RunFrames(1);
}

GazeAvatar GazeScene::LoadAvatar(int slot, const std::string& path) {
    GameObject& root = BuildAvatar(scene, path);
    // The hand-off turns an avatar, which faces −Z as loaded, towards the viewer.
    root.transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, Space::Self);
    GazeAvatar avatar;
    avatar.root = root;
    avatar.gaze = root.GetComponent<vrm::VrmLookAtHead>();
    avatar.eyes = root.GetComponent<vrm::VrmLookAtBoneApplier>();
    if (avatar.gaze) avatar.head = avatar.gaze->head;
    if (avatar.eyes) {
        avatar.leftEyeLoaded = LookInHead(*avatar.head, *avatar.eyes->leftEye);
        avatar.rightEyeLoaded = LookInHead(*avatar.head, *avatar.eyes->rightEye);
    }
    RegisterGaze(*this, avatar, slot);
    slots.MarkFilled(Slot::At(slot));
    RunFrames(1);
    return avatar;
}

void GazeScene::TapToggle() {
    // Goes through the click handler rather than calling the switch, so the toggle's own listeners
    // do the work, as with a real tap.
    toggle.OnPointerClick({});
}

void GazeScene::SelectSlot(int slot) {
    slots.Select(Slot::At(slot));
}

void GazeScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrameSeconds);
}

}  // namespace kelvaro::testing
