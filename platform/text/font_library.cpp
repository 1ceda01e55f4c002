#include "platform/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb-ft.h>
#include <hb.h>

#include <cassert>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"
#include "platform/text/installed_fonts.h"

namespace kelvaro::text {
namespace {

// A face as FreeType renders it and HarfBuzz shapes it, with the pixel size last set on it, so that
// drawing a run at one size sets it only once.
struct SizedFace {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int pixelSize = 0;

    SizedFace() = default;
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;
    ~SizedFace() {
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
    }

    // Takes over `opened`; HarfBuzz reads the font's tables through FreeType.
    void Adopt(FT_Face opened) {
        face = opened;
        hb_face_t* tables = hb_ft_face_create_referenced(face);
        shaper = hb_font_create(tables);
        hb_face_destroy(tables);
    }

    void SetPixelSize(int size) {
        assert(size >= FontLibrary::kMinPixelSize && size <= FontLibrary::kMaxPixelSize);
        if (size == pixelSize) return;
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
        // HarfBuzz then measures in 1/64 pixel, unhinted, like FreeType's linear advances.
        hb_font_set_scale(shaper, size * 64, size * 64);
        pixelSize = size;
    }
};

struct FreeTypeLibrary {
    FT_Library handle = nullptr;

    FreeTypeLibrary() = default;
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    ~FreeTypeLibrary() {
        if (handle) FT_Done_FreeType(handle);
    }
};

struct FaceOrError {
    FT_Face face = nullptr;
    std::optional<FontError> error;
};

FaceOrError OpenError(FontErrorCode code, std::string message) {
    return {nullptr, FontError{code, std::move(message)}};
}

// Opens the upright face of `family` in `file`, which may be a collection of several faces.
FaceOrError OpenFamilyFace(FT_Library freetype, const std::filesystem::path& file, std::string_view family) {
    const std::string name = file.string();
    FT_Face probe = nullptr;
    if (FT_New_Face(freetype, name.c_str(), -1, &probe) != 0) {
        std::error_code ignored;
        const bool exists = std::filesystem::exists(file, ignored);
        return OpenError(
            FontErrorCode::CannotOpen,
            "font file \"" + name + "\" " + (exists ? "is not a font FreeType can read" : "does not exist"));
    }
    const FT_Long faceCount = probe->num_faces;
    FT_Done_Face(probe);
    for (FT_Long index = 0; index < faceCount; ++index) {
        FT_Face face = nullptr;
        if (FT_New_Face(freetype, name.c_str(), index, &face) != 0) continue;
        if (face->family_name && family == face->family_name && !(face->style_flags & FT_STYLE_FLAG_ITALIC))
            return {face, std::nullopt};
        FT_Done_Face(face);
    }
    return OpenError(
        FontErrorCode::FamilyMissing,
        "font file \"" + name + "\" holds no face of the family \"" + std::string(family) + "\"");
}

}  // namespace

struct FontLibrary::Faces {
    FreeTypeLibrary freetype;
    // Declared after the library, so they are closed before it.
    SizedFace regular;
    SizedFace bold;  // no face: bold is the regular face thickened
    hb_buffer_t* buffer = hb_buffer_create();
    hb_language_t japanese = hb_language_from_string("ja", -1);

    Faces() = default;
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() { hb_buffer_destroy(buffer); }

