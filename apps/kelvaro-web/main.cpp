// kelvaro in a web page: the application on the page's canvas (WebGL 2), with the built-in avatar standing
// in slot 0, driven by the browser's animation frames.
//
// The assets (built-in avatar, poses) and the interface's font are packed with the page and appear at
// /assets and /fonts; the data folder /kelvaro lives in the browser's IndexedDB. Pictures are downloads,
// shares go through the Web Share API, and AR is WebXR's where the browser has it. The application starts
// once what an earlier visit stored has been read back. The URL's "lang=ja" or "lang=en" sets the
// interface's language, as --lang does on the desktop; without it the browser's language decides.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/scene/app_runtime.h"
#include "apps/kelvaro-web/page_bridge.h"
#include "platform/ar/web/web_xr_device.h"
#include "platform/host/web/browser_language.h"
#include "platform/host/web/web_canvas.h"
#include "platform/host/web/web_file_picker.h"
#include "platform/host/web/web_storage.h"
#include "platform/os/web/download_album.h"
#include "platform/os/web/web_share_sheet.h"
#include "platform/os/web_address.h"

namespace {

using namespace kelvaro;

constexpr const char* kCanvas = "#stage";
constexpr const char* kAssetFolder = "/assets";
constexpr const char* kDataFolder = "/kelvaro";
// A frame that took longer (a background tab, a stall) counts as this long, so nothing jumps.
constexpr float kLongestFrameSeconds = 0.1f;

// The URL's lang= value, in the module's memory (the caller frees it).
// clang-format off
EM_JS(char*, LanguageOfAddress, (), {
    const asked = new URLSearchParams(window.location.search).get("lang") || "";
    const size = lengthBytesUTF8(asked) + 1;
    const text = _malloc(size);
    stringToUTF8(asked, text, size);
    return text;
});
// clang-format on

// What cannot start is shown on the page and in its console.
// clang-format off
EM_JS(void, ShowFailure, (const char* message), {
    const text = "kelvaro: " + UTF8ToString(message);
    console.error(text);
    const note = document.getElementById("failure");
    if (note) {
        note.textContent = text;
        note.hidden = false;
    }
});
// clang-format on

DeviceLanguage InterfaceLanguage() {
    const std::unique_ptr<char, decltype(&std::free)> asked(LanguageOfAddress(), &std::free);
    if (asked) {
        if (const std::optional<DeviceLanguage> named = InterfaceLanguageNamed(asked.get())) return *named;
    }
    return host::BrowserLanguage();
}

struct Page {
    std::unique_ptr<host::WebCanvas> canvas;
    host::WebFilePicker picker;
    host::WebStorage storage{kDataFolder};
    WebShareSheet shareSheet;
    DownloadAlbum album;
    std::unique_ptr<AppRuntime> app;
    std::unique_ptr<web_app::PageBridge> bridge;
    double lastFrame = 0.0;
    bool failed = false;
};

bool StartApplication(Page& page) {
    AppRuntimeOptions options;
    options.scene.assets = AssetPaths::In(kAssetFolder);
    options.screenSize = page.canvas->DrawableSize();
    options.posePictures = true;
    options.shareSheet = &page.shareSheet;
    options.album = &page.album;
    options.stage.ar = ar::MakeWebArFramework();
    // Interactive frames without multisampling; the camera button's pictures are drawn at full quality.
    options.screenQuality = render::RenderQuality::Medium;
    options.scene.openWebAddress = [](const std::string& address) { return OpenWebAddress(address); };
    options.language = InterfaceLanguage();
    const std::filesystem::path data = kDataFolder;
    options.settingsFile = data / kSettingsFileName;
    options.scene.posePictureCache = data / kPosePictureFolderName;
    auto runtime = AppRuntime::Create(page.picker, options);
    if (!runtime) {
        ShowFailure(runtime.error().message.c_str());
        return false;
    }
    page.app = std::move(runtime.value());
    page.canvas->Listen(page.app->input());
    page.bridge = std::make_unique<web_app::PageBridge>(*page.app, page.canvas->PixelsPerCssPixel());
    page.lastFrame = emscripten_get_now();
    return true;
}

void Frame(void* data) {
    Page& page = *static_cast<Page*>(data);
    if (page.failed) return;
    if (!page.app) {
        if (!page.storage.IsLoaded()) return;
        if (!StartApplication(page)) {
            page.failed = true;
            emscripten_cancel_main_loop();
            return;
        }
    }
    AppRuntime& app = *page.app;
    const double started = emscripten_get_now();
    const float seconds = std::min(float((started - page.lastFrame) / 1000.0), kLongestFrameSeconds);
    page.lastFrame = started;

    const bool resized = page.canvas->FitToElement();
    const glm::ivec2 drawable = page.canvas->DrawableSize();
    if (resized) {
        app.SetScreenSize(drawable);
        page.bridge->SetPixelsPerCssPixel(page.canvas->PixelsPerCssPixel());
    }
    app.Step(seconds);
    // A frame left undrawn keeps the canvas's last picture.
    if (app.NeedsDrawing() || resized) {
        if (auto status = app.Render(); !status) {
            ShowFailure(status.error().message.c_str());
            page.failed = true;
            emscripten_cancel_main_loop();
            return;
        }
        app.PresentTo(0, drawable);
        page.bridge->FrameDrawn(emscripten_get_now() - started);
    }
    page.canvas->SetTextInput(app.events().WantsTextInput());
    page.storage.SyncIfChanged();
}

}  // namespace

int main() {
    // Lives as long as the page: the main loop keeps running after main returns.
    static Page page;
    auto canvas = host::WebCanvas::Create(kCanvas);
    if (!canvas) {
        ShowFailure(canvas.error().message.c_str());
        return 1;
    }
    page.canvas = std::move(canvas.value());
    page.storage.Start();
    emscripten_set_main_loop_arg(&Frame, &page, 0, false);
    return 0;
}
