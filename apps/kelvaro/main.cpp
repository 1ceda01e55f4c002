// kelvaro: the application in a desktop window, with the built-in avatar standing in slot 0.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/app_runtime.h"
#include "app/scene/avatar_title.h"
#include "apps/kelvaro/window_options.h"
#include "apps/kelvaro/window_place_memory.h"
#include "platform/host/gtk_file_picker.h"
#include "platform/host/sdl_window.h"
#include "platform/os/app_folders.h"
#include "platform/os/desktop_share_sheet.h"
#include "platform/os/web_address.h"
#include "platform/render/png_writer.h"

namespace {

using namespace kelvaro;

// A frame that took longer (a stall, a breakpoint) counts as this long, so nothing jumps.
constexpr float kLongestFrameSeconds = 0.1f;
// While the picture stands still the logic keeps stepping (blink timer, routines) at about 20 steps a
// second, sleeping in between unless an event arrives: what is due starts at most a twentieth of a second
// late, and the first changed frame brings back stepping at the frame rate.
constexpr int kStillStepMilliseconds = 50;

int Fail(const std::string& message) {
    std::fprintf(stderr, "kelvaro: %s\n", message.c_str());
    return 1;
}

std::string WriteScreenshot(const AppRuntime& runtime, const std::filesystem::path& file) {
    auto picture = runtime.ReadBack();
    if (!picture) return picture.error().message;
    auto png = render::EncodePng(picture.value());
    if (!png) return png.error().message;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
    return out.flush() ? std::string() : "cannot write " + file.string();
}

}  // namespace

// GTK and D-Bus keep a few allocations for the life of the process on purpose; sanitizer builds are told
// not to report them as leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libglib-2.0.so\nleak:libgtk-3.so\nleak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    const auto parsed =
        window_app::ParseWindowOptions(std::vector<std::string>(argv + 1, argv + argc), DefaultAssetFolder());
    if (!parsed.options) {
        std::fprintf(stderr, "kelvaro: %s\n%s", parsed.message.c_str(), window_app::kUsage);
        return 2;
    }
    const window_app::WindowOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", window_app::kUsage);
        return 0;
    }

    // The window opens where it was last closed, at the size it had then unless --size says otherwise.
    const AppFolders folders;
    const FolderResult data = folders.DataFolder();
    const std::filesystem::path settingsFile =
        data ? data.value() / kSettingsFileName : std::filesystem::path();
    const std::optional<host::WindowPlace> remembered =
        settingsFile.empty() ? std::nullopt : window_app::ReadWindowPlace(settingsFile);
    const glm::ivec2 size = options.size ? *options.size
                            : remembered ? remembered->size
                                         : window_app::kDefaultWindowSize;
    auto window = host::SdlWindow::Create(WindowTitle({}), size.x, size.y,
                                          remembered ? std::optional(remembered->position) : std::nullopt);
    if (!window) return Fail(window.error().message);
    std::unique_ptr<host::GtkFilePicker> picker = host::GtkFilePicker::Create();
    if (!picker) return Fail("cannot open the desktop's file picker");

    host::SdlWindow& shown = *window.value();
    DesktopShareSheet shareSheet([&shown](const std::string& text) { return shown.CopyToClipboard(text); });

    AppRuntimeOptions runtimeOptions;
    runtimeOptions.scene.assets = AssetPaths::In(options.assets);
    runtimeOptions.shareSheet = &shareSheet;
    runtimeOptions.screenSize = window.value()->DrawableSize();
    runtimeOptions.posePictures = true;
    // Interactive frames without multisampling; the camera button's pictures are drawn at full quality.
    runtimeOptions.screenQuality = render::RenderQuality::Medium;
    runtimeOptions.scene.openWebAddress = [](const std::string& address) { return OpenWebAddress(address); };
    runtimeOptions.language = options.language;
    // The Hub reads its credential from the config folder and keeps its sign-in in the data folder.
    if (const FolderResult config = folders.ConfigFolder()) runtimeOptions.scene.hub.configFolder = *config;
    if (data) {
        runtimeOptions.settingsFile = settingsFile;
        runtimeOptions.scene.posePictureCache = data.value() / kPosePictureFolderName;
        runtimeOptions.scene.hub.dataFolder = *data;
    } else {
        std::fprintf(stderr, "kelvaro: nothing made now is kept: %s\n", data.error().message.c_str());
    }
    auto runtime = AppRuntime::Create(*picker, runtimeOptions);
    if (!runtime) return Fail(runtime.error().message);
    AppRuntime& app = *runtime.value();

    const auto started = std::chrono::steady_clock::now();
    auto last = started;
    int wait = 0;
    int drawnFrames = 0;
    int frame = 1;
    std::string title = WindowTitle({});
    bool closedByUser = true;
    for (; window.value()->PumpEvents(app.input(), wait); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        if (options.runForSeconds && now - started >= std::chrono::seconds(*options.runForSeconds)) {
            closedByUser = false;
            break;
        }
        const float seconds =
            std::min(std::chrono::duration<float>(now - last).count(), kLongestFrameSeconds);
        last = now;

        const glm::ivec2 drawable = window.value()->DrawableSize();
        if (drawable != app.screenSize() && drawable.x > 0 && drawable.y > 0) app.SetScreenSize(drawable);
        app.Step(seconds);
        const bool exposed = window.value()->TakeExposed();
        const bool draw = app.NeedsDrawing() || exposed;
        if (draw) {
            if (auto status = app.Render(); !status) return Fail(status.error().message);
            app.PresentTo(0, drawable);
            window.value()->SwapBuffers();
            ++drawnFrames;
        }
        wait = draw ? 0 : kStillStepMilliseconds;
        window.value()->SetTextInput(app.events().WantsTextInput());
        if (std::string now = WindowTitle(CurrentAvatarName(app.mainScene())); now != title) {
            title = std::move(now);
            window.value()->SetTitle(title);
        }

        if (options.screenshot && frame == options.screenshot->afterFrames) {
            const std::string error = WriteScreenshot(app, options.screenshot->file);
            return error.empty() ? 0 : Fail(error);
        }
    }
    // Only a window the user closed says where the user wants it.
    if (closedByUser && !settingsFile.empty())
        window_app::StoreWindowPlace(settingsFile, window.value()->place());
    if (options.runForSeconds) {
        std::printf("kelvaro: %d frames stepped, %d drawn in %d s\n", frame - 1, drawnFrames,
                    *options.runForSeconds);
    }
    return 0;
}
