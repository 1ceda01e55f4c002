// The file import (AvatarFileImporter) through the scripted picker, on real files.
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/vrm_meta.h"
#include "tests/app/shell/avatar_files.h"
#include "tests/app/shell/shell_scene.h"

namespace kelvaro::testing {
namespace {

constexpr const char* kNoMessage = "";
constexpr const char* kGltfNotHumanoid =
    "This glTF model has no humanoid bones and cannot be posed. Load a VRM avatar (VRM 0.x or 1.0, a .vrm "
    "file as VRoid Studio exports it).";

// Runs the import as the user does: the import control, then the picker's answer.
void ImportThroughPicker(ShellScene& shell, std::optional<std::string> answer) {
    shell.picker.Script(std::move(answer));
    shell.importer->ChooseAndLoad();
    ASSERT_TRUE(shell.loadingPanel->activeSelf());
    ASSERT_TRUE(shell.RunUntilPanelHidden()) << "the loading panel is still shown";
}

TEST(Import, ShowsThePanelAndOpensThePickerAfterAShortDelay) {
    ShellScene shell;
    shell.importer->ChooseAndLoad();
    EXPECT_TRUE(shell.loadingPanel->activeSelf());

    shell.scene.RunFrame(0.005f);
    EXPECT_TRUE(shell.picker.requests().empty()) << "the panel is drawn before the picker opens";
    shell.scene.RunFrame(0.01f);
    ASSERT_EQ(shell.picker.requests().size(), 1u);
    EXPECT_EQ(shell.picker.requests()[0], (std::vector<std::string>{"vrm", "glb", "gltf", "zip"}));
}

struct ImportCase {
    const char* name;
    // A function and not a ready value, so that the test files are written when the case runs and
    // not while the tests are being registered.
    std::optional<std::string> (*answer)();
    const char* message;
    bool filled;
};

class ImportAnswer : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportAnswer, EndsWithItsMessageAndThePanelHidden) {
    const ImportCase& c = GetParam();
    ShellScene shell;
    const size_t rootsBefore = shell.scene.rootCount();
    ImportThroughPicker(shell, c.answer());

