// Loading a large avatar with our loader against tinygltf's own LoadBinaryFromFile (which decodes the
// images one after another with stb_image), on the same file in the same run: tinygltf as the system
// library has it and compiled from its header at -O3 here. Prints the ratios of wall time and of the CPU
// time of the whole process (every thread), each against both baselines.
//
// The file: $KELVARO_VRM_BENCH_FILE, else `kelvaro-avatar write X.vrm --large`, written once to a
// temporary folder.
//   ours, parse + decode   ParseModelFile, then every image decoded on the worker threads
//   ours, full load        the above, plus ReadVrm0 and building the avatar in a scene
// and the images alone on one thread: our decoder against stb_image (with the copy our decoder made).
// Run under `taskset -c 0,1` for the figures on two cores (the job pool follows the process's CPUs).
#include <benchmark/benchmark.h>
#include <tiny_gltf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "bench/support/large_avatar_file.h"
#include "bench/support/ratio_reporter.h"
#include "bench/vrm/tinygltf_o3.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/image_decoder.h"
#include "platform/vrm/vrm0_reader.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

std::string BenchFile() {
    if (const char* chosen = std::getenv("KELVARO_VRM_BENCH_FILE")) return chosen;
    static const std::string large = kelvaro::bench::WriteLargeAvatarFile("kelvaro-vrm-bench-large.vrm");
    return large;
}

void TinygltfLoadBinaryFromFile(benchmark::State& state) {
    const std::string path = BenchFile();
    for (auto _ : state) {
        // A new loader and model for each pass, so nothing carries over from the previous load.
        // Both are destroyed inside the loop body, so freeing them is timed as well.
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

void TinygltfO3LoadBinaryFromFile(benchmark::State& state) {
    const std::string path = BenchFile();
    for (auto _ : state) {
        std::string error;
        if (!kelvaro::bench::TinygltfO3LoadBinaryFromFile(path, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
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

// Every image of the file decoded one after another on this thread, by `decode`.
template <class Decode>
void DecodeImagesOneThread(benchmark::State& state, Decode decode) {
    auto parsed = kelvaro::vrm::ParseModelFile(BenchFile());
    if (!parsed) {
        state.SkipWithError(parsed.error().message.c_str());
        return;
    }
    const kelvaro::vrm::ParsedModel& model = *parsed.value();
    for (auto _ : state) {
        for (size_t i = 0; i < model.gltf.images.size(); ++i) {
            std::vector<std::uint8_t> rgba = decode(kelvaro::vrm::EncodedImageBytes(model, i), model);
            benchmark::DoNotOptimize(rgba.data());
        }
    }
}

void OursDecodeImagesOneThread(benchmark::State& state) {
    DecodeImagesOneThread(state, [](std::span<const std::uint8_t> bytes, const kelvaro::vrm::ParsedModel& m) {
        auto image = kelvaro::vrm::DecodeImage(bytes, m.limits.maxImageDimension);
        return image ? std::move(image.value().rgba) : std::vector<std::uint8_t>();
    });
}

void StbDecodeImagesOneThread(benchmark::State& state) {
    DecodeImagesOneThread(state, [](std::span<const std::uint8_t> bytes, const kelvaro::vrm::ParsedModel&) {
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
        std::vector<std::uint8_t> rgba;
        if (pixels != nullptr) rgba.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
        stbi_image_free(pixels);
        return rgba;
    });
}

// The loads count the CPU time of every thread of the process: ours decodes on the pool's workers.
BENCHMARK(TinygltfLoadBinaryFromFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(TinygltfO3LoadBinaryFromFile)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(OursParseAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(OursFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(OursDecodeImagesOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StbDecodeImagesOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    const std::string tinygltf = "TinygltfLoadBinaryFromFile/process_time/real_time";
    const std::string tinygltfO3 = "TinygltfO3LoadBinaryFromFile/process_time/real_time";
    for (const std::string ours :
         {"OursParseAndDecode/process_time/real_time", "OursFullLoad/process_time/real_time"}) {
        for (const std::string& baseline : {tinygltf, tinygltfO3}) {
            reporter.PrintRatio(ours, baseline);
            reporter.PrintCpuRatio(ours, baseline);
        }
    }
    reporter.PrintRatio(tinygltfO3, tinygltf);
    reporter.PrintRatio("OursDecodeImagesOneThread/real_time", "StbDecodeImagesOneThread/real_time");
    return 0;
}
