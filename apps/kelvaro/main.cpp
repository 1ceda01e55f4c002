// kelvaro: the application in a desktop window, with the built-in avatar standing in slot 0.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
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

using Clock = std::chrono::steady_clock;

// A frame that took longer than it was meant to (a stall, a breakpoint) counts as this much longer, so
// nothing jumps.
constexpr double kLongestLateSeconds = 0.1;
// While the picture stands still the logic sleeps until the scene's next due time (a blink, a routine's
// wait, the breathing's next step) or an event, but at most this long: work the scene cannot
// foresee (a component counting seconds in its Update) comes at most this late.
constexpr double kLongestSleepSeconds = 0.25;
// Frames follow each other no faster than this share of the display's refresh: with vertical sync the
// swap waits for the refresh itself, without it (a virtual display) this keeps the loop from spinning.
constexpr double kPaceShareOfRefresh = 0.9;

// The CPU time the whole process has used, every thread (the GL driver's too) counted.
double ProcessCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "kelvaro: %s\n", message.c_str());
    return 1;
}

// Returns an empty string on success and the error text otherwise; main turns that text into the
// exit code.
std::string WriteScreenshot(const AppRuntime& runtime, const std::filesystem::path& file) {
    auto picture = runtime.ReadBack();
    if (!picture) return picture.error().message;
    auto png = render::EncodePng(picture.value());
    if (!png) return png.error().message;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.value().data()), std::streamsize(png.value().size()));
    // One test covers opening, writing and flushing: an earlier failure leaves the stream in a
    // failed state, and the stream that flush returns then converts to false.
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

    const Clock::time_point started = Clock::now();
    const double cpuAtStart = ProcessCpuSeconds();
    double drawingCpu = 0.0;
    const Clock::duration framePace = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kPaceShareOfRefresh * window.value()->RefreshSeconds()));
    Clock::time_point last = started;
    Clock::duration planned{0};  // how long after the last step the next one was meant to come
    int wait = 0;
    int drawnFrames = 0;
    int frame = 1;
    std::string title = WindowTitle({});
    bool closedByUser = true;
    for (; window.value()->PumpEvents(app.input(), wait); ++frame) {
        const Clock::time_point now = Clock::now();
        if (options.runForSeconds && now - started >= std::chrono::seconds(*options.runForSeconds)) {
            closedByUser = false;
            break;
        }
        // A step after a planned sleep counts the whole sleep, so the scene's clock keeps up with the day's.
        const double meant = std::chrono::duration<double>(planned).count();
        const float seconds =
            float(std::min(std::chrono::duration<double>(now - last).count(), meant + kLongestLateSeconds));
        last = now;

        const glm::ivec2 drawable = window.value()->DrawableSize();
        if (drawable != app.screenSize() && drawable.x > 0 && drawable.y > 0) app.SetScreenSize(drawable);
        app.Step(seconds);
        const bool exposed = window.value()->TakeExposed();
        const bool draw = app.NeedsDrawing() || exposed;
        if (draw) {
            const double cpuBeforeDrawing = ProcessCpuSeconds();
            if (auto status = app.Render(); !status) return Fail(status.error().message);
            app.PresentTo(0, drawable);
            window.value()->SwapBuffers();
            ++drawnFrames;
            drawingCpu += ProcessCpuSeconds() - cpuBeforeDrawing;
        }
        // The next step: at the display's pace while the picture changes, else when something comes due
        // or an event arrives. Not before the pace, events or not: no frame comes sooner than it is shown.
        const double due = draw ? 0.0 : std::min(app.SecondsUntilDue(), kLongestSleepSeconds);
        planned = std::max(framePace,
                           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due)));
        std::this_thread::sleep_until(now + framePace);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(now + planned - Clock::now());
        wait = int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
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
        const double cpu = ProcessCpuSeconds() - cpuAtStart;
        std::printf("kelvaro: %.2f s of CPU (%.1f %% of one core), %.2f s of it drawing\n", cpu,
                    100.0 * cpu / *options.runForSeconds, drawingCpu);
    }
    return 0;
}
