/*
 * Lists the faces fontconfig has for a family and picks one file for regular and one for bold by
 * weight. FindInstalledFamily builds the query and NearestWeight chooses from the resulting set,
 * once per weight range.
 */
#include "platform/text/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <limits>
#include <memory>

namespace kelvaro::text {
namespace {

// These deleters let unique_ptr release fontconfig's objects on every return path, including the
// early ones.
struct ConfigCloser {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternCloser {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetCloser {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct FontSetCloser {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The face of `fonts` whose weight is nearest to `target` within [low, high), if any.
std::optional<std::filesystem::path> NearestWeight(const FcFontSet& fonts, int target, int low, int high) {
    std::optional<std::filesystem::path> best;
    int bestDistance = 0;
    for (int i = 0; i < fonts.nfont; ++i) {
        int weight = 0;
        FcChar8* file = nullptr;
        // A face that lacks either property, or stores it as another type, is passed over.
        if (FcPatternGetInteger(fonts.fonts[i], FC_WEIGHT, 0, &weight) != FcResultMatch ||
            FcPatternGetString(fonts.fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const int distance = std::abs(weight - target);
        // On equal distance the face listed first stays. For a target of 80, weights 50 and 100
        // are 30 and 20 away, so 100 wins.
        if (weight < low || weight >= high || (best && distance >= bestDistance)) continue;
        // The path copies the string, which belongs to the font set and goes away with it.
        best = std::filesystem::path(reinterpret_cast<const char*>(file));
        bestDistance = distance;
    }
    return best;
}

}  // namespace

InstalledFamily FindInstalledFamily(const std::string& family) {
    // A configuration of our own, so nothing here depends on or changes fontconfig's global state.
    const std::unique_ptr<FcConfig, ConfigCloser> config(FcInitLoadConfigAndFonts());
    if (!config) return {};
    const std::unique_ptr<FcPattern, PatternCloser> pattern(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetCloser> objects(
        FcObjectSetBuild(FC_FILE, FC_WEIGHT, nullptr));
    if (!pattern || !objects ||
        !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str())))
        return {};
    const std::unique_ptr<FcFontSet, FontSetCloser> fonts(
        FcFontList(config.get(), pattern.get(), objects.get()));
    if (!fonts) return {};
    // The two ranges meet at semi-bold, so one listed weight can't serve as both regular and bold.
    // A range without a face leaves its field empty.
    return InstalledFamily{
        NearestWeight(*fonts, FC_WEIGHT_REGULAR, 0, FC_WEIGHT_DEMIBOLD),
        NearestWeight(*fonts, FC_WEIGHT_BOLD, FC_WEIGHT_DEMIBOLD, std::numeric_limits<int>::max()),
    };
}

}  // namespace kelvaro::text
