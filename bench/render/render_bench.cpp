// The cost of a picture: one 1080 x 1920 frame of the studio with one Godette, one built-in avatar and five
// Godettes, at each quality preset with the fast shadow filter and at high quality with the full (reference)
// one, with the avatars still (as when only the camera moves: the shadow map is kept) and with the first one
// turning a little each frame (its shadow is drawn again, as for an animated avatar), and finding what a
// frame draws in the five-avatar studio from the scene's render registry against walking the scene for it (as
// frames once did), in the same run. Prints the ratios at the end, against the first frame's way: 4x
// multisampling, the full shadow filter, the shadow map drawn each frame. The CPU column is the whole
// process's (the software rasteriser's threads too). PNG encoding is measured in bench/png.
// Run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true for medians of interleaved
// runs.
//
// The Godette: $KELVARO_RENDER_BENCH_AVATAR, else the sample beside the repository.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/kelvaro-render/avatar_staging.h"
#include "apps/kelvaro-render/studio.h"
#include "bench/support/ratio_reporter.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/log.h"
#include "platform/host/headless_gl_context.h"
#include "platform/render/render_registry.h"
#include "platform/render/scene_renderer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

enum Model { kGodette = 0, kBuiltIn = 1 };

std::string AvatarFile(int model) {
    if (model == kBuiltIn)
        return (std::filesystem::path(KELVARO_ASSETS_DIR) / "avatars" / "builtin.vrm").string();
    if (const char* chosen = std::getenv("KELVARO_RENDER_BENCH_AVATAR")) return chosen;
    return (std::filesystem::path(KELVARO_SHARED_DIR) / "models" / "Godette_vrm_v4.vrm").string();
}

// Borrowed from the owner in main, which sets it before any benchmark runs. All benchmarks share
// this renderer, and therefore its settings too.
kelvaro::render::SceneRenderer* renderer = nullptr;

// The studio with `count` avatars standing in a row, framed as kelvaro-render frames it.
struct Stage {
    kelvaro::JobPool jobs;
    kelvaro::Scene scene;
    kelvaro::render::Camera* camera = nullptr;
    std::vector<kelvaro::render_app::StagedAvatar> avatars;
    std::string error;

    Stage(int count, int model) : avatars(static_cast<size_t>(count)) {
        camera = &kelvaro::render_app::BuildStudio(scene, {0.894f, 0.906f, 0.925f, 1.0f});
        for (auto& avatar : avatars) {
            error = kelvaro::render_app::LoadAvatar(scene, jobs, AvatarFile(model), avatar);
            if (!error.empty()) return;
        }
        const kelvaro::render::Bounds box = kelvaro::render_app::StandInRow(avatars);
        kelvaro::render_app::PlaceFloorUnder(scene, avatars, box);
        kelvaro::render_app::FrameBounds(*camera, box, float(kWidth) / kHeight);
    }
};

// Arguments: the model (Model), avatars, quality (RenderQuality as an integer), full shadow filter (0 or 1),
// the first avatar turning (0 or 1).
void Frame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    if (!stage.error.empty()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    auto settings = kelvaro::render::RendererSettings::ForQuality(
        static_cast<kelvaro::render::RenderQuality>(state.range(2)));
    settings.shadowFilter =
        state.range(3) != 0 ? kelvaro::render::ShadowFilter::Full : kelvaro::render::ShadowFilter::Fast;
    renderer->settings() = settings;
    // Uploads and, for another shadow filter, building the programs belong to the first frame only.
    if (!renderer->Render(stage.scene, *stage.camera, kWidth, kHeight).has_value()) {
        state.SkipWithError("the frame failed");
        return;
    }
    glFinish();
    kelvaro::Transform& turned = stage.avatars.front().avatar.root()->transform();
    const glm::quat facing = turned.rotation();
    bool turnedAway = false;
    for (auto _ : state) {
        if (state.range(4) != 0) {
            turnedAway = !turnedAway;
            turned.SetRotation(turnedAway ? facing * glm::angleAxis(0.02f, glm::vec3(0, 1, 0)) : facing);
        }
        if (!renderer->Render(stage.scene, *stage.camera, kWidth, kHeight).has_value()) {
            state.SkipWithError("the frame failed");
            return;
        }
        glFinish();  // the frame is done when the GPU is done
    }
}

