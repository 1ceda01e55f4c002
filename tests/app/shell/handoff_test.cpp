// The hand-off (AvatarHandOff), the set-up (AvatarSetUp), the ring indicator and deletion, on real
// avatars written by the avatar tool.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/posing/pose_library.h"
#include "app/posing/pose_mixer.h"
#include "app/stage/avatar_placement.h"
#include "platform/engine/transform.h"
#include "platform/humanoid/animation_clip.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/animator_override_controller.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/vrm_meta.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/app/shell/shell_scene.h"

namespace kelvaro::testing {
namespace {

// A quaternion and its negation are the same rotation, hence the absolute value. For unit
// quaternions, 0.9999 allows a difference of about 1.6 degrees, since the angle is 2·acos(0.9999).
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

// The pose mixer and the pose library with bare controls: only what they do with a filed avatar matters here.
struct PosingParts {
    PoseMixer* mixer;
    PoseLibrary* posing;
};

template <class T>
T& AddElement(Scene& scene, const char* name) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<ui::RectTransform>();
    return object.AddComponent<T>();
}

PosingParts AddPosingParts(Scene& scene, ModelSlots& slots) {
    auto& mixSlider = AddElement<ui::Slider>(scene, "MixSlider");
    auto& play = AddElement<ui::Button>(scene, "PlayButton");
    auto& stop = AddElement<ui::Button>(scene, "StopButton");
    play.gameObject().SetActive(false);
    auto& mixer = scene.CreateObject("AnimationMixManager")
                      .AddComponent<PoseMixer>(
                          slots,
                          PoseMixer::Controls{mixSlider, AddElement<ui::Slider>(scene, "SpeedSlider"),
                                              AddElement<ui::RectTransform>(scene, "StartMarker"),
                                              AddElement<ui::RectTransform>(scene, "EndMarker"),
                                              play.gameObject(), stop.gameObject()},
                          1.0f);
    ButtonLanguage::Buttons labelled;
    for (Ref<ui::Button>& button : labelled) button = AddElement<ui::Button>(scene, "LabelledButton");
    auto& language = scene.CreateObject("ButtonLanguageManager").AddComponent<ButtonLanguage>(labelled);
    PoseLibrary::Controls controls;
    for (Ref<ui::Button>& button : controls.poseButtons) button = AddElement<ui::Button>(scene, "PoseButton");
    controls.randomButton = AddElement<ui::Button>(scene, "RandomButton");
    controls.catalogueButton = AddElement<ui::Button>(scene, "PoseCatalogButton");
    controls.leftPoseButton = AddElement<ui::Button>(scene, "LeftPoseButton");
    controls.rightPoseButton = AddElement<ui::Button>(scene, "RightPoseButton");
    controls.mixSlider = mixSlider;
    controls.menu = AddElement<ui::RectTransform>(scene, "PoseMenu").gameObject();
    controls.cameraControlArea = scene.CreateObject("CameraControlArea");
    PoseCategoryClips clips;
    clips[Index(PoseCategory::Standing1)] = {
        std::make_shared<const AnimationClip>(AnimationClip::FromPose("standing", {}))};
    auto& posing = scene.CreateObject("ChangeAnimationClip")
                       .AddComponent<PoseLibrary>(std::move(clips), std::move(controls),
                                                  PoseLibrary::Dependencies{slots, language, mixer, {}, {}});
    return {&mixer, &posing};
}

void ExpectOnlyRingShown(const ShellScene& shell, int shown) {
    for (int n = 0; n < kSlotCount; ++n) {
        EXPECT_EQ(shell.ringObjects[Slot::At(n)]->activeSelf(), n == shown) << "ring " << n;
    }
}

TEST(HandOff, FilesTheAvatarInTheCurrentSlotInOrder) {
    AvatarPlacement* placementPointer = nullptr;
    ShellScene shell({.addCollaborators = [&](ShellScene& under) {
        GameObject& stageObject = under.scene.CreateObject("ModelPlace");
        placementPointer = &stageObject.AddComponent<AvatarPlacement>(
            AvatarPlacement::Dependencies{*under.slots,
                                          under.input,
                                          under.events,
                                          stageObject,
                                          stageObject,
                                          &stageObject.AddComponent<ui::Text>(),
                                          {},
                                          {}});
        return ShellCollaborators{.placement = *placementPointer};
    }});
    AvatarPlacement& placement = *placementPointer;
    shell.slots->Select(Slot::At(2));
    GameObject& avatar = shell.BuildAvatar(VrmAvatarFile());

    // The click action of transformButton (step 9) sees what the steps before it did, and not the later ones.
    struct Seen {
        std::string name;
        bool underContainer, slotFlag, loadButtonInteractable, markerShown, inPlacementTable, ringShown;
        render::TexturePtr picture;
        std::string recordedName;
    };
    std::optional<Seen> atClick;
    shell.transformButton->onClick.AddPersistentListener([&] {
        atClick = Seen{avatar.name(),
                       avatar.parent() == shell.container,
                       shell.slots->IsFilled(Slot::At(2)),
                       shell.controls[Slot::At(2)].loadButton->interactable,
                       shell.controls[Slot::At(2)].marker->activeSelf(),
                       placement.AvatarIn(Slot::At(2)) == &avatar,
                       shell.ringObjects[Slot::At(2)]->activeSelf(),
                       shell.controls[Slot::At(2)].picture->texture,
                       shell.handOff->record(Slot::At(2)).characterName};
    });
    shell.handOff->SetSource(AvatarSource::File);
    shell.handOff->OnModelLoaded(std::nullopt, avatar);

    ASSERT_TRUE(atClick.has_value());
    EXPECT_EQ(atClick->name, "VRoid2");
    EXPECT_TRUE(atClick->underContainer);
    EXPECT_TRUE(atClick->slotFlag);
    EXPECT_FALSE(atClick->loadButtonInteractable);
    EXPECT_TRUE(atClick->markerShown);
    EXPECT_TRUE(atClick->inPlacementTable);
    EXPECT_FALSE(atClick->ringShown);
    EXPECT_EQ(atClick->picture, shell.earlierPicture);
    EXPECT_EQ(atClick->recordedName, "");

    EXPECT_EQ(shell.scene.Find("VRoid2"), &avatar);
    ExpectOnlyRingShown(shell, 2);
    EXPECT_EQ(shell.handOff->record(Slot::At(2)).characterName, "Hub character");
    const Animator* animator = avatar.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->runtimeAnimatorController(), shell.setUp->controller(Slot::At(2)));
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_EQ(shell.setUp->last().animator.Get(), animator);
    // The other slots and the current slot number are as they were.
    EXPECT_EQ(shell.slots->current().number(), 2);
    for (int n : {0, 1, 3, 4}) {
        EXPECT_FALSE(shell.slots->IsFilled(Slot::At(n))) << n;
        EXPECT_TRUE(shell.controls[Slot::At(n)].loadButton->interactable) << n;
        EXPECT_FALSE(placement.AvatarIn(Slot::At(n))) << n;
    }
}

