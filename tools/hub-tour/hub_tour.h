// The whole application against the stand-in Hub, driven by scenario steps as a user would: a headless
// GL context, kelvaro-fakehub's service on loopback sockets with a credential for it, the application's
// folders and settings under a work folder, the test browser of the Hub tests as $BROWSER, and the Hub's
// answers waited for within each frame so that runs mean the same on every machine. The Hub tour test and
// kelvaro-hub-pictures (which draws every Hub screen for the documentation) run on it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene/app_runtime.h"
#include "app/scene/scene_result.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"
#include "tools/fakehub/fake_hub.h"

namespace kelvaro::hubtour {

struct TourOptions {
    std::filesystem::path assets;  // the application's assets (poses, the built-in avatar)
    std::filesystem::path work;    // config, data and pictures go under it
    bool japanese = false;
    glm::ivec2 size{540, 960};
};

class HubTour {
public:
    static SceneResult<std::unique_ptr<HubTour>> Start(const TourOptions& options);
    ~HubTour();

    // Runs scenario steps (the JSON array of a scenario's "steps"); captures are written under the work
    // folder.
    SceneResult<void> Run(const std::string& stepsJson);
    // The test browser's mode for the next sign-in: "follow" or "wrong-state".
    void UseBrowser(const std::string& mode) const;

    fakehub::FakeHub& service() { return *service_; }
    AppRuntime& runtime() { return *runtime_; }

private:
    HubTour() = default;

    TourOptions options_;
    std::unique_ptr<host::HeadlessGlContext> context_;
    std::unique_ptr<fakehub::FakeHub> service_;
    ScriptedFilePicker picker_;
    std::unique_ptr<AppRuntime> runtime_;
};

}  // namespace kelvaro::hubtour
