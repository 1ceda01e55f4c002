#include "app/panels/outreach_controls.h"

#include "app/panels/interface_kit.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/fade_group.h"

namespace kelvaro {

using namespace kit;

namespace {

struct Texts {
    const char* license;
    const char* characterCaption;
    const char* publisherCaption;
    const char* profile;
    const char* homePage;
    const char* close;
    const char* noName;
    const char* reviewTitle;
    const char* reviewText;
    const char* later;
    const char* rate;
    const char* poseCopied;
    const char* poseButtonsHint;
};

constexpr Texts kEnglish{
    "Licence",
    "Character",
    "Publisher",
    "Profile",
    "Home page",
    "Close",
    "Unknown",
    "Please rate us",
    "If you enjoy this app, please give it five stars.\nYour support speeds up its development.",
    "Later",
    "Rate 5 stars",
    "Pose copied",
    "Tap a slot to bring back Pose L and Pose R"};
constexpr Texts kJapanese{
    "ライセンス",
    "キャラクター",
    "投稿者",
    "プロフィール",
    "ホームページ",
    "閉じる",
    "不明",
    "評価お願いします",
    "少しでも良いと感じていただけたら星5評価をお願いします。\n応援いただけることで今後の開発が加速します。",
    "あとで",
    "星5評価する",
    "ポーズをコピーしました",
    "スロットをタップするとポーズ左右ボタンが戻ります"};

const Texts& TextsFor(const Scene& scene) {
    return scene.language().IsJapanese() ? kJapanese : kEnglish;
}

constexpr glm::vec2 kLicenseCardSize{760.0f, 860.0f};
constexpr glm::vec2 kPortraitSize{280.0f, 280.0f};
constexpr glm::vec2 kLineSize{680.0f, 56.0f};
constexpr glm::vec2 kCardButtonSize{300.0f, 84.0f};
constexpr glm::vec2 kReviewWindowSize{800.0f, 480.0f};
constexpr glm::vec2 kNoticeSize{520.0f, 72.0f};
constexpr glm::vec2 kHintSize{760.0f, 72.0f};
constexpr ButtonStyle kLicenseButtonStyle{kWhite, kAccent, 28.0f, 22.0f, kAccent, 2.0f, false};

// A one-line text at `top` in the card; names are shown as typed, never read as markup.
ui::Text& Line(Scene& scene, const std::string& name, GameObject& card, float top, float fontSize,
               Color ink) {
    GameObject& area = Element(scene, name + "Area", card, TopCentre(top, kLineSize));
    ui::Text& text = Label(scene, name, area, "", fontSize, ink);
    text.richText = false;
    return text;
}

void BuildPanel(Scene& scene, GameObject& canvas, const Texts& texts, LicenseControls& built) {
    ui::Button& backdrop = MakeButton(scene, "LicensePanelBackdrop", canvas, Centre({1.0f, 1.0f}), "",
                                      {Rgb(0x111827, 0.35f), kClear, 0.0f, 1.0f, kClear, 0.0f, false});
    Stretch(*backdrop.gameObject().GetComponent<ui::RectTransform>(), -400.0f);
    built.backdrop = backdrop;

    ui::Image& card = Panel(scene, "LicensePanel", canvas, Centre(kLicenseCardSize), kWhite, 36.0f, true);
    GameObject& panel = card.gameObject();
    built.panel = panel;
    ui::Image& frame = Panel(scene, "LicensePortraitFrame", panel, TopCentre(48.0f, kPortraitSize), kTrack,
                             kPortraitSize.x * 0.5f);
    frame.raycastTarget = false;
    GameObject& portraitObject = scene.CreateObject("LicensePortrait", &frame.gameObject());
    constexpr float kPortraitInset = 8.0f;
    Stretch(portraitObject.AddComponent<ui::RectTransform>(), kPortraitInset);
    portraitObject.AddComponent<ui::ShapeStyle>().cornerRadius = kPortraitSize.x * 0.5f - kPortraitInset;
    auto& portrait = portraitObject.AddComponent<ui::RawImage>();
    portrait.raycastTarget = false;
    built.portrait = portrait;

    Line(scene, "LicenseCharacterCaption", panel, 360.0f, 24.0f, kMutedInk).text = texts.characterCaption;
    built.characterName = Line(scene, "LicenseCharacterName", panel, 404.0f, 36.0f, kInk);
    Line(scene, "LicensePublisherCaption", panel, 490.0f, 24.0f, kMutedInk).text = texts.publisherCaption;
    built.publisherName = Line(scene, "LicensePublisherName", panel, 534.0f, 32.0f, kInk);

    constexpr float kLinkTop = 630.0f;
    const float linkOffset = kCardButtonSize.x * 0.5f + 12.0f;
    built.profileButton = MakeButton(scene, "LicenseProfileButton", panel,
                                     TopCentre(kLinkTop, kCardButtonSize, -linkOffset), texts.profile);
    built.homePageButton = MakeButton(scene, "LicenseHomePageButton", panel,
                                      TopCentre(kLinkTop, kCardButtonSize, linkOffset), texts.homePage);
    built.closeButton = MakeButton(scene, "LicenseCloseButton", panel, BottomCentre(36.0f, kCardButtonSize),
                                   texts.close, kAccentButton);
    built.noName = texts.noName;
    panel.SetActive(false);
    backdrop.gameObject().SetActive(false);
}

}  // namespace

PerSlot<Ref<ui::Button>> BuildLicenseButtons(Scene& scene, const PerSlot<SlotControls>& slots) {
    const Texts& texts = TextsFor(scene);
    PerSlot<Ref<ui::Button>> built;
    for (const Slot slot : Slot::All()) {
        ui::Button& button = MakeButton(scene, "LicenseButton" + std::to_string(slot.number()),
                                        slots[slot].loadButton->gameObject(), Centre({1.0f, 1.0f}),
                                        texts.license, kLicenseButtonStyle);
        Stretch(*button.gameObject().GetComponent<ui::RectTransform>());
        button.gameObject().SetActive(false);
        built[slot] = button;
    }
    return built;
}

LicenseControls BuildLicensePanel(Scene& scene, GameObject& canvas) {
    LicenseControls built;
    BuildPanel(scene, canvas, TextsFor(scene), built);
    return built;
}

ReviewWindow BuildReviewWindow(Scene& scene, GameObject& canvas) {
    const Texts& texts = TextsFor(scene);
    ui::Image& card =
        Panel(scene, "ReviewRequestWindow", canvas, Centre(kReviewWindowSize), kWhite, 32.0f, true);
    auto& modal = card.gameObject().AddComponent<ui::ModalWindow>();
    GameObject& titleArea =
        Element(scene, "ReviewRequestTitle", card.gameObject(), TopCentre(44.0f, {720.0f, 60.0f}));
    modal.titleText = Label(scene, "ReviewRequestTitleText", titleArea, "", 38.0f, kInk);
    GameObject& textArea =
        Element(scene, "ReviewRequestText", card.gameObject(), TopCentre(130.0f, {720.0f, 160.0f}));
    modal.descriptionText = Label(scene, "ReviewRequestDescription", textArea, "", 26.0f, kMutedInk);
    modal.title = texts.reviewTitle;
    modal.description = texts.reviewText;
    modal.Refresh();
    const float offset = kCardButtonSize.x * 0.5f + 20.0f;
    ReviewWindow built;
    built.window = modal;
    built.laterButton = MakeButton(scene, "RequestReviewCancelButton", card.gameObject(),
                                   BottomCentre(40.0f, kCardButtonSize, -offset), texts.later);
    built.rateButton = MakeButton(scene, "RequestReviewButton", card.gameObject(),
                                  BottomCentre(40.0f, kCardButtonSize, offset), texts.rate, kAccentButton);
    card.gameObject().SetActive(false);
    return built;
}

namespace {

// A dark pill with one line of white text that lets touches through; hidden, with a fade group.
GameObject& Notice(Scene& scene, const std::string& name, GameObject& canvas, const Placement& placement,
                   const char* text) {
    ui::Image& notice = Panel(scene, name, canvas, placement, kInk, 36.0f);
    notice.raycastTarget = false;
    ui::Text& label = Label(scene, name + "Label", notice.gameObject(), text, 28.0f, kWhite);
    label.raycastTarget = false;
    notice.gameObject().AddComponent<ui::FadeGroup>().blocksRaycasts = false;
    notice.gameObject().SetActive(false);
    return notice.gameObject();
}

}  // namespace

GameObject& BuildPoseCopiedNotice(Scene& scene, GameObject& canvas, float top) {
    return Notice(scene, "PoseCopiedNotice", canvas, TopCentre(top, kNoticeSize), TextsFor(scene).poseCopied);
}

GameObject& BuildPoseButtonsHint(Scene& scene, GameObject& canvas, float bottom) {
    return Notice(scene, "PoseButtonsHint", canvas, BottomCentre(bottom, kHintSize),
                  TextsFor(scene).poseButtonsHint);
}

}  // namespace kelvaro
