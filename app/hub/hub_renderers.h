// Renderers of the Hub screens: each is a snapshot of a screen's state taken when it is made, and writes
// that snapshot onto the views when Rendering runs; texts are looked up in the current language then.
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
#include "app/hub/sign_in_model.h"

namespace kelvaro {

class HubRenderer {
public:
    virtual ~HubRenderer() = default;
    virtual void Rendering(const HubRootView& root, const HubTranslator& texts) const = 0;
};

// How a controller answers a request: with one or more renderers, applied in the order given.
using HubResponse = std::function<void(const HubRenderer&)>;

class LoginRenderer : public HubRenderer {
public:
    explicit LoginRenderer(const SignInModel& model);
    void Rendering(const HubRootView& root, const HubTranslator& texts) const override;

private:
    bool panelActive_;
    AuthorizationState state_;
    std::optional<std::string> currentUserName_;
};

class ApiErrorRenderer : public HubRenderer {
public:
    explicit ApiErrorRenderer(std::string message);
    void Rendering(const HubRootView& root, const HubTranslator& texts) const override;

private:
    std::string message_;
};

}  // namespace kelvaro