TEST(HandOff, RegistersTheAvatarWithThePosingComponentAndThePoseMixer) {
    PosingParts parts{};
    ShellScene shell({.addCollaborators = [&](ShellScene& under) {
        parts = AddPosingParts(under.scene, *under.slots);
        return ShellCollaborators{.posing = *parts.posing, .mixer = *parts.mixer};
    }});
    PoseMixer& mixer = *parts.mixer;
    PoseLibrary& posing = *parts.posing;
    shell.slots->Select(Slot::At(1));

    const Ref<GameObject> avatar = shell.ImportAvatar(VrmAvatarFile());

    ASSERT_TRUE(avatar);
    Animator* animator = avatar->GetComponent<Animator>();
    EXPECT_EQ(posing.avatarOf(Slot::At(1)).Get(), animator);
    EXPECT_EQ(mixer.mixOf(Slot::At(1)).animator.Get(), animator);
    // The posing component wraps the slot's controller asset for this avatar.
    const auto* wrapper =
        dynamic_cast<const AnimatorOverrideController*>(animator->runtimeAnimatorController().get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->wrapped(), shell.setUp->controller(Slot::At(1)));
    EXPECT_TRUE(shell.scene.Find("PlayButton")->activeSelf())
        << "the play/stop button follows the current slot";
}

