// Renderers of the Hub screens: each is a snapshot of a screen's state taken when it is made, and writes
// that snapshot onto the views when Rendering runs; texts are looked up in the current language then, and
// web pictures start loading then (screen_renderers.h has the character screens' renderers).
//   LoginRenderer     hides the error line, then shows the sign-in panel's parts for the sign-in state
//                     (connect, code field and login button, logout with the account, failure messages)
//                     and shows or hides the panel;
//   ApiErrorRenderer  shows the error line with the service's message and writes it to the debug log.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/hub/hub_texts.h"
#include "app/hub/hub_views.h"
#include "app/hub/image_loader.h"
#include "app/hub/sign_in_model.h"
#include "platform/hubclient/hub_records.h"

namespace kelvaro {

// What renderers use besides the views: the texts, the picture loader, and what a tap on a list entry
// opens.
struct HubRenderContext {
    const HubTranslator& texts;
    HubImageLoader& images;
    std::function<void(const hub::CharacterModel&)> showCharacterModel;
};

class HubRenderer {
public:
    virtual ~HubRenderer() = default;
    virtual void Rendering(const HubRootView& root, const HubRenderContext& context) const = 0;
};

// How a controller answers a request: with one or more renderers, applied in the order given.
using HubResponse = std::function<void(const HubRenderer&)>;

class LoginRenderer : public HubRenderer {
public:
    explicit LoginRenderer(const SignInModel& model);
    void Rendering(const HubRootView& root, const HubRenderContext& context) const override;

private:
    bool panelActive_;
    AuthorizationState state_;
    std::optional<std::string> currentUserName_;
};

class ApiErrorRenderer : public HubRenderer {
public:
    explicit ApiErrorRenderer(std::string message);
    void Rendering(const HubRootView& root, const HubRenderContext& context) const override;

private:
    std::string message_;
};

// Small helpers the renderers share: each does nothing for a view part that is not there.
namespace hub_view {
void Show(const Ref<GameObject>& object, bool shown);
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
void Label(const Ref<ui::Button>& button, std::string_view text);
void SetText(const Ref<ui::Text>& element, std::string_view text);
}  // namespace hub_view

}  // namespace kelvaro
