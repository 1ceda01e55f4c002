#include "tools/hub-tour/hub_tour.h"

#include <cstdlib>
#include <fstream>

#include "app/scenario/scenario.h"
#include "app/scenario/scenario_runner.h"
#include "platform/engine/job_pool.h"

namespace kelvaro::hubtour {
namespace {

const fakehub::FakeCatalogue& Catalogue() {
    static const fakehub::FakeCatalogue catalogue = [] {
        JobPool jobs;
        return fakehub::MakeCatalogue(jobs, 1);
    }();
    return catalogue;
}

}  // namespace

HubTour::~HubTour() {
    runtime_.reset();  // the Hub's threads stop before the service and the GL context go
    if (service_) service_->Stop();
}

SceneResult<std::unique_ptr<HubTour>> HubTour::Start(const TourOptions& options) {
    std::unique_ptr<HubTour> tour(new HubTour());
    tour->options_ = options;
    auto context = host::HeadlessGlContext::Create();
    if (!context) return SceneError{context.error().message};
    tour->context_ = std::move(context.value());
    tour->service_ = std::make_unique<fakehub::FakeHub>(Catalogue(), fakehub::FakeHubOptions{});
    if (!tour->service_->Start()) return SceneError{"the stand-in Hub cannot listen"};

    const std::filesystem::path config = options.work / "config";
    const std::filesystem::path data = options.work / "data";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(data);
    std::ofstream(config / hub::kCredentialFileName) << tour->service_->CredentialJson("http://127.0.0.1");
    tour->UseBrowser("follow");
    // The scene reads the device language when it is made.
    setenv("KELVARO_LANGUAGE", options.japanese ? "ja" : "en", 1);

    AppRuntimeOptions runtime;
    runtime.scene.assets = AssetPaths::In(options.assets);
    runtime.scene.importOverFrames = false;
    runtime.scene.hub.configFolder = config;
    runtime.scene.hub.dataFolder = data;
    runtime.scene.hub.hubUrl = tour->service_->Origin();
    runtime.scene.hub.requestTimeoutSeconds = 10;
    runtime.scene.hub.signInTimeout = std::chrono::seconds(20);
    runtime.scene.hubAnswersWithinFrame = true;
    runtime.settingsFile = data / kSettingsFileName;
    runtime.screenSize = options.size;
    runtime.seed = 7;
    auto made = AppRuntime::Create(tour->picker_, runtime);
    if (!made) return SceneError{made.error().message};
    tour->runtime_ = std::move(made.value());
    return tour;
}

void HubTour::UseBrowser(const std::string& mode) const {
    const std::string browser = "python3 " KELVARO_SOURCE_DIR "/tests/platform/hubclient/fake_browser.py";
    setenv("BROWSER", browser.c_str(), 1);
    setenv("FAKE_BROWSER_MODE", mode.c_str(), 1);
}

SceneResult<void> HubTour::Run(const std::string& stepsJson) {
    const std::string text = "{\"size\": [" + std::to_string(options_.size.x) + ", " +
                             std::to_string(options_.size.y) + "], \"steps\": " + stepsJson + "}";
    KELVARO_TRY(Scenario scenario, ParseScenario(text, options_.work));
    KELVARO_TRY_VOID(RunScenario(scenario, *runtime_, picker_));
    return {};
}

}  // namespace kelvaro::hubtour
