// Spring bones: hair falls under gravity, stays out of colliders, comes to rest exactly, goes back to rest
// on Reset, and moves the same whether the avatar simulates itself or a fast system batches it with others.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/vrm/fast_spring_bone_system.h"
#include "platform/vrm/vrm_spring_bone.h"
#include "tests/platform/vrm/import_helpers.h"
#include "tests/platform/vrm/test_model.h"

namespace kelvaro::vrm {
namespace {

using testing::AvatarOptions;

constexpr float kStep = 1.0f / 60.0f;

// Takes the whole route from options to scene objects: the model is serialized to GLB bytes and
// parsed back before it is imported, as a loaded file would be. Calling it again adds another
// avatar to the same scene.
LoadedAvatar Import(Scene& scene, const AvatarOptions& options) {
    LoadResult<ParsedModelPtr> parsed =
        ParseModelBytes(testing::MakeAvatar(options).Glb(), ModelFileKind::Vrm);
    testing::Imported imported = testing::ImportParsed(scene, parsed.value());
    EXPECT_TRUE(imported.avatar);
    return imported.avatar.value();
}

// Searches below this avatar's own root, because several avatars in one scene carry the same node
// names. The result is dereferenced unchecked, so the name has to be one that MakeAvatar creates.
GameObject& Hair(const LoadedAvatar& avatar, const char* name) {
    return *avatar.root()->FindDescendant(name);
}

glm::vec3 HairTip(const LoadedAvatar& avatar) {
    return Hair(avatar, "J_Sec_Hair3_01").transform().position();
}

void RunFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.RunFrame(kStep);
}

TEST(SpringBones, HairFallsUnderGravityAndKeepsItsLength) {
    Scene scene;
    const LoadedAvatar still = Import(scene, {.gravityPower = 0.0f});
    const LoadedAvatar falling = Import(scene, {.gravityPower = 2.0f});
    const glm::vec3 rest = HairTip(falling);
    const float length = glm::distance(rest, Hair(falling, "J_Sec_Hair2_01").transform().position());
    RunFrames(scene, 60);
    // Compares one avatar with the other's start, which works because both are imported at the
    // same place.
    EXPECT_NEAR(glm::distance(HairTip(still), rest), 0.0f, 1e-4f) << "stiffness alone holds the rest pose";
    EXPECT_LT(HairTip(falling).y, rest.y - 0.02f);
    EXPECT_NEAR(glm::distance(HairTip(falling), Hair(falling, "J_Sec_Hair2_01").transform().position()),
                length, 1e-4f);
}

TEST(SpringBones, ResetPutsTheHairBackAtRestInTheNewPose) {
    Scene scene;
    const LoadedAvatar avatar = Import(scene, {.gravityPower = 2.0f});
    GameObject& hair = Hair(avatar, "J_Sec_Hair1_01");
    const glm::quat rest = hair.transform().localRotation();
    RunFrames(scene, 30);
    // Guards the checks below: hair that had not left its rest rotation would pass them without
    // Reset doing anything.
    ASSERT_NE(hair.transform().localRotation(), rest);

    // A new pose: the head turns away; Reset, as posing does after applying it.
    GameObject& head = *avatar.root()->FindDescendant("J_Bip_C_Head");
    // Turns only the parent, so the hair's local rest rotation stays valid as the value to compare
    // with.
    head.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    avatar.root()->GetComponent<VrmSpringBone>()->Reset();
    EXPECT_EQ(hair.transform().localRotation(), rest) << "at once";
    scene.RunFrame(kStep);
    // The dot of two unit quaternions is the cosine of half the angle between them; this tolerance
    // allows about 0.16 degrees, and the 0.9999 below asks for more than about 1.6.
    EXPECT_NEAR(glm::dot(hair.transform().localRotation(), rest), 1.0f, 1e-6f)
        << "and the first step starts from rest";
    RunFrames(scene, 30);
    EXPECT_LT(glm::abs(glm::dot(hair.transform().localRotation(), rest)), 0.9999f)
        << "then the hair moves again";
}

// Every joint's place, to compare frames exactly.
std::vector<glm::vec3> JointPlaces(const LoadedAvatar& avatar) {
    std::vector<glm::vec3> places;
    std::vector<const GameObject*> open = {avatar.root()};
    while (!open.empty()) {
        const GameObject* object = open.back();
        open.pop_back();
        places.push_back(object->transform().position());
        for (size_t i = 0; i < object->childCount(); ++i) open.push_back(&object->child(i));
    }
    return places;
}

TEST(SpringBones, StillHairComesToRestExactlyAndMovesAgainWithTheHead) {
    // The built-in avatar: many chains of several stiffnesses, drags and colliders.
    Scene scene;
    testing::Imported imported = testing::ImportFile(scene, KELVARO_SOURCE_DIR "/assets/avatars/builtin.vrm");
    ASSERT_TRUE(imported.avatar) << imported.avatar.error().message;
    const LoadedAvatar& avatar = imported.avatar.value();
    // Uneven steps, as a window's frames come when some are drawn and others not.
    const auto runUneven = [&](int frames) {
        for (int i = 0; i < frames; ++i) scene.RunFrame(i % 3 == 0 ? 0.1f : kStep);
    };
    runUneven(600);
    const std::vector<glm::vec3> settled = JointPlaces(avatar);
    runUneven(30);
    EXPECT_EQ(JointPlaces(avatar), settled) << "not a rounding error of movement left";

    avatar.root()->FindDescendant("J_Bip_C_Head")->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    scene.RunFrame(kStep);
    const std::vector<glm::vec3> swinging = JointPlaces(avatar);
    scene.RunFrame(kStep);
    EXPECT_NE(JointPlaces(avatar), swinging) << "a moved head sets the hair swinging again";
}

// Hair1 is left out because turning a joint does not move its own position; only the joints below
// it swing. The center is worked out from the head, so it can also be measured on an avatar whose
// hair ignores the collider.
float ClosestToCollider(const LoadedAvatar& avatar) {
    // The head collider, radius 0.04.
    const glm::vec3 center =
        avatar.root()->FindDescendant("J_Bip_C_Head")->transform().TransformPoint({0, -0.054f, 0.141f});
    float closest = 1e9f;
    for (const char* name : {"J_Sec_Hair2_01", "J_Sec_Hair3_01"}) {
        closest = std::min(closest, glm::distance(Hair(avatar, name).transform().position(), center));
    }
    return closest;
}

TEST(SpringBones, CollidersKeepTheHairOut) {
    Scene scene;
    const LoadedAvatar free = Import(scene, {.gravityPower = 1.0f, .headCollider = false});
    const LoadedAvatar held = Import(scene, {.gravityPower = 1.0f, .headCollider = true});
    RunFrames(scene, 180);
    const float reach = 0.04f + 0.02f;  // the sphere's radius plus the hair's hit radius
    EXPECT_LT(ClosestToCollider(free), reach - 0.005f)
        << "without the collider the hair hangs through the sphere";
    EXPECT_GE(ClosestToCollider(held), reach - 1e-3f);
}

TEST(SpringBones, FastSystemMovesAvatarsLikeTheirOwnSimulation) {
    for (const size_t threadsFrom : {size_t(1024), size_t(0)}) {
        JobPool jobs;
        Scene scene;
        auto& system = scene.CreateObject("Springs").AddComponent<FastSpringBoneSystem>(jobs);
        system.minJointsForThreads = threadsFrom;
        const LoadedAvatar own = Import(scene, {.gravityPower = 2.0f, .headCollider = true});
        std::vector<LoadedAvatar> batched;
        for (int i = 0; i < 3; ++i) {
            batched.push_back(Import(scene, {.gravityPower = 2.0f, .headCollider = true}));
            ASSERT_TRUE(batched.back().ReplaceSpringBonesWithFastSystem(system));
        }
        EXPECT_EQ(system.memberCount(), 3u);
        const glm::vec3 rest = HairTip(own);
        RunFrames(scene, 45);
        ASSERT_GT(glm::distance(HairTip(own), rest), 0.02f);
        for (const LoadedAvatar& avatar : batched) {
            EXPECT_NEAR(glm::distance(HairTip(avatar), HairTip(own)), 0.0f, 1e-5f)
                << "threads from " << threadsFrom;
        }

        // A destroyed avatar drops out; when the system goes, its members simulate themselves again.
        scene.Destroy(*batched[0].root());
        RunFrames(scene, 1);
        EXPECT_EQ(system.memberCount(), 2u);
        scene.Destroy(system.gameObject());
        for (const LoadedAvatar* avatar : std::vector<const LoadedAvatar*>{&own, &batched[1]})
            avatar->root()->GetComponent<VrmSpringBone>()->Reset();
        RunFrames(scene, 1);
        const glm::vec3 reset = HairTip(batched[1]);
        RunFrames(scene, 10);
        EXPECT_GT(glm::distance(HairTip(batched[1]), reset), 0.01f) << "threads from " << threadsFrom;
        EXPECT_NEAR(glm::distance(HairTip(batched[1]), HairTip(own)), 0.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace kelvaro::vrm
