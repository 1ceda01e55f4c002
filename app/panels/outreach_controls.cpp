#include "app/panels/outreach_controls.h"

#include "app/panels/interface_kit.h"
#include "platform/ui/draw/shape_style.h"
#include "platform/ui/draw/text_format.h"
#include "platform/ui/fade_group.h"

namespace kelvaro {

using namespace kit;

namespace {

// A text in the device's language.
std::string TextFor(const Scene& scene, InterfaceText text) {
    return std::string(TextIn(scene.language(), text));
}

// The licence card ends above the hint over the mix bar, which may still be fading when it opens.
constexpr glm::vec2 kLicenseCardSize{760.0f, 940.0f};
constexpr glm::vec2 kPortraitSize{200.0f, 200.0f};
constexpr glm::vec2 kLineSize{680.0f, 56.0f};
constexpr glm::vec2 kTermsSize{680.0f, 228.0f};
constexpr glm::vec2 kCardButtonSize{300.0f, 84.0f};
constexpr glm::vec2 kLinkButtonSize{228.0f, 84.0f};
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

void BuildPanel(Scene& scene, GameObject& canvas, LicenseControls& built) {
    ui::Button& backdrop = MakeButton(scene, "LicensePanelBackdrop", canvas, Centre({1.0f, 1.0f}), "",
                                      {Rgb(0x111827, 0.35f), kClear, 0.0f, 1.0f, kClear, 0.0f, false});
    Stretch(*backdrop.gameObject().GetComponent<ui::RectTransform>(), -400.0f);
    built.backdrop = backdrop;

    ui::Image& card = Panel(scene, "LicensePanel", canvas, Centre(kLicenseCardSize), kWhite, 36.0f, true);
    GameObject& panel = card.gameObject();
    built.panel = panel;
    ui::Image& frame = Panel(scene, "LicensePortraitFrame", panel, TopCentre(32.0f, kPortraitSize), kTrack,
                             kPortraitSize.x * 0.5f);
    frame.raycastTarget = false;
    GameObject& portraitObject = scene.CreateObject("LicensePortrait", &frame.gameObject());
    constexpr float kPortraitInset = 8.0f;
    Stretch(portraitObject.AddComponent<ui::RectTransform>(), kPortraitInset);
    portraitObject.AddComponent<ui::ShapeStyle>().cornerRadius = kPortraitSize.x * 0.5f - kPortraitInset;
    auto& portrait = portraitObject.AddComponent<ui::RawImage>();
    portrait.raycastTarget = false;
    built.portrait = portrait;

    Line(scene, "LicenseCharacterCaption", panel, 244.0f, 24.0f, kMutedInk).text =
        TextFor(scene, InterfaceText::LicenceCharacter);
    built.characterName = Line(scene, "LicenseCharacterName", panel, 282.0f, 36.0f, kInk);
    Line(scene, "LicensePublisherCaption", panel, 336.0f, 24.0f, kMutedInk).text =
        TextFor(scene, InterfaceText::LicencePublisher);
    built.publisherName = Line(scene, "LicensePublisherName", panel, 374.0f, 32.0f, kInk);

    // Up to six lines of terms, read from the avatar's file: shown as typed, never read as markup.
    GameObject& termsArea = Element(scene, "LicenseTermsArea", panel, TopCentre(440.0f, kTermsSize));
    ui::Text& terms =
        Label(scene, "LicenseTerms", termsArea, "", 24.0f, kInk, text::HorizontalAlignment::Left);
    terms.richText = false;
    auto& termsFormat = *terms.gameObject().GetComponent<ui::TextFormat>();
    termsFormat.vertical = text::VerticalAlignment::Top;
    termsFormat.lineSpacing = 2.0f;
    built.terms = terms;

    // One row of links: the creator's profile, the licence page, the creator's home page; each is shown
    // only when it has an address.
    constexpr float kLinkTop = 684.0f;
    const float linkOffset = kLinkButtonSize.x + 12.0f;
    built.profileButton =
        MakeButton(scene, "LicenseProfileButton", panel, TopCentre(kLinkTop, kLinkButtonSize, -linkOffset),
                   TextFor(scene, InterfaceText::LicenceProfile));
    built.pageButton = MakeButton(scene, "LicensePageButton", panel, TopCentre(kLinkTop, kLinkButtonSize),
                                  TextFor(scene, InterfaceText::LicencePage));
    built.homePageButton =
        MakeButton(scene, "LicenseHomePageButton", panel, TopCentre(kLinkTop, kLinkButtonSize, linkOffset),
                   TextFor(scene, InterfaceText::LicenceHomePage));
    built.closeButton = MakeButton(scene, "LicenseCloseButton", panel, BottomCentre(32.0f, kCardButtonSize),
                                   TextFor(scene, InterfaceText::CloseLicence), kAccentButton);
    built.noName = TextFor(scene, InterfaceText::UnknownName);
    panel.SetActive(false);
    backdrop.gameObject().SetActive(false);
}

}  // namespace

PerSlot<Ref<ui::Button>> BuildLicenseButtons(Scene& scene, const PerSlot<SlotControls>& slots) {
    PerSlot<Ref<ui::Button>> built;
    for (const Slot slot : Slot::All()) {
        ui::Button& button = MakeButton(scene, "LicenseButton" + std::to_string(slot.number()),
                                        slots[slot].loadButton->gameObject(), Centre({1.0f, 1.0f}),
                                        TextFor(scene, InterfaceText::LicenceButton), kLicenseButtonStyle);
        Stretch(*button.gameObject().GetComponent<ui::RectTransform>());
        button.gameObject().SetActive(false);
        built[slot] = button;
    }
    return built;
}

LicenseControls BuildLicensePanel(Scene& scene, GameObject& canvas) {
    LicenseControls built;
    BuildPanel(scene, canvas, built);
    return built;
}

ReviewWindow BuildReviewWindow(Scene& scene, GameObject& canvas) {
    ui::Image& card =
        Panel(scene, "ReviewRequestWindow", canvas, Centre(kReviewWindowSize), kWhite, 32.0f, true);
    auto& modal = card.gameObject().AddComponent<ui::ModalWindow>();
    GameObject& titleArea =
        Element(scene, "ReviewRequestTitle", card.gameObject(), TopCentre(44.0f, {720.0f, 60.0f}));
    modal.titleText = Label(scene, "ReviewRequestTitleText", titleArea, "", 38.0f, kInk);
    GameObject& textArea =
        Element(scene, "ReviewRequestText", card.gameObject(), TopCentre(130.0f, {720.0f, 160.0f}));
    modal.descriptionText = Label(scene, "ReviewRequestDescription", textArea, "", 26.0f, kMutedInk);
    modal.title = TextFor(scene, InterfaceText::ReviewTitle);
    modal.description = TextFor(scene, InterfaceText::ReviewQuestion);
    modal.Refresh();
    const float offset = kCardButtonSize.x * 0.5f + 20.0f;
    ReviewWindow built;
    built.window = modal;
    built.laterButton =
        MakeButton(scene, "RequestReviewCancelButton", card.gameObject(),
                   BottomCentre(40.0f, kCardButtonSize, -offset), TextFor(scene, InterfaceText::ReviewLater));
    built.rateButton = MakeButton(scene, "RequestReviewButton", card.gameObject(),
                                  BottomCentre(40.0f, kCardButtonSize, offset),
                                  TextFor(scene, InterfaceText::ReviewRate), kAccentButton);
    card.gameObject().SetActive(false);
    return built;
}

namespace {

// A dark pill with one line of white text that lets touches through; hidden, with a fade group.
GameObject& Notice(Scene& scene, const std::string& name, GameObject& canvas, const Placement& placement,
                   const std::string& text) {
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
    return Notice(scene, "PoseCopiedNotice", canvas, TopCentre(top, kNoticeSize),
                  TextFor(scene, InterfaceText::PoseCopied));
}

GameObject& BuildPoseButtonsHint(Scene& scene, GameObject& canvas, float bottom) {
    return Notice(scene, "PoseButtonsHint", canvas, BottomCentre(bottom, kHintSize),
                  TextFor(scene, InterfaceText::PoseButtonsHint));
}

}  // namespace kelvaro