TEST(HandOff, KeepsWorldPlacementThenTurnsTheAvatarAroundItsOwnVerticalAxis) {
    ShellScene shell;
    shell.container->transform().SetPosition({1.0f, 0.0f, 2.0f});
    shell.container->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    GameObject& avatar = shell.BuildAvatar(VrmAvatarFile());
    avatar.transform().SetPosition({0.5f, 0.0f, -1.0f});
    avatar.transform().SetEulerAngles({0.0f, 10.0f, 0.0f});

    shell.handOff->OnModelLoaded(std::nullopt, avatar);

    const glm::vec3 position = avatar.transform().position();
    EXPECT_NEAR(position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(position.z, -1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(avatar.transform().rotation(), EulerToQuat({0.0f, 190.0f, 0.0f})));
}

// The possible outcomes for the slot's picture. NoTexture means the picture was set to null, while
// Earlier means it was not touched, so the two must stay separate.
enum class Picture { Thumbnail, NoTexture, Earlier, HubPortrait };

struct PictureCase {
    const char* name;
    const char* fileName;
    avatar::AvatarOptions options;
    bool fromFile;     // else a Hub download
    bool withoutMeta;  // the avatar root carries no VRM meta
    Picture expected;
};

class SlotPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(SlotPicture, FollowsTheLoaderAndTheMeta) {
    const PictureCase& c = GetParam();
    ShellScene shell;
    GameObject& avatar = shell.BuildAvatar(AvatarFile(c.fileName, c.options));
    auto* meta = avatar.GetComponent<vrm::VrmMeta>();
    ASSERT_NE(meta, nullptr);
    const render::TexturePtr thumbnail = meta->thumbnail;
    if (c.withoutMeta) shell.scene.Destroy(*meta);
    shell.handOff->SetSource(c.fromFile ? AvatarSource::File : AvatarSource::HubDownload);

    shell.handOff->OnModelLoaded(std::nullopt, avatar);

    const render::TexturePtr& picture = shell.controls[Slot()].picture->texture;
    switch (c.expected) {
        case Picture::Thumbnail:
            ASSERT_NE(thumbnail, nullptr);
            EXPECT_EQ(picture, thumbnail);
            break;
        case Picture::NoTexture:
            EXPECT_EQ(picture, nullptr);
            break;
        case Picture::Earlier:
            EXPECT_EQ(picture, shell.earlierPicture);
            break;
        case Picture::HubPortrait:
            EXPECT_EQ(picture, shell.portraitTexture);
            break;
    }
    // The slot's records are what the Hub screens show, whichever loader it was.
    const SlotRecord& record = shell.handOff->record(Slot());
    EXPECT_EQ(record.portrait, shell.portraitTexture);
    EXPECT_EQ(record.characterName, "Hub character");
    EXPECT_EQ(record.publisherName, "Hub publisher");
}

// The first two cases differ only in the thumbnail: a meta without one clears the picture. The
// third removes the meta itself, and the earlier picture stays. The last has both meta and
// thumbnail but comes from the Hub loader, so the portrait wins.
INSTANTIATE_TEST_SUITE_P(
    HandOff, SlotPicture,
    ::testing::Values(PictureCase{"VrmFileWithThumbnail", "avatar.vrm", {}, true, false, Picture::Thumbnail},
                      PictureCase{"VrmFileWithoutThumbnail", "no-thumbnail.vrm",
                                  OptionsWith(&avatar::AvatarOptions::noThumbnail), true, false,
                                  Picture::NoTexture},
                      PictureCase{"FileWithoutVrmMeta", "avatar.vrm", {}, true, true, Picture::Earlier},
                      PictureCase{"HubDownload", "avatar.vrm", {}, false, false, Picture::HubPortrait}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    bool plainGltf;  // else a VRM avatar
    // When false, the test clears the controller of slot 0, the slot the avatar would go to.
    bool slotHasController;
};

class RefusedHandOff : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedHandOff, LeavesTheSlotEmpty) {
    const RefusalCase& c = GetParam();
    ShellSceneOptions options;
    if (!c.slotHasController) options.slotWithoutController = Slot();
    ShellScene shell(options);
    int clicks = 0;
    shell.transformButton->onClick.AddPersistentListener([&] { ++clicks; });

    const Ref<GameObject> avatar = shell.ImportAvatar(c.plainGltf ? PlainAvatarFile() : VrmAvatarFile());

    EXPECT_FALSE(avatar) << "a refused avatar is destroyed";
    EXPECT_EQ(shell.scene.Find("VRoid0"), nullptr);
    EXPECT_EQ(shell.container->childCount(), 0u);
    EXPECT_FALSE(shell.slots->IsFilled(Slot::At(0)));
    EXPECT_TRUE(shell.controls[Slot()].loadButton->interactable);
    EXPECT_FALSE(shell.controls[Slot()].marker->activeSelf());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shell.controls[Slot()].picture->texture, shell.earlierPicture);
    EXPECT_EQ(shell.handOff->record(Slot()).characterName, "");
    EXPECT_EQ(shell.handOff->record(Slot()).portrait, nullptr);
}

