// Cost of showing the pose menu's 60 button labels, against plain FreeType drawing the same glyphs,
// measured side by side, in Japanese ("たつ1-01" … "たつ1-60", argument 0) and English ("Standing1-01"
// …, argument 1), 16 px, centred in 110 × 30 buttons:
//
//   baseline: FT_Load_Char + FT_Render_Glyph for every character of the 60 labels (no cache, no layout)
//   cold:     a fresh glyph cache: shaping and layout, rendering each distinct glyph once
//   warm:     the cache already holds the glyphs: shaping and layout only (every later frame)
//
// After the runs it prints each measurement's ratio to the baseline.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "platform/text/font_library.h"
#include "platform/text/installed_fonts.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"

namespace kelvaro::text {
namespace {

constexpr int kButtonCount = 60;
constexpr int kPixelSize = 16;

std::vector<std::string> MenuLabels(int language) {
    const std::string category = language == 0 ? "たつ1" : "Standing1";
    std::vector<std::string> labels;
    for (int k = 1; k <= kButtonCount; ++k) {
        labels.push_back(category + "-" + (k < 10 ? "0" : "") + std::to_string(k));
    }
    return labels;
}

FontLibrary& Fonts() {
    static FontLibrary fonts = FontLibrary::FromSystem();
    return fonts;
}

// Lays out every label in its button; the layouts are kept as the interface keeps them.
void LayOutMenu(GlyphCache& cache, const std::vector<std::string>& labels, std::vector<TextLayout>& layouts) {
    TextBox button;
    button.width = 110.0f;
    button.height = 30.0f;
    button.horizontal = HorizontalAlignment::Center;
    button.vertical = VerticalAlignment::Middle;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const StyledRun runs[] = {{labels[i], kPixelSize, false, Color{0.2f, 0.2f, 0.2f, 1.0f}}};
        layouts[i] = LayoutText(cache, runs, button);
    }
    benchmark::DoNotOptimize(layouts.data());
}

void BM_BaselineFreeTypeRender(benchmark::State& state) {
    FT_Library freetype = nullptr;
    FT_Init_FreeType(&freetype);
    const std::string file = FindInstalledFamily(FontLibrary::kFamily).regular.value_or("").string();
    FT_Face face = nullptr;
    for (FT_Long index = 0; FT_New_Face(freetype, file.c_str(), index, &face) == 0; ++index) {
        if (std::string(face->family_name) == FontLibrary::kFamily) break;
        FT_Done_Face(face);
        face = nullptr;
    }
    if (!face) {
        state.SkipWithError("the interface font is not installed");
        FT_Done_FreeType(freetype);
        return;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelSize);
    std::vector<std::u32string> labels;
    for (const std::string& label : MenuLabels(int(state.range(0)))) labels.push_back(DecodeUtf8(label));
    for (auto _ : state) {
        for (const std::u32string& label : labels) {
            for (const char32_t c : label) {
                FT_Load_Char(face, c, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP);
                FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
                benchmark::DoNotOptimize(face->glyph->bitmap.buffer);
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(freetype);
}
BENCHMARK(BM_BaselineFreeTypeRender)->Arg(0)->Arg(1);

void BM_MenuCold(benchmark::State& state) {
    if (!Fonts().IsLoaded()) return state.SkipWithError(Fonts().Error()->message.c_str());
    const std::vector<std::string> labels = MenuLabels(int(state.range(0)));
    std::vector<TextLayout> layouts(labels.size());
    for (auto _ : state) {
        GlyphCache cache(Fonts());
        LayOutMenu(cache, labels, layouts);
    }
}
BENCHMARK(BM_MenuCold)->Arg(0)->Arg(1);

void BM_MenuWarm(benchmark::State& state) {
    if (!Fonts().IsLoaded()) return state.SkipWithError(Fonts().Error()->message.c_str());
    const std::vector<std::string> labels = MenuLabels(int(state.range(0)));
    std::vector<TextLayout> layouts(labels.size());
    GlyphCache cache(Fonts());
    LayOutMenu(cache, labels, layouts);
    for (auto _ : state) LayOutMenu(cache, labels, layouts);
}
BENCHMARK(BM_MenuWarm)->Arg(0)->Arg(1);

}  // namespace
}  // namespace kelvaro::text

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kelvaro::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (time per iteration; /0 Japanese, /1 English):\n");
    for (const char* language : {"/0", "/1"}) {
        const std::string baseline = std::string("BM_BaselineFreeTypeRender") + language;
        reporter.PrintRatio(std::string("BM_MenuCold") + language, baseline);
        reporter.PrintRatio(std::string("BM_MenuWarm") + language, baseline);
    }
    benchmark::Shutdown();
    return 0;
}
