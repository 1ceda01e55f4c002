// The Hub sign-in panel and session against the stand-in service on real sockets: the panel's parts for
// each sign-in state in both languages, sign-in through the browser and with a typed code, a refused
// sign-in, sign-out, and a Hub without a credential.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/hub/hub_routes.h"
#include "app/panels/login_panel.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/scene.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/canvas.h"
#include "tests/platform/hubclient/hub_test_service.h"

namespace kelvaro {
namespace {

using testing::HubTestService;

class SignInPanelTest : public ::testing::Test {
protected:
    // The router on a settings store in the data folder, as the application's.
    HubSetup Setup(const hub::HubClientOptions& options) {
        if (!options.dataFolder.empty() && !settings.IsOpen()) {
            EXPECT_TRUE(settings.Open(options.dataFolder / kSettingsFileName));
        }
        HubSetup setup;
        setup.client = options;
        setup.settings = &settings;
        setup.jobs = &jobs;
        return setup;
    }

    HubRoutes& Build(const hub::HubClientOptions& options) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        panels = BuildHubPanels(scene, canvas);
        HubRoutes& routes = scene.CreateObject("HubRoutes").AddComponent<HubRoutes>(panels, Setup(options));
        routes.LocalizeChanged(hub::HubLocale::English);
        scene.RunFrame(kFrame);  // Start opens the library
        return routes;
    }

