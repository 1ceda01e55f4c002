// Links every library that scripts/web-deps builds for the web and makes each do one real piece of work,
// run by node: a round trip through zlib, libdeflate, TurboJPEG and libzip, a line of Japanese shaped by
// HarfBuzz on a FreeType face, and a row through SQLite. Prints one line per library and exits non-zero
// when any of them fails. It checks the libraries as built, not Kelvaro's use of them.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <libdeflate.h>
#include <sqlite3.h>
#include <turbojpeg.h>
#include <zip.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Sample() {
    const std::string text = "Kelvaro poses avatars. Kelvaro poses avatars. Kelvaro poses avatars.";
    return Bytes(text.begin(), text.end());
}

// Each check returns "" when the library did its work, otherwise what went wrong.
std::string CheckZlib() {
    const Bytes input = Sample();
    Bytes packed(compressBound(input.size()));
    uLongf packedSize = packed.size();
    if (compress2(packed.data(), &packedSize, input.data(), input.size(), 9) != Z_OK)
        return "compress2 failed";
    Bytes output(input.size());
    uLongf outputSize = output.size();
    if (uncompress(output.data(), &outputSize, packed.data(), packedSize) != Z_OK) return "uncompress failed";
    return output == input && packedSize < input.size() ? "" : "the round trip changed the data";
}

std::string CheckLibdeflate() {
    const Bytes input = Sample();
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    Bytes packed(libdeflate_deflate_compress_bound(compressor, input.size()));
    const size_t packedSize =
        libdeflate_deflate_compress(compressor, input.data(), input.size(), packed.data(), packed.size());
    libdeflate_free_compressor(compressor);
    if (packedSize == 0) return "compression failed";
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    Bytes output(input.size());
    const libdeflate_result result = libdeflate_deflate_decompress(decompressor, packed.data(), packedSize,
                                                                   output.data(), output.size(), nullptr);
    libdeflate_free_decompressor(decompressor);
    return result == LIBDEFLATE_SUCCESS && output == input ? "" : "the round trip changed the data";
}

std::string CheckTurboJpeg() {
    constexpr int kWidth = 16, kHeight = 8;
    Bytes pixels(kWidth * kHeight * 3);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    tjhandle compressor = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int packed = tjCompress2(compressor, pixels.data(), kWidth, 0, kHeight, TJPF_RGB, &jpeg, &jpegSize,
                                   TJSAMP_444, 90, 0);
    tjDestroy(compressor);
    if (packed != 0) return "tjCompress2 failed";
    tjhandle decompressor = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    int result =
        tjDecompressHeader3(decompressor, jpeg, jpegSize, &width, &height, &subsampling, &colorspace);
    Bytes decoded(pixels.size());
    if (result == 0)
        result = tjDecompress2(decompressor, jpeg, jpegSize, decoded.data(), kWidth, 0, kHeight, TJPF_RGB, 0);
    tjDestroy(decompressor);
    tjFree(jpeg);
    if (result != 0) return "decompression failed";
    if (width != kWidth || height != kHeight) return "the header gives another size";
    return decoded[0] > 0 || decoded[3] > 0 ? "" : "the decoded picture is black";
}

std::string CheckLibzip() {
    const char* path = "/tmp/link-check.zip";
    const Bytes input = Sample();
    int error = 0;
    zip_t* archive = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return "zip_open for writing failed";
    zip_source_t* source = zip_source_buffer(archive, input.data(), input.size(), 0);
    if (zip_file_add(archive, "avatar.txt", source, 0) < 0) return "zip_file_add failed";
    if (zip_close(archive) != 0) return "zip_close failed";
    archive = zip_open(path, ZIP_RDONLY, &error);
    if (!archive) return "zip_open for reading failed";
    zip_stat_t stat;
    zip_stat_init(&stat);
    Bytes output(input.size());
    zip_file_t* file = zip_fopen(archive, "avatar.txt", 0);
    const bool read = file && zip_stat(archive, "avatar.txt", 0, &stat) == 0 &&
                      zip_fread(file, output.data(), output.size()) == zip_int64_t(input.size());
    if (file) zip_fclose(file);
    zip_discard(archive);
    if (!read) return "reading the entry back failed";
    if (stat.comp_method != ZIP_CM_DEFLATE) return "the entry was not deflated";
    return output == input ? "" : "the round trip changed the data";
}

std::string CheckFreeTypeAndHarfBuzz(const char* fontFile) {
    FT_Library freetype = nullptr;
    if (FT_Init_FreeType(&freetype) != 0) return "FT_Init_FreeType failed";
    FT_Face face = nullptr;
    if (FT_New_Face(freetype, fontFile, 0, &face) != 0) {
        FT_Done_FreeType(freetype);
        return std::string("FT_New_Face cannot open ") + fontFile;
    }
    FT_Set_Pixel_Sizes(face, 0, 32);
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, "ポーズ", -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    bool drawn = count == 3;
    for (unsigned int i = 0; drawn && i < count; ++i)
        drawn = glyphs[i].codepoint != 0 && positions[i].x_advance > 0;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(freetype);
    return drawn ? "" : "the text did not shape into three glyphs of the font";
}

std::string CheckSqlite() {
    sqlite3* database = nullptr;
    if (sqlite3_open(":memory:", &database) != SQLITE_OK) return "sqlite3_open failed";
    std::string value;
    const int result = sqlite3_exec(
        database,
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT);"
        "INSERT INTO settings VALUES('language', 'ja');"
        "SELECT value FROM settings WHERE key = 'language';",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &value, nullptr);
    sqlite3_close(database);
    if (result != SQLITE_OK) return "a statement failed";
    return value == "ja" ? "" : "the row read back differs";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: link_check FONT_FILE\n");
        return 2;
    }
    const char* fontFile = argv[1];
    const struct {
        const char* name;
        std::function<std::string()> check;
    } checks[] = {
        {"zlib", CheckZlib},
        {"libdeflate", CheckLibdeflate},
        {"libjpeg-turbo", CheckTurboJpeg},
        {"libzip", CheckLibzip},
        {"freetype+harfbuzz", [fontFile] { return CheckFreeTypeAndHarfBuzz(fontFile); }},
        {"sqlite3", CheckSqlite},
    };
    int failed = 0;
    for (const auto& [name, check] : checks) {
        const std::string problem = check();
        std::printf("%s %s%s%s\n", problem.empty() ? "ok  " : "FAIL", name, problem.empty() ? "" : ": ",
                    problem.c_str());
        failed += problem.empty() ? 0 : 1;
    }
    const int total = static_cast<int>(std::size(checks));
    std::printf("%d passed, %d failed\n", total - failed, failed);
    return failed == 0 ? 0 : 1;
}
