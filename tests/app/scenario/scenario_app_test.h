// A fixture for scenario tests that drive the whole application at phone size: a headless GL context,
// the application started over a settings file of its own (started again over the same file for a
// restart), and scenario steps played with `files_` as the scenario's folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenario/scenario.h"
#include "app/scenario/scenario_runner.h"
#include "app/scene/app_runtime.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"
#include "tests/app/scene/scene_assets.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {

class ScenarioAppTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        auto context = host::HeadlessGlContext::Create();
        ASSERT_TRUE(context.has_value()) << context.error().message;
        context_ = std::move(context.value());
    }

    // What a test adds to the options the application starts with.
    virtual void Configure(AppRuntimeOptions&) const {}

    // Starts the application as kelvaro-render's scenario mode does, keeping its settings in `data_`.
    void Start() {
        runtime_.reset();
        AppRuntimeOptions options;
        options.scene.assets = assets_.paths();
        options.scene.importOverFrames = false;
        options.screenSize = {kWidth, kHeight};
        options.seed = 5;
        options.settingsFile = data_.path() / kSettingsFileName;
        Configure(options);
        auto made = AppRuntime::Create(picker_, options);
        ASSERT_TRUE(made.has_value()) << made.error().message;
        runtime_ = std::move(made.value());
    }

    void Play(const std::string& steps) {
        const std::string text = "{\"size\": [" + std::to_string(kWidth) + ", " + std::to_string(kHeight) +
                                 "], \"steps\": [" + steps + "]}";
        auto scenario = ParseScenario(text, files_.path());
        ASSERT_TRUE(scenario.has_value()) << scenario.error().message;
        auto report = RunScenario(scenario.value(), *runtime_, picker_);
        ASSERT_TRUE(report.has_value()) << report.error().message;
    }

    std::unique_ptr<host::HeadlessGlContext> context_;
    SceneAssets assets_;
    TempFolder data_;
    TempFolder files_;  // the scenario's folder: its pictures, and files the picker is given
    ScriptedFilePicker picker_;
    std::unique_ptr<AppRuntime> runtime_;
};

}  // namespace kelvaro::testing
