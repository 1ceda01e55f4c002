// A fixture holding one application runtime on a headless GL context, seeded, at a small phone-shaped
// screen (270 × 480), with the test's own asset folder and a scripted file picker. Derived fixtures call
// StartApp() from their SetUp and go on from there.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/scene/app_runtime.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {

class HeadlessAppTest : public ::testing::Test {
protected:
    void StartApp() {
        auto made = host::HeadlessGlContext::Create();
        ASSERT_TRUE(made) << made.error().message;
        context = std::move(made.value());
        AppRuntimeOptions options;
        options.scene.assets = assets.paths();
        options.seed = 1;
        options.screenSize = {270, 480};
        auto app = AppRuntime::Create(picker, options);
        ASSERT_TRUE(app) << app.error().message;
        runtime = std::move(app.value());
    }

    std::unique_ptr<host::HeadlessGlContext> context;
    SceneAssets assets;
    ScriptedFilePicker picker;
    std::unique_ptr<AppRuntime> runtime;
};

}  // namespace kelvaro::testing
