// The interface's texts in its two languages: one table per language (english_texts.cpp,
// japanese_texts.cpp), both indexed by InterfaceText. The interface is built with the English texts; the
// translation components (translations.h) and the language manager (button_language.h) put the Japanese
// ones in place on a Japanese device.
//
// Texts that read the same in both languages (symbols such as "▶" and "×2", the muscle captions, "Hand",
// the Hub's own screens, which keep their own table) are not here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/engine/language.h"

namespace kelvaro {

enum class InterfaceText {
    // The pose menu's categories, in PoseCategory order, then the original category.
    CategoryStanding1,
    CategoryStanding2,
    CategoryStanding3,
    CategoryCrouching,
    CategoryStandingKnee,
    CategorySit,
    CategoryChair,
    CategoryFalldown,
    CategorySleepy,
    CategoryGymnastic,
    CategoryRest,
    CategoryGround,
    CategoryTreadOn,
    CategoryApologize,
    CategoryGrab,
    CategoryJump,
    CategoryFly,
    CategoryOriginal,
    // The pose menu and the mix bar.
    RandomPose,
    PoseCatalog,
    LeftPose,
    RightPose,
    RangeStart,
    RangeEnd,
    Speed,
    // The slot bar and the file import.
    LoadSlot,
    DeleteAvatar,
    LoadingAvatar,
    EmptyPath,
    FileMissing,
    ConversionError,
    NotHumanoid,
    GltfNotHumanoid,
    // The placement panel.
    PlacementButton,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    MoveBack,
    MoveFront,
    ResetHeight,
    ResetPosition,
    ResetScale,
    PinchSize,
    Turn,
    Tilt,
    Roll,
    FaceFront,
    // The stage's own controls and notes.
    CameraReset,
    FloorScan,
    HideFloor,
    ShowFloor,
    ArUnavailable,
    ArStartInformation,
    // The face panel.
    FaceButton,
    AutoBlink,
    LookAtMe,
    Breathing,
    PresetJoy,
    PresetAngry,
    PresetSorrow,
    PresetFun,
    PresetSurprised,
    PresetNeutral,
    ShapeA,
    ShapeI,
    ShapeU,
    ShapeE,
    ShapeO,
    ShapeBlink,
    ShapeBlinkLeft,
    ShapeBlinkRight,
    ShapeAngry,
    ShapeFun,
    ShapeJoy,
    ShapeSorrow,
    ShapeSurprised,
    ShapeBlush,
    ShapeBlushX,
    ShapeBlushY,
    ShapeBlushSize,
    ShapeEyesX,
    ShapeEyesY,
    // The looks panel and the capture.
    LooksButton,
    PhotoButton,
    HideButton,
    BackgroundTab,
    EffectsTab,
    LightTab,
    OptionsTab,
    Red,
    Green,
    Blue,
    Alpha,
    SaveColour,
    TransparencyNote,
    Bloom,
    Vignette,
    DepthOfField,
    ColourGrading,
    Looks,
    SoftLooks,
    GradingWarm,
    GradingCool,
    GradingSepia,
    GradingMono,
    GradingFilm,
    ShadowStrength,
    LightHeight,
    LightTurn,
    Outline,
    OutlineAuto,
    OutlineOff,
    OptionNoStatement,
    OptionNoHashtag,
    OptionTransparentStart,
    OptionLogo,
    OptionViewerStart,
    PictureSize,
    AlphaValue,
    Share,
    // The pose editor and the store of original poses.
    EditStart,
    EditEnd,
    Undo,
    Redo,
    Mirror,
    SavePose,
    CancelEdit,
    CopyPose,
    PastePose,
    PoseSaveTitle,
    PoseSaveQuestion,
    Yes,
    No,
    ExportPose,
    ExportStoredPose,
    ImportPose,
    ArPoseNote,
    ViewerPoseNote,
    // The licence panel, the rating request and the notices.
    LicenceButton,
    LicenceCharacter,
    LicencePublisher,
    LicenceProfile,
    LicenceHomePage,
    CloseLicence,
    UnknownName,
    // The licence panel's terms: each caption carries its separator, and a value follows it.
    LicenceAvatarUse,
    LicenceCommercialUse,
    LicenceCredit,
    LicenceRedistribution,
    LicenceModification,
    LicenceName,
    LicenceUrl,
    AvatarUseAuthorOnly,
    AvatarUseLicensedPersons,
    AvatarUseEveryone,
    CommercialNonProfit,
    CommercialProfit,
    CommercialCorporation,
    CreditRequired,
    CreditUnnecessary,
    LicenceAllowed,
    LicenceNotAllowed,
    ModificationAndRedistribution,
    LicenceRedistributionProhibited,
    LicenceOther,
    NoLicenceTerms,
    LicencePage,
    ReviewTitle,
    ReviewQuestion,
    ReviewLater,
    ReviewRate,
    PoseCopied,
    PoseButtonsHint,
};

inline constexpr size_t kInterfaceTextCount = static_cast<size_t>(InterfaceText::PoseButtonsHint) + 1;

constexpr size_t Index(InterfaceText text) {
    return static_cast<size_t>(text);
}

// One row of a language's table.
struct TextEntry {
    InterfaceText id;
    std::string_view text;
};

using TextTable = std::array<std::string_view, kInterfaceTextCount>;

// Orders a language's rows by id. A table that repeats an id (and so, with one row per text, misses
// another) or leaves a text empty does not compile.
consteval TextTable MakeTextTable(const std::array<TextEntry, kInterfaceTextCount>& rows) {
    TextTable table{};
    for (const TextEntry& row : rows) {
        if (!table[Index(row.id)].empty()) throw "a text is given twice";
        if (row.text.empty()) throw "a text is empty";
        table[Index(row.id)] = row.text;
    }
    return table;
}

std::string_view EnglishText(InterfaceText text);
std::string_view JapaneseText(InterfaceText text);
// The Japanese text on a Japanese device, the English one on any other.
std::string_view TextIn(const DeviceLanguage& language, InterfaceText text);

}  // namespace kelvaro
