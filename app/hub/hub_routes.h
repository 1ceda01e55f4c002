// The one scene component of the Hub screens: it opens the client library when the scene starts
// (credential from the config folder, sign-in and cache in the data folder, its own connection to the
// settings store), makes the controllers, and turns each interface action into a controller call whose
// renderers it applies to the views. Every frame it hands the library's answers to the controllers.
//
// Without a usable credential there is no controller: opening the panel shows the reason on the error
// line, and every other action does nothing.
#pragma once

#include <memory>
#include <string>

#include "app/hub/api_controller.h"
#include "app/hub/hub_texts.h"
#include "app/hub/hub_views.h"
#include "app/hub/hub_worker.h"
#include "platform/engine/component.h"
#include "platform/hubclient/hub_client.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

class HubRoutes : public Component {
public:
    HubRoutes(HubRootView views, hub::HubClientOptions options);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowLoginPanel();
    void CloseLoginPanel();
    void Login();
    void Logout();
    void SendAuthorizeCode();  // the text of the panel's code field
    void LocalizeChanged(hub::HubLocale locale);
    void Rendering(const HubRenderer& renderer);

    // None until Start has opened the library, or when it could not.
    ApiController* apiController() { return api_.get(); }
    const std::string& startError() const { return startError_; }
    const HubTranslator& texts() const { return texts_; }
    bool IsIdle() const { return worker_.IsIdle(); }

private:
    HubResponse Respond();

    HubRootView views_;
    hub::HubClientOptions options_;
    HubTranslator texts_;
    SettingsStore settings_;
    std::string startError_;
    std::unique_ptr<ApiController> api_;
    HubWorker worker_;  // last: it stops before the controller and the library it calls go
};

}  // namespace kelvaro
