// Gathering what the interface of the main scene draws each frame (its canvases in draw order, each one's
// graphics and the tints its controls give them) from the scene's interface registry, against walking the
// scene for it as frames once did, in the same run, with the heap allocations each gathering makes. Prints
// the ratio at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/scene/asset_paths.h"
#include "app/scene/main_scene.h"
#include "bench/support/ratio_reporter.h"
#include "bench/ui/allocation_count.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/os/scripted_file_picker.h"
#include "platform/ui/draw/control_visuals.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_registry.h"

namespace {

using kelvaro::ui::Canvas;
using kelvaro::ui::Graphic;
using kelvaro::ui::Selectable;

constexpr int kSettleFrames = 10;  // the built-in avatar is handed over and the panels settle

// The main scene as the application builds it, without renderers.
struct Main {
    kelvaro::JobPool jobs;
    kelvaro::ScriptedFilePicker picker;
    kelvaro::Scene scene;
    kelvaro::Input input{scene};
    kelvaro::ui::EventSystem events{scene, input};
    std::string error;

    Main() {
        kelvaro::MainSceneOptions options;
        options.assets = kelvaro::AssetPaths::In(kelvaro::DefaultAssetFolder());
        auto built = kelvaro::BuildMainScene(scene, picker, jobs, {input, events}, options);
        if (!built) {
            error = built.error().message;
            return;
        }
        built.value().FitToScreen({1080, 1920});
        for (int i = 0; i < kSettleFrames; ++i) scene.RunFrame(1.0f / 60.0f);
    }
};

bool HasCanvasAbove(const kelvaro::GameObject& object) {
    for (const kelvaro::GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        if (at->GetComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

// What a frame found by walking: the canvases, then per canvas its graphics and its controls' tints.
size_t GatherByWalk(const kelvaro::Scene& scene, const kelvaro::ui::EventSystem& events) {
    size_t tinted = 0;
    std::vector<Canvas*> canvases;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        for (Canvas* canvas : scene.root(i).GetComponentsInChildren<Canvas>()) {
            if (canvas->enabled() && !HasCanvasAbove(canvas->gameObject())) canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* canvas : canvases) {
        std::unordered_map<const Graphic*, kelvaro::Color> tints;
        std::unordered_set<const kelvaro::ui::Text*> editedTexts;
        for (const Selectable* control : canvas->gameObject().GetComponentsInChildren<Selectable>()) {
            if (!control->enabled()) continue;
            if (control->targetGraphic) {
                tints[control->targetGraphic.Get()] = control->colors.For(events.StateOf(*control));
            }
            const auto* field = dynamic_cast<const kelvaro::ui::InputField*>(control);
            if (field != nullptr && field->isFocused() && field->textComponent) {
                editedTexts.insert(field->textComponent.Get());
            }
        }
        std::vector<Graphic*> graphics = canvas->gameObject().GetComponentsInChildren<Graphic>();
        std::erase_if(graphics, [](const Graphic* g) { return !g->enabled(); });
        for (const Graphic* graphic : graphics) {
            const auto found = tints.find(graphic);
            tinted += found != tints.end() && found->second.g < 1.0f ? 1 : 0;
        }
    }
    return tinted;
}

size_t GatherInRegistry(const kelvaro::Scene& scene, const kelvaro::ui::EventSystem& events,
                        kelvaro::ui::ControlVisuals& visuals) {
    size_t tinted = 0;
    for (const kelvaro::ui::CanvasLayer& layer : kelvaro::ui::UiRegistry::Find(scene)->InDrawOrder()) {
        visuals.Gather(layer.controls, &events);
        for (const Graphic* graphic : layer.graphics) tinted += visuals.TintOf(*graphic).g < 1.0f ? 1 : 0;
    }
    return tinted;
}

void GatherInterface(benchmark::State& state, bool walk) {
    Main main;
    if (!main.error.empty()) {
        state.SkipWithError(main.error.c_str());
        return;
    }
    kelvaro::ui::ControlVisuals visuals;
    size_t tinted = 0;
    const size_t allocationsBefore = kelvaro::bench::AllocationCount();
    for (auto _ : state) {
        tinted =
            walk ? GatherByWalk(main.scene, main.events) : GatherInRegistry(main.scene, main.events, visuals);
        benchmark::DoNotOptimize(tinted);
    }
    state.counters["allocations"] = benchmark::Counter(
        double(kelvaro::bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    size_t graphics = 0;
    for (const kelvaro::ui::CanvasLayer& layer : kelvaro::ui::UiRegistry::Find(main.scene)->InDrawOrder()) {
        graphics += layer.graphics.size();
    }
    state.counters["graphics"] = double(graphics);
}

void GatherInterfaceByWalk(benchmark::State& state) {
    GatherInterface(state, true);
}
void GatherInterfaceInRegistry(benchmark::State& state) {
    GatherInterface(state, false);
}

BENCHMARK(GatherInterfaceByWalk)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(GatherInterfaceInRegistry)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    kelvaro::SetLogLevel(kelvaro::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("GatherInterfaceInRegistry/real_time", "GatherInterfaceByWalk/real_time");
    return 0;
}
