// A stand-in Hub service (kelvaro-fakehub's, on real loopback sockets) for one test, with a client's
// config and data folders of its own, a credential.json for it, and the test browser of
// fake_browser.py installed as $BROWSER. The avatar file (one look) is built once per test program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/hubclient/hub_client.h"
#include "platform/settings/settings_store.h"
#include "tests/support/temp_folder.h"
#include "tools/fakehub/fake_hub.h"

namespace kelvaro::testing {

const fakehub::FakeCatalogue& SharedCatalogue();

class HubTestService {
public:
    // `redirect` goes into credential.json: "http://127.0.0.1" or "urn:ietf:wg:oauth:2.0:oob".
    explicit HubTestService(fakehub::FakeHubOptions options = {},
                            const std::string& redirect = "http://127.0.0.1");

    fakehub::FakeHub& service() { return *service_; }
    const std::filesystem::path& root() const { return temp_.path(); }
    std::filesystem::path ConfigFolder() const { return temp_.path() / "config" / "kelvaro"; }
    std::filesystem::path DataFolder() const { return temp_.path() / "data"; }

    hub::HubClientOptions ClientOptions() const;
    // A client on a settings store of its own in the data folder; fails the test when it cannot open.
    std::unique_ptr<hub::HubClient> OpenClient(const hub::HubClientOptions& options);
    std::unique_ptr<hub::HubClient> OpenClient() { return OpenClient(ClientOptions()); }

    // Sets $BROWSER to the test browser and its mode ("follow", "wrong-state"), in this process's
    // environment so the browser started by the client inherits it.
    void UseBrowser(const std::string& mode) const;
    std::filesystem::path CodeFile() const { return temp_.path() / "code.txt"; }
    // The code the test browser found on the out-of-band page, waiting for it up to ten seconds.
    std::string WaitForCode() const;

    // A signed-in client (through the loopback redirect).
    std::unique_ptr<hub::HubClient> SignedInClient();

private:
    TempFolder temp_;
    std::unique_ptr<fakehub::FakeHub> service_;
    SettingsStore settings_;
};

}  // namespace kelvaro::testing
