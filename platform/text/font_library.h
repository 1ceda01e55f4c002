// The interface's font, Noto Sans CJK JP, in its regular and bold faces, opened once: shaping with
// HarfBuzz (which glyphs a text uses and the font's kerning between them), size metrics, and the
// rendering of single glyphs to 8-bit coverage with FreeType.
//
// The faces are found through fontconfig (FromSystem) or given as files (FromFiles). The font files
// are collections holding one face per region; the Japanese face is picked by its family name. When
// no bold face is installed, bold glyphs are drawn by thickening the regular outlines.
//
// Opening never crashes: a missing family, an unreadable file or a file without the Japanese face gives
// a library that is not loaded and carries the error; the caller reports it. Every other operation
// expects a loaded library (the glyph cache and the layout check). Characters the font lacks become its
// .notdef glyph (index 0). The font keeps its kerning in its positioning table (GPOS), for Latin and
// kana alike, which is why shaping goes through HarfBuzz rather than FreeType's kerning call.
//
// Not thread-safe: the faces keep the current size; the library belongs to the thread that draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font_weight.h"

namespace kelvaro::text {

enum class FontErrorCode {
    NotInstalled,    // fontconfig knows no regular face of the family
    CannotOpen,      // the file is missing, unreadable or not a font
    FamilyMissing,   // the file holds no face of the family
    FreeTypeFailed,  // FreeType itself could not start
};

struct FontError {
    FontErrorCode code;
    std::string message;  // one line, naming the file or family
};

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;  // empty: bold is drawn by thickening the regular outlines
};

// Vertical metrics at one pixel size, in whole pixels.
struct SizeMetrics {
    int ascender = 0;    // from the baseline up to the top of the tallest glyphs
    int descender = 0;   // from the baseline down to the bottom of the deepest glyphs (positive)
    int lineHeight = 0;  // from one baseline to the next
};

// A glyph of a shaped text, in the order of the text.
struct ShapedGlyph {
    std::uint32_t glyphIndex = 0;
    std::uint32_t cluster = 0;  // index of the first character it draws; characters drawn together share it
    std::int32_t kerning = 0;   // change of the pen movement after this glyph, in 1/64 pixel
    std::int32_t xOffset = 0;   // shift of the glyph from its pen position, in 1/64 pixel, y up
    std::int32_t yOffset = 0;
};

// A rendered glyph. `coverage` points into FreeType's glyph slot and stays valid until the library
// renders another glyph.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes from one row to the next
    const std::uint8_t* coverage = nullptr;
    int left = 0;              // from the pen position to the image's left edge
    int top = 0;               // from the baseline up to the image's top edge
    std::int32_t advance = 0;  // pen movement, in 1/64 pixel
};

class FontLibrary {
public:
    static constexpr const char* kFamily = "Noto Sans CJK JP";
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 256;

    static FontLibrary FromSystem();
    static FontLibrary FromFiles(const FontFiles& files);

    ~FontLibrary();
    FontLibrary(FontLibrary&& other) noexcept;
    FontLibrary& operator=(FontLibrary&& other) noexcept;

    bool IsLoaded() const { return faces_ != nullptr; }
    // Set when the library is not loaded.
    const std::optional<FontError>& Error() const { return error_; }
    // True when bold glyphs are thickened regular ones.
    bool IsBoldSynthetic() const;

    // Shapes one line of text (no line breaks) in one style, left to right. Pixel sizes run from
    // kMinPixelSize to kMaxPixelSize.
    std::vector<ShapedGlyph> Shape(FontWeight weight, int pixelSize, std::u32string_view text);
    SizeMetrics Metrics(FontWeight weight, int pixelSize);
    // None when FreeType cannot load or render the glyph.
    std::optional<GlyphImage> Render(FontWeight weight, int pixelSize, std::uint32_t glyphIndex);

private:
    struct Faces;

    explicit FontLibrary(FontError error);
    explicit FontLibrary(std::unique_ptr<Faces> faces);

    std::unique_ptr<Faces> faces_;
    std::optional<FontError> error_;
};

}  // namespace kelvaro::text