    bool IsSynthetic(FontWeight weight) const { return weight == FontWeight::Bold && !bold.face; }
    SizedFace& Face(FontWeight weight) { return weight == FontWeight::Bold && bold.face ? bold : regular; }
};

FontLibrary::FontLibrary(FontError error) : error_(std::move(error)) {}
FontLibrary::FontLibrary(std::unique_ptr<Faces> faces) : faces_(std::move(faces)) {}
FontLibrary::~FontLibrary() = default;
FontLibrary::FontLibrary(FontLibrary&& other) noexcept = default;
FontLibrary& FontLibrary::operator=(FontLibrary&& other) noexcept = default;

FontLibrary FontLibrary::FromSystem() {
    const InstalledFamily installed = FindInstalledFamily(kFamily);
    if (!installed.regular) {
        return FontLibrary(FontError{
            FontErrorCode::NotInstalled,
            std::string("the font \"") + kFamily + "\" is not installed (Debian package fonts-noto-cjk)"});
    }
    if (!installed.bold)
        LogWarning(std::string("no bold face of \"") + kFamily + "\" is installed; bold text is thickened");
    return FromFiles(FontFiles{*installed.regular, installed.bold.value_or(std::filesystem::path())});
}

FontLibrary FontLibrary::FromFiles(const FontFiles& files) {
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->freetype.handle) != 0) {
        faces->freetype.handle = nullptr;
        return FontLibrary(FontError{FontErrorCode::FreeTypeFailed, "FreeType could not start"});
    }
    FaceOrError regular = OpenFamilyFace(faces->freetype.handle, files.regular, kFamily);
    if (regular.error) return FontLibrary(std::move(*regular.error));
    faces->regular.Adopt(regular.face);
    if (!files.bold.empty()) {
        FaceOrError bold = OpenFamilyFace(faces->freetype.handle, files.bold, kFamily);
        if (bold.error) return FontLibrary(std::move(*bold.error));
        faces->bold.Adopt(bold.face);
    }
    return FontLibrary(std::move(faces));
}

bool FontLibrary::IsBoldSynthetic() const {
    assert(IsLoaded());
    return faces_->IsSynthetic(FontWeight::Bold);
}

std::vector<ShapedGlyph> FontLibrary::Shape(FontWeight weight, int pixelSize, std::u32string_view text) {
    assert(IsLoaded());
    SizedFace& sized = faces_->Face(weight);
    sized.SetPixelSize(pixelSize);
    hb_buffer_t* buffer = faces_->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, faces_->japanese);
    // The script is guessed from the text; the font kerns every script it covers the same way.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(sized.shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // The layout moves the pen by FreeType's advance (which counts synthetic thickening), so only
        // what shaping changes on top of the glyph's own advance is kept.
        const std::int32_t nominal = hb_font_get_glyph_h_advance(sized.shaper, infos[i].codepoint);
        glyphs[i] = ShapedGlyph{infos[i].codepoint, infos[i].cluster, positions[i].x_advance - nominal,
                                positions[i].x_offset, positions[i].y_offset};
    }
    return glyphs;
}

SizeMetrics FontLibrary::Metrics(FontWeight weight, int pixelSize) {
    assert(IsLoaded());
    SizedFace& sized = faces_->Face(weight);
    sized.SetPixelSize(pixelSize);
    // FreeType rounds these outwards to whole pixels for scalable fonts.
    const FT_Size_Metrics& metrics = sized.face->size->metrics;
    return SizeMetrics{int(metrics.ascender / 64), int(-metrics.descender / 64), int(metrics.height / 64)};
}

std::optional<GlyphImage> FontLibrary::Render(FontWeight weight, int pixelSize, std::uint32_t glyphIndex) {
    assert(IsLoaded());
    SizedFace& sized = faces_->Face(weight);
    sized.SetPixelSize(pixelSize);
    // Light hinting fits outlines to the pixel grid vertically only, which keeps the shapes and
    // spacing of the design while making horizontal strokes crisp.
    if (FT_Load_Glyph(sized.face, glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return std::nullopt;
    FT_GlyphSlot slot = sized.face->glyph;
    // Unrounded advances keep spacing even; the layout rounds each pen position instead.
    std::int32_t advance = std::int32_t(slot->linearHoriAdvance >> 10);
    if (faces_->IsSynthetic(weight)) {
        const FT_Pos before = slot->advance.x;
        FT_GlyphSlot_Embolden(slot);
        advance += std::int32_t(slot->advance.x - before);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.rows > 0 && (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0)) return std::nullopt;
    return GlyphImage{int(bitmap.width), int(bitmap.rows), bitmap.pitch, bitmap.buffer,
                      slot->bitmap_left, slot->bitmap_top, advance};
}

}  // namespace kelvaro::text
