// The preset-pose and original-pose interfaces, their note, and each slot's remembered mode.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/posing/posing_scene.h"

namespace kelvaro {
namespace {

using testing::PosingScene;

// Keeps the order of the pieces, so the result can be compared position by position with an
// expected pattern. The pointers are dereferenced unchecked and must not be null.
std::vector<bool> Shown(const std::vector<GameObject*>& pieces) {
    std::vector<bool> shown;
    for (const GameObject* piece : pieces) shown.push_back(piece->activeSelf());
    return shown;
}

struct NoteCase {
    const char* language;
    bool arMode;
    const char* note;
    float fontSize;
    std::vector<bool> originalPiecesShown;
};

class OriginalPoseInterfaceTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(OriginalPoseInterfaceTest, ShowsTheNoteAndPiecesOfTheStagesMode) {
    const NoteCase& c = GetParam();
    PosingScene posing(c.language);
    posing.arMode = c.arMode;
    posing.RunFrames(1);
    posing.posing->ShowOriginalInterface();

    EXPECT_EQ(posing.note->text, c.note);
    EXPECT_EQ(posing.note->fontSize, c.fontSize);
    EXPECT_EQ(Shown(posing.originalPieces), c.originalPiecesShown);
    EXPECT_EQ(Shown(posing.presetPieces), std::vector<bool>(2, false));
    EXPECT_TRUE(posing.posing->showsOriginalInterface(Slot()));
}

const std::vector<bool> kAllPieces(5, true);
// Positions follow originalPieces: in AR mode the third and fourth pieces stay visible and the
// other three are hidden.
const std::vector<bool> kARPieces{false, false, true, true, false};

// Font size follows the language, 13 for Japanese and 11 otherwise, while the pieces follow the
// mode. German stands for a language without its own text and gets the English note.
INSTANTIATE_TEST_SUITE_P(
    LanguagesAndModes, OriginalPoseInterfaceTest,
    ::testing::Values(
        NoteCase{"ja", true, "Note \nポーズ編集は 3D Viewer モードにて可能です。", 13.0f, kARPieces},
        NoteCase{"en", true, "Note \nPose editing is possible in 3D viewer mode.", 11.0f, kARPieces},
        NoteCase{"ja", false, "Note \n角度不一致が発生するため\n回転調整無し状態でのポーズ編集開始を推奨",
                 13.0f, kAllPieces},
        NoteCase{
            "de", false,
            "Note \nIt is recommended to start pose editing \nwithout rotation adjustment because \nangle "
            "mismatch will occur.",
            11.0f, kAllPieces}));

TEST(PresetPoseInterfaceTest, ShowsThePresetPiecesAndThePlayStopButtonOfTheSlot) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.posing->ShowOriginalInterface();
    posing.mixer->Play();
    posing.posing->ShowPresetInterface();
    EXPECT_EQ(Shown(posing.presetPieces), std::vector<bool>(2, true));
    EXPECT_EQ(Shown(posing.originalPieces), std::vector<bool>(5, false));
    EXPECT_TRUE(posing.stopButton->gameObject().activeSelf());
    EXPECT_FALSE(posing.playButton->gameObject().activeSelf());
    EXPECT_FALSE(posing.posing->showsOriginalInterface(Slot()));
}

TEST(PresetPoseInterfaceTest, ChoosingASlotGivesItsModeBack) {
    PosingScene posing;
    posing.RunFrames(1);
    posing.slots->Select(Slot::At(1));
    posing.posing->ShowOriginalInterface();
    posing.slots->Select(Slot::At(2));
    posing.posing->ShowPresetInterface();

    posing.slots->Select(Slot::At(1));
    EXPECT_EQ(Shown(posing.originalPieces), std::vector<bool>(5, true));
    posing.slots->Select(Slot::At(2));
    EXPECT_EQ(Shown(posing.presetPieces), std::vector<bool>(2, true));
    EXPECT_EQ(Shown(posing.originalPieces), std::vector<bool>(5, false));
    EXPECT_TRUE(posing.posing->showsOriginalInterface(Slot::At(1)));
}

}  // namespace
}  // namespace kelvaro
