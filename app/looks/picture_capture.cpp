#include "app/looks/picture_capture.h"

#include <exception>
#include <fstream>
#include <string>
#include <utility>

#include "app/looks/share_text.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/render/png_writer.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro {
namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out.fail()) throw std::runtime_error("cannot write '" + path.string() + "'");
}

}  // namespace

bool ShrinksPreview(glm::ivec2 screen) {
    // height / width <= 1.65, in whole numbers so that exactly 1.65 counts.
    return screen.x > 0 && 100LL * screen.y <= 165LL * screen.x;
}

PictureCapture::PictureCapture(Controls controls, InterfaceLayers& layers, const CaptureServices& services)
    : controls_(std::move(controls)), layers_(layers), services_(services) {
    RequireRef(controls_.canvas, "the capture needs the canvas");
    RequireRef(controls_.cameraButton, "the capture needs the camera button");
    RequireRef(controls_.hideInterfaceButton, "the capture needs the hide-interface button");
    RequireRef(controls_.interfaceAppearArea, "the capture needs the area that brings the interface back");
    RequireRef(controls_.shareControls, "the capture needs the share controls");
    RequireRef(controls_.preview, "the capture needs the preview");
}

void PictureCapture::Capture() {
    // The button takes no presses while a capture runs, so captures never overlap.
    if (!controls_.cameraButton->interactable) return;
    StartRoutine(CaptureRoutine());
}

void PictureCapture::Share() {
    StartRoutine(ShareRoutine());
}

void PictureCapture::SetCaptureScale(int scale) {
    if (scale != 1 && scale != 2 && scale != 4) {
        LogWarning("ScreenShot: a capture scale of " + std::to_string(scale) + " is not offered");
        return;
    }
    captureScale_ = scale;
}

Routine PictureCapture::CaptureRoutine() {
    controls_.cameraButton->interactable = false;
    layers_->Hide();
    controls_.hideInterfaceButton->SetActive(false);
    controls_.cameraButton->gameObject().SetActive(false);
    co_await WaitFrames(1);

    FramePicture picture = co_await scene().Extension<RenderedFrames>().NextFrame(captureScale_);
    if (picture) {
        screenshot_ = picture;
        StartRoutine(SaveRoutine(picture));
        ShowPreview(picture);
    } else {
        LogError("ScreenShot: the frame could not be read back");
    }
    co_await WaitForSeconds(kPreviewWaitSeconds);

    controls_.interfaceAppearArea->SetActive(true);
    controls_.shareControls->SetActive(true);
    controls_.preview->gameObject().SetActive(true);
    controls_.cameraButton->interactable = true;
}

void PictureCapture::ShowPreview(const FramePicture& picture) {
    auto& rect = *controls_.preview->gameObject().GetComponent<ui::RectTransform>();
    rect.sizeDelta = controls_.canvas->size();
    const glm::ivec2 screen(picture->width, picture->height);
    if (ShrinksPreview(screen)) {
        controls_.preview->transform().SetLocalScale({kShrunkPreviewScale, kShrunkPreviewScale, 0.0f});
    }
    auto shown = std::make_shared<render::Texture>(*picture);
    shown->mipmaps = false;
    ++shown->revision;
    controls_.preview->texture = std::move(shown);
}

Routine PictureCapture::SaveRoutine(FramePicture picture) {
    try {
        if (!services_.permission.IsGranted()) services_.permission.Request();
        auto png = render::EncodePng(*picture);
        if (!png) throw std::runtime_error("cannot encode the picture: " + png.error().message);
        const FolderResult folder = services_.folders.DataFolder();
        if (!folder) throw std::runtime_error(folder.error().message);
        filePath_ = folder.value() / (FormatCompactDateTime(services_.clock.Now()) + ".png");
        WriteFile(filePath_, png.value());
        if (!services_.permission.IsGranted()) co_return;  // the picture stays in the private folder
        co_await services_.album.Add(kAlbumName, filePath_);
    } catch (const std::exception& error) {
        LogError(std::string("ScreenShot: ") + error.what());
    }
}

Routine PictureCapture::ShareRoutine() {
    try {
        const std::string text = ShareText(services_.settings, scene().language());
        const bool shared = co_await services_.shareSheet.Share(text, filePath_);
        if (shared) services_.analytics.Report("share", {{"content_type", std::string("image")}});
    } catch (const std::exception& error) {
        LogError(std::string("Share: ") + error.what());
    }
}

}  // namespace kelvaro
