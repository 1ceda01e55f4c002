// The frame time of the application while a large avatar file is imported, against frames without an
// import, in the same run: each iteration is one fresh app runtime (540 x 960, headless GL), and its
// time is the longest frame (step, render, glFinish) of the frames measured. Also the cost of reading and
// parsing the file on the calling thread, which a frame paid in full when the import did it there.
// Prints the ratios at the end.
//
// The avatar: `kelvaro-avatar write X.vrm --large`, written once to a temporary folder.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/scenario/control_reach.h"
#include "app/scene/app_runtime.h"
#include "app/scene/asset_paths.h"
#include "bench/support/large_avatar_file.h"
#include "bench/support/ratio_reporter.h"
#include "platform/engine/log.h"
#include "platform/host/headless_gl_context.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/toggle.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm0_reader.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 10;  // the scene starts, shaders and first uploads settle
constexpr int kQuietFrames = 60;   // frames measured without an import
constexpr int kMaxImportFrames = 2000;
constexpr int kSettleFrames = 300;  // the hair comes to rest

std::string LargeAvatarFile() {
    static const std::string path = kelvaro::bench::WriteLargeAvatarFile("kelvaro-app-bench-large.vrm");
    return path;
}

// One application as the window program runs it (imports built over frames), seeded.
struct App {
    kelvaro::ScriptedFilePicker picker;
    std::unique_ptr<kelvaro::AppRuntime> runtime;
    std::string error;

    App() {
        kelvaro::AppRuntimeOptions options;
        options.scene.assets = kelvaro::AssetPaths::In(kelvaro::DefaultAssetFolder());
        options.seed = 1;
        options.screenSize = {540, 960};
        auto made = kelvaro::AppRuntime::Create(picker, options);
        if (!made) {
            error = made.error().message;
            return;
        }
        runtime = std::move(made.value());
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }

    // Seconds.
    double Frame() {
        const Clock::time_point start = Clock::now();
        runtime->Step(kFrameSeconds);
        if (!runtime->Render().has_value()) error = "the frame failed";
        glFinish();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    bool LoadingPanelShown() const {
        const kelvaro::GameObject* panel = runtime->scene().Find("LoadingPanel");
        return panel != nullptr && panel->activeInHierarchy();
    }
};

void LongestFrameWithoutImport(benchmark::State& state) {
    for (auto _ : state) {
        App app;
        if (!app.error.empty()) {
            state.SkipWithError(app.error.c_str());
            return;
        }
        double longest = 0.0;
        for (int i = 0; i < kQuietFrames; ++i) longest = std::max(longest, app.Frame());
        state.SetIterationTime(longest);
    }
}

void LongestFrameDuringImport(benchmark::State& state) {
    const std::string file = LargeAvatarFile();
    if (file.empty()) {
        state.SkipWithError("no large avatar");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        App app;
        if (!app.error.empty()) {
            state.SkipWithError(app.error.c_str());
            return;
        }
        app.picker.Script(file);
        app.runtime->mainScene().importer->ChooseAndLoad();
        double longest = 0.0;
        frames = 0;
        while (app.LoadingPanelShown() && frames < kMaxImportFrames) {
            longest = std::max(longest, app.Frame());
            ++frames;
        }
        if (app.LoadingPanelShown() || app.runtime->scene().Find("VRoid0") == nullptr) {
            state.SkipWithError("the import did not finish");
            return;
        }
        state.SetIterationTime(longest);
    }
    state.counters["frames"] = frames;
}

// Frames once the built-in avatar stands still (breathing switched off, or on): a window steps them but
// draws only those that changed (blinks, and the breathing's steps of a pixel), against drawing every one.
// Frame lengths scatter between 14 and 20 ms, as a window's do.
void StillFrames(benchmark::State& state, bool drawEvery, bool breathe) {
    App app;
    if (!app.error.empty()) {
        state.SkipWithError(app.error.c_str());
        return;
    }
    kelvaro::GameObject* breathing = kelvaro::FindObjectNamed(app.runtime->scene(), "BreathToggle");
    if (breathing == nullptr) {
        state.SkipWithError("no breathing switch");
        return;
    }
    breathing->GetComponent<kelvaro::ui::Toggle>()->SetIsOn(breathe);
    for (int i = 0; i < kSettleFrames; ++i) app.Frame();
    int drawn = 0;
    unsigned scatter = 1;
    for (auto _ : state) {
        scatter = scatter * 1664525u + 1013904223u;
        app.runtime->Step(0.014f + 0.006f * float(scatter >> 8) / float(1u << 24));
        if (drawEvery || app.runtime->NeedsDrawing()) {
            if (!app.runtime->Render().has_value()) state.SkipWithError("the frame failed");
            glFinish();
            ++drawn;
        }
    }
    state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
void StillFramesDrawnWhenChanged(benchmark::State& state) {
    StillFrames(state, false, false);
}
void StillFramesAllDrawn(benchmark::State& state) {
    StillFrames(state, true, false);
}
void BreathingFramesDrawnWhenChanged(benchmark::State& state) {
    StillFrames(state, false, true);
}

// What one frame cost when the import read and parsed the file on the main thread.
void ParseOnCallingThread(benchmark::State& state) {
    const std::string file = LargeAvatarFile();
    for (auto _ : state) {
        auto parsed = kelvaro::vrm::ParseModelFile(file);
        if (!parsed) {
            state.SkipWithError(parsed.error().message.c_str());
            return;
        }
        auto vrm = kelvaro::vrm::ReadVrm0(*parsed.value());
        benchmark::DoNotOptimize(vrm);
    }
}

BENCHMARK(LongestFrameWithoutImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(LongestFrameDuringImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(ParseOnCallingThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Ten seconds of frames at 60 a second.
BENCHMARK(StillFramesDrawnWhenChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(StillFramesAllDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);
BENCHMARK(BreathingFramesDrawnWhenChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    kelvaro::SetLogLevel(kelvaro::LogLevel::Error);
    auto context = kelvaro::host::HeadlessGlContext::Create();
    if (!context) {
        std::fprintf(stderr, "no GL context: %s\n", context.error().message.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("LongestFrameDuringImport/iterations:3/manual_time",
                        "LongestFrameWithoutImport/iterations:3/manual_time");
    reporter.PrintRatio("ParseOnCallingThread/iterations:3/real_time",
                        "LongestFrameWithoutImport/iterations:3/manual_time");
    reporter.PrintRatio("StillFramesDrawnWhenChanged/iterations:600/real_time",
                        "StillFramesAllDrawn/iterations:600/real_time");
    reporter.PrintRatio("BreathingFramesDrawnWhenChanged/iterations:600/real_time",
                        "StillFramesAllDrawn/iterations:600/real_time");
    benchmark::Shutdown();
    return 0;
}
