#include "app/scenario/scenario_command.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/scenario/scenario_runner.h"
#include "app/scene/app_runtime.h"
#include "platform/ar/simulated_ar_framework.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"

namespace kelvaro {
namespace {

constexpr const char* kUsage =
    "usage: kelvaro-render --scenario FILE [--assets FOLDER] [--data FOLDER] [--lang ja|en]\n"
    "  --scenario  the scenario to play (docs/scenarios.md)\n"
    "  --assets    the folder with poses/ and avatars/builtin.vrm\n"
    "  --data      where the settings are kept from run to run (default: nothing is kept)\n"
    "  --lang      the interface's language, over the scenario's and the locale's\n";

struct CommandLine {
    std::filesystem::path scenario;
    std::filesystem::path assets = DefaultAssetFolder();
    std::filesystem::path data;  // where the settings are kept from run to run; none, nothing is kept
    std::optional<DeviceLanguage> language;
    bool help = false;
};

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool haveScenario = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--help" || arguments[i] == "-h") {
            line.help = true;
            return line;
        }
        if (arguments[i] == "--scenario" && hasValue && !haveScenario) {
            line.scenario = arguments[++i];
            haveScenario = true;
        } else if (arguments[i] == "--assets" && hasValue) {
            line.assets = arguments[++i];
        } else if (arguments[i] == "--data" && hasValue) {
            line.data = arguments[++i];
        } else if (arguments[i] == "--lang" && hasValue) {
            line.language = InterfaceLanguageNamed(arguments[++i]);
            if (!line.language) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!haveScenario) return std::nullopt;
    return line;
}

}  // namespace

const char* ScenarioUsageText() {
    return kUsage;
}

int RunScenarioCommand(const std::vector<std::string>& arguments, std::ostream& errors) {
    const std::optional<CommandLine> line = ParseCommandLine(arguments);
    if (line && line->help) {
        std::cout << kUsage;
        return 0;
    }
    if (!line) {
        errors << kUsage;
        return 2;
    }
    SceneResult<Scenario> scenario = ReadScenarioFile(line->scenario);
    if (!scenario) {
        errors << "kelvaro-render: " << scenario.error().message << "\n";
        return 1;
    }
    auto context = host::HeadlessGlContext::Create();
    if (!context) {
        errors << "kelvaro-render: " << context.error().message << "\n";
        return 1;
    }
    ScriptedFilePicker picker;
    AppRuntimeOptions options;
    options.scene.assets = AssetPaths::In(line->assets);
    // Imports finish in the frame they are answered, so a scenario's frames mean the same on every machine.
    options.scene.importOverFrames = false;
    options.screenSize = scenario.value().size;
    options.seed = scenario.value().seed;
    options.posePictures = true;
    options.language = line->language ? line->language : scenario.value().language;
    if (!line->data.empty()) {
        options.settingsFile = line->data / kSettingsFileName;
        options.scene.posePictureCache = line->data / kPosePictureFolderName;
    }
    if (scenario.value().ar) {
        options.stage.ar = std::make_shared<ar::SimulatedArFramework>(*scenario.value().ar);
        const bool startInViewerMode = scenario.value().startInViewerMode;
        options.stage.startInViewerMode = [startInViewerMode] { return startInViewerMode; };
    }
    SceneResult<std::unique_ptr<AppRuntime>> runtime = AppRuntime::Create(picker, options);
    if (!runtime) {
        errors << "kelvaro-render: " << runtime.error().message << "\n";
        return 1;
    }
    SceneResult<ScenarioReport> report = RunScenario(scenario.value(), *runtime.value(), picker);
    if (!report) {
        errors << "kelvaro-render: " << line->scenario.string() << ": " << report.error().message << "\n";
        return 1;
    }
    return 0;
}

}  // namespace kelvaro
