// The cost of saving a picture as PNG: our encoder (filters chosen per row, libdeflate level 1) against a
// libdeflate level-1 encode without filters (our encoder so set, and written out plainly here: rows copied
// behind their filter bytes, compressed, framed), and against libpng as captures once used it (level 3, no
// filter) and with its own defaults, in the same run. Prints time and size ratios at the end.
//
// The picture: $KELVARO_PNG_BENCH_IMAGE, else the built-in avatar's capture in docs/.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "platform/render/png_writer.h"

namespace {

std::string ImageFile() {
    if (const char* chosen = std::getenv("KELVARO_PNG_BENCH_IMAGE")) return chosen;
    return std::string(KELVARO_SOURCE_DIR) + "/docs/builtin-avatar.png";
}

kelvaro::render::Texture LoadPicture() {
    kelvaro::render::Texture picture;
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&decoded, ImageFile().c_str())) return picture;
    decoded.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(decoded));
    if (!png_image_finish_read(&decoded, nullptr, picture.rgba.data(), 0, nullptr)) return {};
    picture.width = int(decoded.width);
    picture.height = int(decoded.height);
    return picture;
}

const kelvaro::render::Texture& Picture() {
    static const kelvaro::render::Texture picture = LoadPicture();
    return picture;
}

std::map<std::string, size_t> fileBytes;  // by benchmark name, without "/real_time"

// Captures' former encoder, kept here as the baseline: libpng writing row by row into memory.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

bool EncodeWithLibpng(const kelvaro::render::Texture& image, int level, int filters,
                      std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_write_info(png, info);
    const size_t rowBytes = size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        png_write_row(png, const_cast<png_bytep>(image.rgba.data() + size_t(y) * rowBytes));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

void Libpng(benchmark::State& state) {
    const kelvaro::render::Texture& picture = Picture();
    const bool defaults = state.range(0) != 0;
    std::vector<std::uint8_t> png;
    for (auto _ : state) {
        png.clear();
        png.reserve(picture.rgba.size() / 4);
        if (!EncodeWithLibpng(picture, defaults ? -1 : 3, defaults ? PNG_ALL_FILTERS : PNG_FILTER_NONE,
                              png)) {
            state.SkipWithError("libpng failed");
            return;
        }
        benchmark::DoNotOptimize(png.data());
    }
    fileBytes[defaults ? "Libpng/defaults:1" : "Libpng/defaults:0"] = png.size();
    state.counters["file_kB"] = double(png.size()) / 1024.0;
}

void Encode(benchmark::State& state, const char* name, const kelvaro::render::PngSettings& settings) {
    const kelvaro::render::Texture& picture = Picture();
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = kelvaro::render::EncodePng(picture, settings);
        if (!png) {
            state.SkipWithError(png.error().message.c_str());
            return;
        }
        bytes = png.value().size();
        benchmark::DoNotOptimize(png.value().data());
    }
    fileBytes[name] = bytes;
    state.counters["file_kB"] = double(bytes) / 1024.0;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, size_t size) {
    PutU32(out, std::uint32_t(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    PutU32(out, std::uint32_t(libdeflate_crc32(0, out.data() + typeAt, size + 4)));
}

// A no-filter level-1 encode as one writes it with libdeflate, allocating what it needs each time.
std::vector<std::uint8_t> PlainLibdeflateEncode(const kelvaro::render::Texture& image) {
    const size_t rowBytes = size_t(image.width) * 4;
    std::vector<std::uint8_t> rows;
    rows.reserve((rowBytes + 1) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        const std::uint8_t* row = image.rgba.data() + size_t(y) * rowBytes;
        rows.insert(rows.end(), row, row + rowBytes);
    }
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
    std::vector<std::uint8_t> zlib(libdeflate_zlib_compress_bound(compressor, rows.size()));
    zlib.resize(libdeflate_zlib_compress(compressor, rows.data(), rows.size(), zlib.data(), zlib.size()));
    libdeflate_free_compressor(compressor);
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, std::uint32_t(image.width));
    PutU32(header, std::uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", zlib.data(), zlib.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

void PlainLibdeflateLevel1(benchmark::State& state) {
    const kelvaro::render::Texture& picture = Picture();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = PlainLibdeflateEncode(picture);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    fileBytes["PlainLibdeflateLevel1"] = bytes;
    state.counters["file_kB"] = double(bytes) / 1024.0;
}

void UnfilteredLevel1(benchmark::State& state) {
    Encode(state, "UnfilteredLevel1", {1, kelvaro::render::PngRowFilter::None});
}
void Ours(benchmark::State& state) {
    Encode(state, "Ours", {});
}

BENCHMARK(Libpng)->ArgName("defaults")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainLibdeflateLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UnfilteredLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void PrintSizeRatio(const std::string& measured, const std::string& baseline) {
    const auto m = fileBytes.find(measured);
    const auto b = fileBytes.find(baseline);
    if (m == fileBytes.end() || b == fileBytes.end() || b->second == 0) return;
    std::printf("size %s / %s = %.3f\n", measured.c_str(), baseline.c_str(), double(m->second) / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!Picture().IsValid()) {
        std::fprintf(stderr, "cannot read %s\n", ImageFile().c_str());
        return 1;
    }
    std::printf("picture: %s, %d x %d\n", ImageFile().c_str(), Picture().width, Picture().height);
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Ours", "UnfilteredLevel1"},
        {"Ours", "PlainLibdeflateLevel1"},
        {"Ours", "Libpng/defaults:1"},
        {"Ours", "Libpng/defaults:0"},
        {"UnfilteredLevel1", "Libpng/defaults:1"},
    };
    for (const auto& [measured, baseline] : pairs) {
        reporter.PrintRatio(measured + "/real_time", baseline + "/real_time");
        PrintSizeRatio(measured, baseline);
    }
    return 0;
}
