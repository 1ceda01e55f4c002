// The camera button's capture and the share button's share ("ScreenShotShare").
//
// Capture(), across frames:
//   1. the camera button stops taking presses; the interface layers, the hide-interface button and the
//      camera button are hidden; one frame passes;
//   2. the next drawn frame (stage and the logo, no interface) is read back with its alpha, drawn at the
//      capture scale (1: the screen's size; 2 and 4: that many times its width and height, off screen);
//   3. the save starts; the preview is sized to the screen, shrunk to 0.3 when the screen's height is at
//      most 1.65 times its width (taller screens keep the preview's own scale), and shows the picture;
//      0.3 seconds pass;
//   4. the area that brings the interface back, the share controls and the preview are shown, and the
//      camera button takes presses again (it stays hidden until the interface comes back).
// The save, which the capture does not wait for: asks for the storage permission when it is missing,
// writes the PNG into the data folder as "yyyyMMddHHmmss.png" from the local clock (two captures in one
// second write one file, the later replacing the earlier), remembers its path, and, when the permission is
// granted, adds a copy to the album "Kelvaro" (which never replaces an earlier picture there). Failures go
// to the log; the preview still shows.
//
// Share(): sends the latest picture with the share text (share_text.h) to the share sheet; a completed
// share is reported to the analytics sink as the event "share" with content type "image". A cancelled or
// failed share changes nothing.
#pragma once

#include <filesystem>
#include <glm/glm.hpp>

#include "app/looks/capture_services.h"
#include "app/looks/interface_layers.h"
#include "app/looks/rendered_frames.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"

namespace kelvaro {

// Whether the preview is shrunk to 0.3 on a screen of this size.
bool ShrinksPreview(glm::ivec2 screen);

class PictureCapture : public Component {
public:
    static constexpr const char* kAlbumName = "Kelvaro";
    static constexpr float kShrunkPreviewScale = 0.3f;
    static constexpr float kPreviewWaitSeconds = 0.3f;

    struct Controls {
        Ref<ui::Canvas> canvas;  // its screen size is the picture's
        Ref<ui::Button> cameraButton;
        Ref<GameObject> hideInterfaceButton;
        Ref<GameObject> interfaceAppearArea;
        Ref<GameObject> shareControls;
        Ref<ui::RawImage> preview;
    };

    PictureCapture(Controls controls, InterfaceLayers& layers, const CaptureServices& services);

    void Capture();
    void Share();
    // 1, 2 or 4; anything else is refused (logged).
    void SetCaptureScale(int scale);
    int captureScale() const { return captureScale_; }

    // The latest picture and its file; empty before the first capture.
    const FramePicture& screenshot() const { return screenshot_; }
    const std::filesystem::path& filePath() const { return filePath_; }

private:
    Routine CaptureRoutine();
    Routine SaveRoutine(FramePicture picture);
    Routine ShareRoutine();
    void ShowPreview(const FramePicture& picture);

    Controls controls_;
    Ref<InterfaceLayers> layers_;
    const CaptureServices& services_;
    int captureScale_ = 1;
    FramePicture screenshot_;
    std::filesystem::path filePath_;
};

}  // namespace kelvaro
