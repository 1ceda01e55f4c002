// kelvaro-contact-sheet: renders every preset pose of one category on an avatar into one labelled PNG
// grid, so that a category can be reviewed at a glance.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/host/headless_gl_context.h"
#include "platform/humanoid/clip_json.h"
#include "platform/render/png_writer.h"
#include "tools/contact-sheet/contact_sheet.h"
#include "tools/contact-sheet/sheet_arguments.h"
#include "tools/poses/clip_folder.h"

namespace {

using namespace kelvaro;

int Fail(const std::string& message) {
    // Returns the exit code, so that main can report and leave in one statement.
    std::fprintf(stderr, "kelvaro-contact-sheet: %s\n", message.c_str());
    return 1;
}

// One cell per clip file, labelled with its number and the clip's name.
bool ReadCells(const std::vector<std::filesystem::path>& files, std::vector<contact_sheet::SheetCell>& cells,
               std::string& error) {
    for (const std::filesystem::path& file : files) {
        // The first unreadable clip stops the reading. Cells added before it stay in `cells`, so a
        // caller should use them only on success.
        auto clip = ReadClipFile(file);
        if (!clip) {
            error = file.string() + ": " + clip.error().message;
            return false;
        }
        contact_sheet::SheetCell cell;
        cell.label = file.stem().string() + " " + clip.value().name();
        // A preset is stored as a clip, and its pose is the clip's value at time zero.
        clip.value().Sample(0.0f, cell.pose);
        cells.push_back(std::move(cell));
    }
    return true;
}

bool WritePng(const render::Texture& image, const std::filesystem::path& path, std::string& error) {
    // Encoding comes before the file is opened, so an image that cannot be encoded leaves an
    // existing output file untouched.
    auto png = render::EncodePng(image);
    if (!png) {
        error = png.error().message;
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
    // Covers a failed open too: the stream stays in its failed state and the write does nothing.
    if (!out) error = "cannot write " + path.string();
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const contact_sheet::SheetArguments parsed =
        contact_sheet::ParseSheetArguments(arguments, KELVARO_SOURCE_DIR);
    if (parsed.help) {
        std::printf("%s", contact_sheet::SheetUsage().c_str());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kelvaro-contact-sheet: %s\n%s", parsed.error.c_str(),
                     contact_sheet::SheetUsage().c_str());
        return 1;
    }

    const auto files = poses::CategoryClipFiles(parsed.posesFolder, parsed.category);
    if (files.empty()) return Fail("no clip files in " + (parsed.posesFolder / parsed.category).string());
    std::vector<contact_sheet::SheetCell> cells;
    std::string error;
    if (!ReadCells(files, cells, error)) return Fail(error);

    JobPool jobs;
    auto loaded = poses::PosedAvatar::Load(jobs, parsed.avatar);
    if (!loaded.avatar) return Fail(loaded.error);
    auto context = host::HeadlessGlContext::Create();
    if (!context) return Fail(context.error().message);
    auto renderer = render::SceneRenderer::Create();
    if (!renderer) return Fail(renderer.error().message);
    contact_sheet::SheetLabels labels;
    if (!labels.IsReady())
        std::fprintf(stderr, "kelvaro-contact-sheet: no labels: %s\n", labels.Error().c_str());

    auto sheet =
        contact_sheet::RenderContactSheet(*loaded.avatar, *renderer.value(), labels, cells, parsed.options);
    if (!sheet) return Fail(sheet.error().message);
    if (!WritePng(sheet.value(), parsed.output, error)) return Fail(error);
    return 0;
}
