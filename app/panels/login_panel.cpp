#include "app/panels/login_panel.h"

#include "app/panels/hub_panels.h"
#include "app/panels/interface_kit.h"
#include "platform/ui/input_field.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr float kRightMargin = 24.0f;
constexpr glm::vec2 kHubButtonSize{132.0f, 84.0f};
constexpr glm::vec2 kCardSize{800.0f, 560.0f};
constexpr float kCardTop = 560.0f;
constexpr float kInset = 48.0f;
constexpr float kRowWidth = kCardSize.x - 2.0f * kInset;
constexpr glm::vec2 kWideButton{kRowWidth, 96.0f};

constexpr glm::vec2 kErrorLineSize{kRowWidth, 128.0f};
constexpr float kErrorLineBottom = 48.0f;

// The code field stands out from the white card.
constexpr Color kFieldFill = Rgb(0xF1F3F6);

constexpr ButtonStyle kOpenButton{kWhite, kAccent, 42.0f, 28.0f, kHairline, 1.5f, true};

Ref<ui::Text> Message(Scene& scene, const std::string& name, GameObject& card, float top, Color color) {
    GameObject& line = Element(scene, name, card, TopLeft(kInset, top, {kRowWidth, 56.0f}));
    ui::Text& text = Label(scene, name + "Text", line, "", 30.0f, color);
    text.gameObject().SetActive(false);  // the renderers show and hide the text itself
    return &text;
}

}  // namespace

ui::Button& BuildHubButton(Scene& scene, GameObject& canvas, float top) {
    const float left = 1080.0f - kRightMargin - kHubButtonSize.x;
    return MakeButton(scene, "HubButton", canvas, TopLeft(left, top, kHubButtonSize), "Hub", kOpenButton);
}

HubRootView BuildHubPanels(Scene& scene, GameObject& canvas) {
    HubRootView built;
    BuildCharacterScreens(scene, canvas, built);  // under the sign-in panel, which a login check opens
    LoginView& view = built.login;
    ui::Image& card = Panel(scene, "LoginView", canvas, TopCentre(kCardTop, kCardSize), kWhite, 36.0f, true);
    GameObject& panel = card.gameObject();
    view.panel = &panel;
    GameObject& title = Element(scene, "LoginTitle", panel, TopLeft(kInset, 36.0f, {kRowWidth, 64.0f}));
    Label(scene, "LoginTitleLabel", title, "VRoid Hub", 40.0f, kInk);

    GameObject& account =
        Element(scene, "LoginAccountInfo", panel, TopLeft(kInset, 120.0f, {kRowWidth, 64.0f}));
    view.accountInfo = &account;
    view.accountName = &Label(scene, "LoginAccountName", account, "", 34.0f, kInk);

    GameObject& field = Element(scene, "LoginCodeField", panel, TopLeft(kInset, 116.0f, {kRowWidth, 140.0f}));
    view.codeField = &field;
    GameObject& caption =
        Element(scene, "LoginCodeFieldCaption", field, TopLeft(0.0f, 0.0f, {kRowWidth, 48.0f}));
    view.codeFieldLabel =
        &Label(scene, "LoginCodeFieldLabel", caption, "", 28.0f, kMutedInk, text::HorizontalAlignment::Left);
    ui::Image& box =
        Panel(scene, "LoginCodeInput", field, TopLeft(0.0f, 56.0f, {kRowWidth, 80.0f}), kFieldFill, 20.0f);
    GameObject& typedArea =
        Element(scene, "LoginCodeInputArea", box.gameObject(), Centre({kRowWidth - 48.0f, 80.0f}));
    ui::Text& typed =
        Label(scene, "LoginCodeInputText", typedArea, "", 32.0f, kInk, text::HorizontalAlignment::Left);
    typed.richText = false;
    auto& input = box.gameObject().AddComponent<ui::InputField>();
    input.textComponent = &typed;
    input.targetGraphic = &box;
    input.characterLimit = 256;
    view.codeInput = &input;

    view.loginConnectButton = &MakeButton(scene, "LoginConnectButton", panel,
                                          TopLeft(kInset, 280.0f, kWideButton), "", kAccentButton);
    view.loginButton =
        &MakeButton(scene, "LoginButton", panel, TopLeft(kInset, 280.0f, kWideButton), "", kAccentButton);
    view.logoutButton = &MakeButton(scene, "LogoutButton", panel, TopLeft(kInset, 280.0f, kWideButton), "");
    view.connectionFailureMessage = Message(scene, "ConnectionFailureMessage", panel, 392.0f, kDanger);
    view.loginFailureMessage = Message(scene, "LoginFailureMessage", panel, 392.0f, kDanger);
    view.closeButton = &MakeButton(scene, "LoginCloseButton", panel,
                                   TopLeft(kCardSize.x - 96.0f, 24.0f, {72.0f, 72.0f}), "×");
    // Until the first rendering the panel shows only the connect button.
    for (GameObject* part : {view.codeField.Get(), view.accountInfo.Get(), &view.loginButton->gameObject(),
                             &view.logoutButton->gameObject()})
        part->SetActive(false);
    panel.SetActive(false);

    // Near the bottom of the screen, under the list and the cards, on a background of its own: it also
    // shows while the panels are closed. It only informs: touches pass through it.
    ui::Image& errorLine = Panel(scene, "ApiErrorMessage", canvas,
                                 BottomCentre(kErrorLineBottom, kErrorLineSize), kDangerSoft, 20.0f);
    errorLine.raycastTarget = false;
    GameObject& errorArea = Element(scene, "ApiErrorMessageArea", errorLine.gameObject(),
                                    Centre({kErrorLineSize.x - 40.0f, kErrorLineSize.y}));
    built.apiErrorMessage = &Label(scene, "ApiErrorMessageText", errorArea, "", 28.0f, kDanger);
    built.apiErrorLine = errorLine.gameObject();
    errorLine.gameObject().SetActive(false);
    return built;
}

}  // namespace kelvaro
