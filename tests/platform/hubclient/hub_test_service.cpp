#include "tests/platform/hubclient/hub_test_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/engine/job_pool.h"

namespace kelvaro::testing {

const fakehub::FakeCatalogue& SharedCatalogue() {
    static const fakehub::FakeCatalogue catalogue = [] {
        JobPool jobs;
        return fakehub::MakeCatalogue(jobs, 1);  // one look is variety enough here, and quicker
    }();
    return catalogue;
}

HubTestService::HubTestService(fakehub::FakeHubOptions options, const std::string& redirect)
    : service_(std::make_unique<fakehub::FakeHub>(SharedCatalogue(), std::move(options))) {
    if (!service_->Start()) throw std::runtime_error("the stand-in Hub cannot listen");
    temp_.Write("config/kelvaro/credential.json", service_->CredentialJson(redirect));
    std::filesystem::create_directories(DataFolder());
}

hub::HubClientOptions HubTestService::ClientOptions() const {
    hub::HubClientOptions options;
    options.configFolder = ConfigFolder();
    options.dataFolder = DataFolder();
    options.hubUrl = service_->Origin();
    options.requestTimeoutSeconds = 10;
    options.signInTimeout = std::chrono::seconds(20);
    return options;
}

std::unique_ptr<hub::HubClient> HubTestService::OpenClient(const hub::HubClientOptions& options) {
    if (!settings_.IsOpen()) {
        const auto opened = settings_.Open(DataFolder() / kSettingsFileName);
        if (!opened) ADD_FAILURE() << opened.error().message;
    }
    auto client = hub::HubClient::Open(options, settings_);
    if (!client) {
        ADD_FAILURE() << client.error().message;
        return nullptr;
    }
    return std::move(client).value();
}

void HubTestService::UseBrowser(const std::string& mode) const {
    const std::string browser = "python3 " KELVARO_SOURCE_DIR "/tests/platform/hubclient/fake_browser.py";
    setenv("BROWSER", browser.c_str(), 1);
    setenv("FAKE_BROWSER_MODE", mode.c_str(), 1);
    setenv("FAKE_BROWSER_CODE_FILE", CodeFile().c_str(), 1);
}

std::string HubTestService::WaitForCode() const {
    for (int i = 0; i < 100; ++i) {
        std::ifstream in(CodeFile());
        std::string code;
        if (in && std::getline(in, code) && !code.empty()) return code;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "the test browser wrote no code";
    return {};
}

std::unique_ptr<hub::HubClient> HubTestService::SignedInClient() {
    UseBrowser("follow");
    auto client = OpenClient();
    if (!client) return nullptr;
    const auto signedIn = client->SignIn({});
    if (!signedIn) ADD_FAILURE() << signedIn.error().message;
    return client;
}

}  // namespace kelvaro::testing