// Each case breaks one condition and keeps the other: a controller but no humanoid, then a
// humanoid but no controller. Either one alone must be enough to refuse.
INSTANTIATE_TEST_SUITE_P(HandOff, RefusedHandOff,
                         ::testing::Values(RefusalCase{"PlainGltfWithoutHumanoid", true, true},
                                           RefusalCase{"NoControllerForTheSlot", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Deletion, EmptiesTheCurrentSlotAndAReloadTakesTheSameName) {
    ShellScene shell;
    shell.slots->Select(Slot::At(1));
    const Ref<GameObject> neighbour = shell.ImportAvatar(VrmAvatarFile());
    shell.slots->Select(Slot::At(2));
    const Ref<GameObject> old = shell.ImportAvatar(VrmAvatarFile());
    ASSERT_TRUE(old);
    const Ref<Animator> oldAnimator = old->GetComponent<Animator>();

    shell.deletion->DeleteCurrentAvatar();

    EXPECT_FALSE(old);
    EXPECT_FALSE(oldAnimator) << "other tables' references to the avatar read empty";
    EXPECT_FALSE(shell.setUp->last().animator);
    EXPECT_EQ(shell.scene.Find("VRoid2"), nullptr);
    EXPECT_FALSE(shell.slots->IsFilled(Slot::At(2)));
    EXPECT_TRUE(shell.controls[Slot::At(2)].loadButton->interactable);
    EXPECT_FALSE(shell.controls[Slot::At(2)].marker->activeSelf());
    EXPECT_FALSE(shell.licenseButtonObjects[Slot::At(2)]->activeSelf());
    // The ring, the picture and the records stay; the neighbouring slot is untouched.
    ExpectOnlyRingShown(shell, 2);
    EXPECT_NE(shell.controls[Slot::At(2)].picture->texture, shell.earlierPicture);
    EXPECT_EQ(shell.handOff->record(Slot::At(2)).characterName, "Hub character");
    EXPECT_TRUE(neighbour);
    EXPECT_TRUE(shell.slots->IsFilled(Slot::At(1)));
    EXPECT_TRUE(shell.licenseButtonObjects[Slot::At(1)]->activeSelf());

    shell.RunFrames(1);
    const Ref<GameObject> reloaded = shell.ImportAvatar(VrmAvatarFile());
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(shell.scene.Find("VRoid2"), reloaded.Get());
    EXPECT_TRUE(shell.slots->IsFilled(Slot::At(2)));
}

TEST(Deletion, OfAnEmptySlotDestroysNothing) {
    ShellScene shell;
    const Ref<GameObject> avatar = shell.ImportAvatar(VrmAvatarFile());
    shell.slots->Select(Slot::At(4));
    // A scene without licence buttons.
    auto& deletion =
        shell.scene.CreateObject("DeletionWithoutLicenceButtons")
            .AddComponent<AvatarDeletion>(AvatarDeletion::Dependencies{shell.slots, shell.controls, {}});

    deletion.DeleteCurrentAvatar();

    EXPECT_TRUE(avatar);
    EXPECT_TRUE(shell.slots->IsFilled(Slot::At(0)));
    EXPECT_FALSE(shell.slots->IsFilled(Slot::At(4)));
    EXPECT_TRUE(shell.controls[Slot::At(4)].loadButton->interactable);
}

TEST(HandOff, DestroyAllAvatarsEmptiesTheContainerButNoSlotRecord) {
    ShellScene shell;
    const Ref<GameObject> first = shell.ImportAvatar(VrmAvatarFile());
    shell.slots->Select(Slot::At(3));
    const Ref<GameObject> second = shell.ImportAvatar(VrmAvatarFile());

    shell.handOff->DestroyAllAvatars();

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(shell.container->childCount(), 0u);
    EXPECT_TRUE(shell.slots->IsFilled(Slot::At(0)));
    EXPECT_TRUE(shell.slots->IsFilled(Slot::At(3)));
    EXPECT_TRUE(shell.controls[Slot::At(3)].marker->activeSelf());
}

TEST(SetUp, KeepsTheMeshesOfDirectChildrenAndHairsUpdatingOffscreen) {
    ShellScene shell;
    GameObject& avatar = shell.BuildAvatar(VrmAvatarFile());
    // A mesh deeper down is left as the loader made it.
    GameObject* hips = avatar.FindDescendant("J_Bip_C_Hips");
    ASSERT_NE(hips, nullptr);
    auto& deepMesh = shell.scene.CreateObject("Accessory", hips).AddComponent<render::SkinnedMeshRenderer>();
    const auto meshes = avatar.GetComponentsInChildren<render::SkinnedMeshRenderer>(true);
    for (render::SkinnedMeshRenderer* mesh : meshes) ASSERT_FALSE(mesh->updateWhenOffscreen);

    shell.setUp->SetUp(avatar, Slot());

    const GameObject* hairs = avatar.FindChild("Hairs");
    ASSERT_NE(hairs, nullptr);
    ASSERT_GT(hairs->childCount(), 0u);
    int updating = 0;
    for (render::SkinnedMeshRenderer* mesh : meshes) {
        const GameObject* parent = mesh->gameObject().parent();
        const bool nearTop = parent == &avatar || parent == hairs;
        EXPECT_EQ(mesh->updateWhenOffscreen, nearTop) << mesh->gameObject().name();
        updating += mesh->updateWhenOffscreen ? 1 : 0;
    }
    EXPECT_GE(updating, 3) << "face, body and at least one hair mesh";
    EXPECT_FALSE(deepMesh.updateWhenOffscreen);
}

}  // namespace
}  // namespace kelvaro::testing
