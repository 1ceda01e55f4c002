#include "app/scene/panel_behaviours.h"

#include <string>
#include <utility>

#include "app/outreach/review_request.h"
#include "app/panels/outreach_controls.h"
#include "app/shell/license_panel.h"
#include "app/ui/notice_tweens.h"
#include "app/ui/pose_button_auto_hide.h"
#include "app/ui/show_hide_switch.h"
#include "app/ui/tablet_layout.h"
#include "platform/engine/check.h"
#include "platform/engine/log.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/fade_group.h"

namespace kelvaro {
namespace {

template <class T, class... Args>
T& AddSingle(Scene& scene, const char* name, Args&&... args) {
    return scene.CreateObject(name).AddComponent<T>(std::forward<Args>(args)...);
}

void OnClick(const Ref<ui::Button>& button, Component& target, std::function<void()> call) {
    button->onClick.AddPersistentListener(std::move(call), &target);
}

ui::RectTransform& RectOf(const GameObject& object) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    KELVARO_CHECK(rect != nullptr, "an interface element has a RectTransform");
    return *rect;
}

// Opens links through the given opener (none: logs them) and reports each opened one as `link`.
struct LinkServices {
    WebAddressOpener open;
    UsageReporter report;

    LinkButton& Attach(GameObject& button, std::string link) const {
        WebAddressOpener opener = open;
        if (!opener) {
            opener = [](const std::string& address) {
                LogInfo("Web link: this run opens no browser: " + address);
                return false;
            };
        }
        return button.AddComponent<LinkButton>(
            std::move(opener), [report = report, link = std::move(link)](const std::string& url) {
                if (report) report("link_open", {{"link", link}, {"url", url}});
            });
    }
};

// When the pose buttons hide, a hint says how to bring them back and fades out over 5 s.
void WireAutoHide(Scene& scene, const PanelBehaviourParts& parts, const PerSlot<Ref<NoticeFlash>>& flashes) {
    GameObject& hintObject = BuildPoseButtonsHint(scene, parts.canvas, kMixBarHeight + 24.0f);
    hintObject.AddComponent<FadeOutOnShow>(EaseType::InQuad);
    const Ref<GameObject> hint = hintObject;
    const Ref<LicenseButtons> licenses = parts.licenses;
    const Ref<AvatarPlacement> placement = parts.placement;
    const Ref<PoseLibrary> posing = parts.posing;
    const MixBar& mix = parts.mixBar;
    auto holdsAvatar = [placement](Slot slot) { return placement->AvatarIn(slot) != nullptr; };
    auto& autoHide = AddSingle<PoseButtonAutoHide>(
        scene, "HiddenRangeButton",
        PoseButtonAutoHide::Controls{
            .leftPoseButton = mix.leftPoseButton->gameObject(),
            .rightPoseButton = mix.rightPoseButton->gameObject(),
            .showLicenseButtons =
                [licenses, flashes, holdsAvatar, hint] {
                    hint->SetActive(false);  // shown afresh: a whole fade
                    hint->SetActive(true);
                    licenses->ShowFilled(holdsAvatar);
                    for (const Slot slot : Slot::All()) {
                        if (holdsAvatar(slot)) flashes[slot]->Play();
                    }
                },
            .keepShown = [posing] { return posing->openSide() != PoseMenuSide::None; },
        });
    const Ref<PoseButtonAutoHide> hide = autoHide;
    const Ref<GameObject> left = mix.leftPoseButton->gameObject();
    const Ref<GameObject> right = mix.rightPoseButton->gameObject();
    auto showPoseButtons = [hide, licenses, left, right, hint] {
        hint->SetActive(false);
        left->SetActive(true);
        right->SetActive(true);
        licenses->HideAll();
        hide->ScheduleHide();
    };
    for (const Slot slot : Slot::All()) {
        const SlotColumn& column = parts.slotBar.columns[slot];
        OnClick(column.slotButton, autoHide, showPoseButtons);
        OnClick(column.controls.loadButton, autoHide, showPoseButtons);
    }
    auto used = [hide] { hide->ResetIdleTime(); };
    for (const Ref<ui::Button>& button : {mix.leftPoseButton, mix.rightPoseButton, mix.rangeStartButton,
                                          mix.rangeEndButton, mix.playButton, mix.stopButton}) {
        OnClick(button, autoHide, used);
    }
    for (const Ref<ui::Slider>& slider : {mix.mixSlider, mix.speedSlider}) {
        slider->onValueChanged.AddPersistentListener([used](float) { used(); }, &autoHide);
    }
}

// Each licence button flashes into view when it comes back; the panel shows its slot.
PerSlot<Ref<NoticeFlash>> WireLicensePanel(Scene& scene, const PanelBehaviourParts& parts,
                                           const LinkServices& links) {
    const LicenseControls controls = BuildLicensePanel(scene, parts.canvas);
    const Ref<AvatarHandOff> handOff = parts.handOff;
    PerSlot<Ref<ui::RawImage>> slotPictures;
    for (const Slot slot : Slot::All()) slotPictures[slot] = parts.slotBar.columns[slot].controls.picture;
    LinkButton& profile = links.Attach(controls.profileButton->gameObject(), "creator_profile");
    LinkButton& homePage = links.Attach(controls.homePageButton->gameObject(), "creator_home_page");
    LinkButton& licensePage = links.Attach(controls.pageButton->gameObject(), "license_page");
    const Ref<AvatarPlacement> placement = parts.placement;
    auto& panel = AddSingle<LicensePanel>(
        scene, "VRoidLicenseManager",
        LicensePanel::Controls{
            .panel = controls.panel,
            .portrait = controls.portrait,
            .characterName = controls.characterName,
            .publisherName = controls.publisherName,
            .profileLink = profile,
            .homePageLink = homePage,
            .terms = controls.terms,
            .licensePage = licensePage,
            .slotPictures = slotPictures,
            .noName = controls.noName,
        },
        [handOff](Slot slot) -> const SlotRecord& { return handOff->record(slot); },
        [placement](Slot slot) -> const GameObject* { return placement->AvatarIn(slot); },
        ReadFeaturedCharacter(parts.settings));
    const Ref<LicensePanel> licensePanel = panel;
    PerSlot<Ref<NoticeFlash>> flashes;
    for (const Slot slot : Slot::All()) {
        const Ref<ui::Button>& button = parts.licenseButtons[slot];
        OnClick(button, panel, [licensePanel, slot] { licensePanel->ShowSlot(slot); });
        button->gameObject().AddComponent<ui::FadeGroup>();
        flashes[slot] = button->gameObject().AddComponent<NoticeFlash>(kFlashIn);
    }
    for (auto [button, link] : {std::pair{controls.profileButton, &profile},
                                {controls.homePageButton, &homePage},
                                {controls.pageButton, &licensePage}}) {
        const Ref<LinkButton> opens = *link;
        OnClick(button, *link, [opens] { opens->Press(); });
    }
    controls.panel->AddComponent<ShowTogether>(std::vector<Ref<GameObject>>{controls.backdrop->gameObject()});
    auto& closer = controls.panel->AddComponent<ShowHideSwitch>(controls.panel);
    const Ref<ShowHideSwitch> close = closer;
    for (const Ref<ui::Button>& button : {controls.closeButton, controls.backdrop}) {
        OnClick(button, closer, [close] { close->Flip(); });
    }
    return flashes;
}

// The camera leaves the lists' scrolling alone.
void GuardList(GameObject& list, const PanelBehaviourParts& parts) {
    const Ref<StageModeSwitch> modes = parts.modes;
    const Input* input = &parts.input;
    auto& trigger = list.AddComponent<ui::EventTrigger>();
    trigger.onPointerEnter.AddPersistentListener(
        [modes](const ui::PointerEventData&) { modes->DeactivateObservation(); }, modes.Get());
    trigger.onPointerExit.AddPersistentListener(
        [modes, input](const ui::PointerEventData&) {
            // A press that is still held gets its gestures back from the touch gate when it ends.
            if (!input->pointer().held) modes->ActivateObservation();
        },
        modes.Get());
}

void WirePoseCopiedNotice(Scene& scene, const PanelBehaviourParts& parts) {
    // Over the stage under the slot bar, clear of the pose editor's panels at the bottom.
    GameObject& notice = BuildPoseCopiedNotice(scene, parts.canvas, kSlotBarHeight + 120.0f);
    auto& flash = notice.AddComponent<NoticeFlash>(kFlashOut);
    const Ref<NoticeFlash> copied = flash;
    const Ref<OriginalPoseStore> store = parts.originalPoses;
    OnClick(parts.poseEditor.copyButton, flash, [copied, store] {
        if (store->hasCopy()) copied->Play();
    });
}

void WireTabletLayout(Scene& scene, const PanelBehaviourParts& parts) {
    const Ref<const ui::Canvas> canvas = *parts.canvas.GetComponent<ui::Canvas>();
    AddSingle<TabletLayout>(scene, "For_iPad_UIChange",
                            TabletLayout::Controls{
                                .optionList = RectOf(*parts.looks.panel),
                                .poseMenu = RectOf(*parts.poseMenu.menu),
                                .screenPixels = [canvas] { return canvas->pixelSize; },
                            });
}

void WireReviewRequest(Scene& scene, const PanelBehaviourParts& parts, const LinkServices& links) {
    const ReviewWindow window = BuildReviewWindow(scene, parts.canvas);
    const UsageReporter report = parts.reportUsage;
    auto& request = AddSingle<ReviewRequest>(
        scene, "ReviewRequest",
        ReviewRequest::Dependencies{
            .settings = parts.settings,
            .window = window.window->gameObject(),
            .reviewPage = links.Attach(window.rateButton->gameObject(), "review_page"),
            .report =
                [report](std::string_view action) {
                    if (report) report("review_request", {{"action", std::string(action)}});
                },
        });
    const Ref<ReviewRequest> ask = request;
    OnClick(window.rateButton, request, [ask] { ask->Accept(); });
    OnClick(window.laterButton, request, [ask] { ask->Decline(); });
}

}  // namespace

void WirePanelBehaviours(Scene& scene, const PanelBehaviourParts& parts) {
    const LinkServices links{parts.openWebAddress, parts.reportUsage};
    const PerSlot<Ref<NoticeFlash>> flashes = WireLicensePanel(scene, parts, links);
    WireAutoHide(scene, parts, flashes);
    GuardList(parts.poseMenu.poseList->gameObject(), parts);
    GuardList(parts.face.scroll->gameObject(), parts);
    WirePoseCopiedNotice(scene, parts);
    WireTabletLayout(scene, parts);

    LinkButton& catalogue = links.Attach(parts.poseMenu.poseCatalogButton->gameObject(), "pose_catalog");
    catalogue.SetAddress(parts.settings.GetString(kPoseCatalogKey, kDefaultPoseCatalog));
    const Ref<LinkButton> opens = catalogue;
    OnClick(parts.poseMenu.poseCatalogButton, catalogue, [opens] { opens->Press(); });

    WireReviewRequest(scene, parts, links);
}

}  // namespace kelvaro