    // Frames until the Hub worker has nothing left to do (a sign-in through the test browser takes a
    // moment), at most ten seconds.
    void Settle(const HubRoutes& routes) {
        for (int i = 0; i < 1000 && !routes.IsIdle(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            scene.RunFrame(kFrame);
        }
        scene.RunFrame(kFrame);
    }

    bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }
    template <class T>
    bool Shown(const Ref<T>& component) const {
        return component->gameObject().activeSelf();
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    JobPool jobs;
    SettingsStore settings;
    Scene scene;
    HubRootView panels;
};

TEST_F(SignInPanelTest, BrowserSignInShowsTheCodeFieldThenClosesAndKnowsTheAccount) {
    HubTestService service;
    service.UseBrowser("follow");
    HubRoutes& routes = Build(service.ClientOptions());
    ASSERT_NE(routes.apiController(), nullptr) << routes.startError();
    const LoginView& view = panels.login;
    EXPECT_FALSE(routes.apiController()->IsAuthorized());

    routes.ShowLoginPanel();
    EXPECT_TRUE(Shown(view.panel));
    EXPECT_TRUE(Shown(view.loginConnectButton));
    EXPECT_EQ(view.loginConnectButton->label, "Connect to VRoid Hub");
    EXPECT_FALSE(Shown(view.logoutButton));

    routes.Login();  // no stored sign-in: the panel asks for the code while the browser signs in
    EXPECT_EQ(routes.apiController()->model().state, AuthorizationState::AuthorizationCodeRequested);
    EXPECT_TRUE(Shown(view.codeField));
    EXPECT_EQ(view.codeFieldLabel->text, "Authorization code");
    EXPECT_EQ(view.loginButton->label, "Login");
    EXPECT_FALSE(Shown(view.loginConnectButton));

    Settle(routes);
    ASSERT_TRUE(routes.apiController()->IsAuthorized());
    EXPECT_FALSE(Shown(view.panel));
    EXPECT_EQ(routes.apiController()->GetLoggedInUserId(), "1000000000000000001");

    routes.Login();  // signed in: only redraws
    routes.ShowLoginPanel();
    EXPECT_TRUE(Shown(view.logoutButton));
    EXPECT_EQ(view.logoutButton->label, "Logout");
    EXPECT_TRUE(Shown(view.accountInfo));
    EXPECT_EQ(view.accountName->text, "Aoi Fake");
    EXPECT_FALSE(Shown(view.codeField));

    routes.Logout();
    EXPECT_EQ(routes.apiController()->model().state, AuthorizationState::NotAuthorized);
    EXPECT_EQ(routes.apiController()->GetLoggedInUserId(), std::nullopt);
    EXPECT_TRUE(Shown(view.loginConnectButton));
    EXPECT_FALSE(Shown(view.accountInfo));
    Settle(routes);
    EXPECT_EQ(service.service().Stats().revocations, 1);
    EXPECT_FALSE(service.OpenClient()->HasStoredAccount());
}

TEST_F(SignInPanelTest, TypedCodeFromTheFieldSignsIn) {
    HubTestService service({}, "urn:ietf:wg:oauth:2.0:oob");
    service.UseBrowser("follow");
    HubRoutes& routes = Build(service.ClientOptions());
    ASSERT_NE(routes.apiController(), nullptr) << routes.startError();
    routes.ShowLoginPanel();
    routes.Login();
    EXPECT_TRUE(Shown(panels.login.codeField));
    panels.login.codeInput->SetText(service.WaitForCode());
    routes.SendAuthorizeCode();
    Settle(routes);
    EXPECT_TRUE(routes.apiController()->IsAuthorized());
    EXPECT_EQ(routes.apiController()->GetLoggedInUserId(), "1000000000000000001");
}

TEST_F(SignInPanelTest, RefusedSignInShowsConnectionFailedInJapanese) {
    HubTestService service;
    service.UseBrowser("wrong-state");
    HubRoutes& routes = Build(service.ClientOptions());
    ASSERT_NE(routes.apiController(), nullptr);
    routes.LocalizeChanged(hub::HubLocale::Japanese);
    routes.ShowLoginPanel();
    routes.Login();
    routes.SendAuthorizeCode();  // automatic sign-in: a typed code is ignored
    Settle(routes);
    const LoginView& view = panels.login;
    EXPECT_EQ(routes.apiController()->model().state, AuthorizationState::ConnectionFailed);
    EXPECT_TRUE(view.connectionFailureMessage->gameObject().activeInHierarchy())
        << "seen, not only switched on";
    EXPECT_EQ(view.connectionFailureMessage->text, "接続失敗");
    EXPECT_TRUE(Shown(view.loginConnectButton));
    EXPECT_EQ(view.loginConnectButton->label, "VRoid Hub に接続");
    EXPECT_FALSE(Shown(view.codeField));
}

TEST_F(SignInPanelTest, StoredUnexpiredSignInStartsAuthorizedAndAnExpiredOneSignsInWithoutTheCodeField) {
    HubTestService service;
    ASSERT_TRUE(service.SignedInClient());
    {
        HubRoutes& routes = Build(service.ClientOptions());
        ASSERT_NE(routes.apiController(), nullptr);
        EXPECT_TRUE(routes.apiController()->IsAuthorized());
    }
    Scene expiredScene;
    hub::HubClientOptions later = service.ClientOptions();
    later.clock = [] { return hub::SystemClock()() + 7200; };  // past the token's hour
    GameObject& canvas = expiredScene.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    const HubRootView expiredPanels = BuildHubPanels(expiredScene, canvas);
    HubRoutes& routes =
        expiredScene.CreateObject("HubRoutes").AddComponent<HubRoutes>(expiredPanels, Setup(later));
    expiredScene.RunFrame(kFrame);
    ASSERT_NE(routes.apiController(), nullptr);
    EXPECT_EQ(routes.apiController()->model().state, AuthorizationState::NotAuthorized);
    routes.Login();
    EXPECT_NE(routes.apiController()->model().state, AuthorizationState::AuthorizationCodeRequested);
    EXPECT_FALSE(expiredPanels.login.codeField->activeSelf());
    for (int i = 0; i < 1000 && !routes.IsIdle(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        expiredScene.RunFrame(kFrame);
    }
    expiredScene.RunFrame(kFrame);
    EXPECT_TRUE(routes.apiController()->IsAuthorized());
    // Signed in again by refreshing, without the browser (this clock makes every token look old, so the
    // account request refreshes too).
    EXPECT_GE(service.service().Stats().refreshes, 1);
    EXPECT_EQ(service.service().Stats().codeExchanges, 1);
}

TEST_F(SignInPanelTest, LoginCheckOfADataRequestSignsInAndThenContinuesWithTheAccount) {
    HubTestService service;
    service.UseBrowser("follow");
    HubRoutes& routes = Build(service.ClientOptions());
    ApiController& api = *routes.apiController();
    std::vector<std::string> continued;
    api.CheckLogin([&](const HubRenderer& renderer) { routes.Rendering(renderer); },
                   [&](const hub::HubUser& account) { continued.push_back(account.name); });
    EXPECT_TRUE(Shown(panels.login.panel));
    EXPECT_EQ(api.model().state, AuthorizationState::AuthorizationCodeRequested);
    EXPECT_TRUE(continued.empty());
    Settle(routes);
    EXPECT_EQ(continued, std::vector<std::string>{"Aoi Fake"});
    // Signed in now: the next check continues at once, from the account in memory.
    const int requests = service.service().Stats().apiRequests;
    api.CheckLogin([&](const HubRenderer& renderer) { routes.Rendering(renderer); },
                   [&](const hub::HubUser& account) { continued.push_back(account.name); });
    EXPECT_EQ(continued.size(), 2u);
    EXPECT_EQ(service.service().Stats().apiRequests, requests);
}

TEST_F(SignInPanelTest, ClosingGivesUpASignInThatWaitsForTheBrowser) {
    HubTestService service;
    service.UseBrowser("stay");
    HubRoutes& routes = Build(service.ClientOptions());
    routes.Login();
    EXPECT_FALSE(routes.IsIdle());
    routes.apiController()->Close();
    Settle(routes);
    EXPECT_TRUE(routes.IsIdle());
    EXPECT_EQ(routes.apiController()->model().state, AuthorizationState::ConnectionFailed);
}

TEST_F(SignInPanelTest, WithoutACredentialThePanelSaysWhy) {
    HubRoutes& routes = Build({});
    EXPECT_EQ(routes.apiController(), nullptr);
    routes.ShowLoginPanel();
    EXPECT_TRUE(Shown(panels.login.panel));
    EXPECT_TRUE(Shown(panels.apiErrorLine));
    EXPECT_EQ(panels.apiErrorMessage->text,
              "You have to place the credential.json.bytes in the Resources folder");
    EXPECT_FALSE(Shown(panels.login.loginConnectButton));
    routes.Login();  // nothing to sign in with
    routes.CloseLoginPanel();
    EXPECT_FALSE(Shown(panels.login.panel));
    EXPECT_FALSE(Shown(panels.apiErrorLine));
}

}  // namespace
}  // namespace kelvaro