    EXPECT_EQ(shell.errorText->text, c.message);
    EXPECT_EQ(shell.slots->IsFilled(Slot::At(0)), c.filled);
    EXPECT_EQ(shell.scene.Find("VRoid0") != nullptr, c.filled);
    EXPECT_EQ(shell.container->childCount(), c.filled ? 1u : 0u);
    EXPECT_EQ(shell.controls[Slot()].loadButton->interactable, !c.filled);
    // A refused avatar does not linger at the top of the scene either.
    EXPECT_EQ(shell.scene.rootCount(), rootsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportAnswer,
    ::testing::Values(
        ImportCase{"Cancelled", [] { return std::optional<std::string>(); }, kNoMessage, false},
        ImportCase{"EmptyPath", [] { return std::optional<std::string>(""); }, "The path does not exist.",
                   false},
        ImportCase{"MissingFile", [] { return std::optional<std::string>(AvatarFolder() + "/missing.vrm"); },
                   "The file does not exist.", false},
        ImportCase{"TextNamedGlb",
                   [] { return std::optional<std::string>(TextFile("notes.glb", "not a model")); },
                   "Conversion error", false},
        ImportCase{"UnsupportedExtension",
                   [] { return std::optional<std::string>(TextFile("notes.txt", "not a model")); },
                   kNoMessage, false},
        ImportCase{"UpperCaseVrm",
                   [] { return std::optional<std::string>(CopyAs(VrmAvatarFile(), "UPPER.VRM")); },
                   kNoMessage, true},
        // Plain glTF parses and builds, but has no humanoid to pose.
        ImportCase{"ZipHoldingGltf", [] { return std::optional<std::string>(ZippedPlainAvatarFile()); },
                   kGltfNotHumanoid, false},
        // A ".vrm" that is not VRM falls back to plain glTF (so it is not a conversion error).
        ImportCase{"VrmThatIsPlainGltf",
                   [] { return std::optional<std::string>(CopyAs(PlainAvatarFile(), "plain.vrm")); },
                   kGltfNotHumanoid, false},
        // Only ".vrm" files are read as VRM 0.x.
        ImportCase{"VrmDataInGlb",
                   [] { return std::optional<std::string>(CopyAs(VrmAvatarFile(), "vrm-data.glb")); },
                   kGltfNotHumanoid, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Import, ASecondRequestWhileThePickerIsOpenIsDropped) {
    ShellScene shell;
    shell.importer->ChooseAndLoad();
    shell.RunFrames(2);
    shell.importer->ChooseAndLoad();
    shell.RunFrames(2);
    EXPECT_EQ(shell.picker.requests().size(), 1u);
    EXPECT_TRUE(shell.loadingPanel->activeSelf());

    shell.picker.Script(std::nullopt);
    shell.RunFrames(1);
    EXPECT_FALSE(shell.loadingPanel->activeSelf()) << "the open picker's answer ends the import";
}

TEST(Import, FinishesTheAvatarBeforeTheHandOff) {
    for (const bool fastSpringBone : {true, false}) {
        SCOPED_TRACE(fastSpringBone ? "fast spring bones" : "own spring bones");
        ShellScene shell({.importSettings = {.useFastSpringBones = fastSpringBone}});
        std::optional<bool> panelShownAtHandOff;
        shell.transformButton->onClick.AddPersistentListener(
            [&] { panelShownAtHandOff = shell.loadingPanel->activeSelf(); });
        // The import tells the hand-off the avatar comes from a file: the slot shows its thumbnail.
        shell.handOff->SetSource(AvatarSource::HubDownload);

        ImportThroughPicker(shell, VrmAvatarFile());

        GameObject* avatar = shell.scene.Find("VRoid0");
        ASSERT_NE(avatar, nullptr);
        ASSERT_TRUE(panelShownAtHandOff.has_value());
        EXPECT_FALSE(*panelShownAtHandOff);
        const auto meshes = avatar->GetComponentsInChildren<render::SkinnedMeshRenderer>(true);
        ASSERT_FALSE(meshes.empty());
        for (const render::SkinnedMeshRenderer* mesh : meshes) {
            EXPECT_TRUE(mesh->enabled()) << mesh->gameObject().name();
            EXPECT_TRUE(mesh->updateWhenOffscreen) << mesh->gameObject().name();
        }
        EXPECT_EQ(shell.springs->memberCount(), fastSpringBone ? 1u : 0u);
        const auto* meta = avatar->GetComponent<vrm::VrmMeta>();
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(shell.controls[Slot()].picture->texture, meta->thumbnail);
        EXPECT_EQ(shell.errorText->text, "");
    }
}

TEST(Import, ALoadSpreadOverFramesFilesIntoTheSlotCurrentWhenItCompletes) {
    ShellScene shell({.importSettings = {.buildOverFrames = true}});
    shell.picker.Script(VrmAvatarFile());
    shell.importer->ChooseAndLoad();
    for (int i = 0; i < 10 && shell.picker.requests().empty(); ++i) shell.RunFrames(1);
    ASSERT_EQ(shell.picker.requests().size(), 1u);
    shell.RunFrames(2);  // the picker has answered and the load is under way
    ASSERT_TRUE(shell.loadingPanel->activeSelf()) << "the load should take several frames";
    EXPECT_EQ(shell.container->childCount(), 0u);

    shell.slots->Select(Slot::At(3));
    ASSERT_TRUE(shell.RunUntilPanelHidden());

    EXPECT_NE(shell.scene.Find("VRoid3"), nullptr);
    EXPECT_TRUE(shell.slots->IsFilled(Slot::At(3)));
    EXPECT_FALSE(shell.slots->IsFilled(Slot::At(0)));
    EXPECT_EQ(shell.container->childCount(), 1u);
}

TEST(Import, FramesGoOnWhileTheFileIsParsed) {
    ShellScene shell;
    // Every worker is held, so the parse waits on the pool while frames run.
    std::promise<void> release;
    const std::shared_future<void> gate = release.get_future().share();
    std::vector<Job<void>> holds;
    for (unsigned i = 0; i < shell.jobs.workerCount(); ++i)
        holds.push_back(shell.jobs.Submit([gate] { gate.wait(); }));

    shell.picker.Script(VrmAvatarFile());
    shell.importer->ChooseAndLoad();
    for (int i = 0; i < 10 && shell.picker.requests().empty(); ++i) shell.RunFrames(1);
    shell.RunFrames(5);
    EXPECT_EQ(shell.picker.requests().size(), 1u);
    EXPECT_FALSE(shell.picker.IsPickerOpen()) << "the picker has answered";
    EXPECT_TRUE(shell.loadingPanel->activeSelf());
    EXPECT_EQ(shell.container->childCount(), 0u);
    shell.slots->Select(Slot::At(2));
    release.set_value();

    ASSERT_TRUE(shell.RunUntilPanelHidden());
    EXPECT_NE(shell.scene.Find("VRoid2"), nullptr) << "filed in the slot current when the load completed";
    EXPECT_EQ(shell.errorText->text, "");
}

// The error text says what went wrong for a few seconds, and goes as soon as an avatar is loaded.
TEST(Import, AnErrorMessageClearsAfterAFewSecondsOrASuccessfulLoad) {
    ShellScene shell;
    ImportThroughPicker(shell, std::string());
    ASSERT_EQ(shell.errorText->text, "The path does not exist.");
    const int framesBeforeItGoes = static_cast<int>(kErrorShownSeconds / kFrameSeconds) - 2;
    shell.RunFrames(framesBeforeItGoes);
    EXPECT_EQ(shell.errorText->text, "The path does not exist.");
    shell.RunFrames(4);
    EXPECT_EQ(shell.errorText->text, "");

    // A later error replaces the message and is shown for its own few seconds.
    ImportThroughPicker(shell, std::string("/no/such/avatar.vrm"));
    ASSERT_EQ(shell.errorText->text, "The file does not exist.");
    shell.RunFrames(framesBeforeItGoes / 2);
    ImportThroughPicker(shell, std::string());
    shell.RunFrames(framesBeforeItGoes / 2 + 10);
    EXPECT_EQ(shell.errorText->text, "The path does not exist.");
    ImportThroughPicker(shell, VrmAvatarFile());
    EXPECT_EQ(shell.errorText->text, "");
}

// On a Japanese device the messages are Japanese.
TEST(Import, MessagesFollowTheDeviceLanguage) {
    ShellScene shell;
    shell.scene.SetLanguage(DeviceLanguage{"ja"});
    ImportThroughPicker(shell, std::string("/no/such/avatar.vrm"));
    EXPECT_EQ(shell.errorText->text, "ファイルがありません。");
}

}  // namespace
}  // namespace kelvaro::testing
