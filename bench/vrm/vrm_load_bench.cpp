// Loading a large avatar with our loader against tinygltf's own LoadBinaryFromFile (which decodes the
// images one after another with stb_image), on the same file in the same run. Prints the ratios.
//
// The file: $KELVARO_VRM_BENCH_FILE, else the largest sample model beside the repository.
//   ours, parse + decode   ParseModelFile, then every image decoded on the worker threads
//   ours, full load        the above, plus ReadVrm0 and building the avatar in a scene
#include <benchmark/benchmark.h>
#include <tiny_gltf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "bench/support/ratio_reporter.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/image_decoder.h"
#include "platform/vrm/vrm0_reader.h"

namespace {

std::string BenchFile() {
    if (const char* chosen = std::getenv("KELVARO_VRM_BENCH_FILE")) return chosen;
    return (std::filesystem::path(KELVARO_SHARED_DIR) / "models" / "Godette_vrm_v4.vrm").string();
}

void TinygltfLoadBinaryFromFile(benchmark::State& state) {
    const std::string path = BenchFile();
    for (auto _ : state) {
        tinygltf::TinyGLTF loader;
        tinygltf::Model model;
        std::string error, warning;
        if (!loader.LoadBinaryFromFile(&model, &error, &warning, path)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(model.images.data());
    }
}

void OursParseAndDecode(benchmark::State& state) {
    const std::string path = BenchFile();
    kelvaro::JobPool pool;
    for (auto _ : state) {
        auto parsed = kelvaro::vrm::ParseModelFile(path);
        if (!parsed) {
            state.SkipWithError(parsed.error().message.c_str());
            return;
        }
        const kelvaro::vrm::ParsedModel& model = *parsed.value();
        std::vector<std::optional<kelvaro::vrm::LoadResult<kelvaro::vrm::DecodedImage>>> images(
            model.gltf.images.size());
        pool.ParallelFor(images.size(), [&](size_t i) {
            images[i] = kelvaro::vrm::DecodeImage(kelvaro::vrm::EncodedImageBytes(model, i),
                                                  model.limits.maxImageDimension);
        });
        benchmark::DoNotOptimize(images.data());
    }
}

void OursFullLoad(benchmark::State& state) {
    const std::string path = BenchFile();
    kelvaro::JobPool pool;
    for (auto _ : state) {
        kelvaro::Scene scene;
        auto parsed = kelvaro::vrm::ParseModelFile(path);
        if (!parsed) {
            state.SkipWithError(parsed.error().message.c_str());
            return;
        }
        auto vrm = kelvaro::vrm::ReadVrm0(*parsed.value());
        std::optional<kelvaro::vrm::Vrm0Data> data;
        if (vrm) data = std::move(vrm).value();
        auto avatar = kelvaro::vrm::AvatarImporter(scene, pool, parsed.value(), std::move(data)).LoadNow();
        if (!avatar) {
            state.SkipWithError(avatar.error().message.c_str());
            return;
        }
        state.PauseTiming();  // tearing the scene down is not part of loading
        avatar.value() = {};
        state.ResumeTiming();
    }
}

BENCHMARK(TinygltfLoadBinaryFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursParseAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OursFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    kelvaro::SetLogLevel(kelvaro::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(BenchFile(), missing);
    if (missing) {
        std::fprintf(stderr, "no avatar file at %s; set KELVARO_VRM_BENCH_FILE\n", BenchFile().c_str());
        return 1;
    }
    std::printf("file: %s (%ju bytes)\n", BenchFile().c_str(), size);
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto baseline = reporter.times().find("TinygltfLoadBinaryFromFile/real_time");
    if (baseline == reporter.times().end()) return 0;
    for (const auto& [name, time] : reporter.times()) {
        if (name != baseline->first)
            std::printf("%s / tinygltf: %.2f\n", name.c_str(), time / baseline->second);
    }
    return 0;
}