// The renderers with a mesh and the first light, gathered into `drawn` as a frame gathers them.
void FindDrawn(benchmark::State& state, bool walk) {
    Stage stage(5, kGodette);
    if (!stage.error.empty()) {
        state.SkipWithError(stage.error.c_str());
        return;
    }
    const kelvaro::Scene& scene = stage.scene;
    std::vector<const kelvaro::render::Renderer*> drawn;
    const kelvaro::render::Light* light = nullptr;
    for (auto _ : state) {
        drawn.clear();
        light = nullptr;
        if (walk) {
            for (size_t i = 0; i < scene.rootCount(); ++i) {
                for (const auto* r : scene.root(i).GetComponentsInChildren<kelvaro::render::Renderer>()) {
                    if (r->enabled() && r->mesh) drawn.push_back(r);
                }
            }
            for (size_t i = 0; i < scene.rootCount() && light == nullptr; ++i) {
                for (const auto* l : scene.root(i).GetComponentsInChildren<kelvaro::render::Light>()) {
                    if (l->enabled()) {
                        light = l;
                        break;
                    }
                }
            }
        } else {
            const auto* registry = kelvaro::render::RenderRegistry::Find(scene);
            for (const auto* r : registry->renderers().InSceneOrder()) {
                if (r->mesh) drawn.push_back(r);
            }
            light = registry->FirstLight();
        }
        benchmark::DoNotOptimize(drawn.data());
        benchmark::DoNotOptimize(light);
    }
    state.counters["renderers"] = double(drawn.size());
}

void FindDrawnByWalk(benchmark::State& state) {
    FindDrawn(state, true);
}
void FindDrawnInRegistry(benchmark::State& state) {
    FindDrawn(state, false);
}

constexpr int kLow = static_cast<int>(kelvaro::render::RenderQuality::Low);
constexpr int kMedium = static_cast<int>(kelvaro::render::RenderQuality::Medium);
constexpr int kHigh = static_cast<int>(kelvaro::render::RenderQuality::High);

BENCHMARK(Frame)
    ->ArgNames({"model", "avatars", "quality", "full_shadow", "turning"})
    ->Args({kGodette, 1, kHigh, 1, 1})
    ->Args({kGodette, 1, kHigh, 0, 1})
    ->Args({kGodette, 1, kMedium, 0, 0})
    ->Args({kGodette, 1, kMedium, 0, 1})
    ->Args({kGodette, 1, kLow, 0, 1})
    ->Args({kBuiltIn, 1, kHigh, 1, 1})
    ->Args({kBuiltIn, 1, kMedium, 0, 0})
    ->Args({kBuiltIn, 1, kMedium, 0, 1})
    ->Args({kGodette, 5, kHigh, 1, 1})
    ->Args({kGodette, 5, kHigh, 0, 1})
    ->Args({kGodette, 5, kMedium, 0, 0})
    ->Args({kGodette, 5, kMedium, 0, 1})
    ->Args({kGodette, 5, kLow, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(FindDrawnByWalk)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FindDrawnInRegistry)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    kelvaro::SetLogLevel(kelvaro::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    auto context = kelvaro::host::HeadlessGlContext::Create();
    if (!context) {
        std::fprintf(stderr, "%s\n", context.error().message.c_str());
        return 1;
    }
    auto created = kelvaro::render::SceneRenderer::Create();
    if (!created) {
        std::fprintf(stderr, "%s\n", created.error().message.c_str());
        return 1;
    }
    renderer = created.value().get();
    std::printf("GL: %s; avatars: %s, %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                AvatarFile(kGodette).c_str(), AvatarFile(kBuiltIn).c_str());
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Against the first frame's way, for each stage: the fast filter alone, then each preset, with the
    // avatars turning and, at medium, still.
    const auto frame = [](int model, int avatars, int quality, int fullShadow, int turning) {
        return "Frame/model:" + std::to_string(model) + "/avatars:" + std::to_string(avatars) +
               "/quality:" + std::to_string(quality) + "/full_shadow:" + std::to_string(fullShadow) +
               "/turning:" + std::to_string(turning) + "/min_time:2.000/process_time/real_time";
    };
    for (const auto& [model, avatars] :
         {std::pair{kGodette, 1}, std::pair{kBuiltIn, 1}, std::pair{kGodette, 5}}) {
        const std::string reference = frame(model, avatars, kHigh, 1, 1);
        for (int quality : {kHigh, kMedium, kLow})
            reporter.PrintRatio(frame(model, avatars, quality, 0, 1), reference);
        reporter.PrintRatio(frame(model, avatars, kMedium, 0, 0), reference);
    }
    reporter.PrintRatio(frame(kGodette, 5, kMedium, 0, 1), frame(kGodette, 1, kMedium, 0, 1));
    reporter.PrintRatio("FindDrawnInRegistry/real_time", "FindDrawnByWalk/real_time");
    return 0;
}
