// A capture set up as the main scene sets it up, without a GL context: a canvas with one interface layer,
// the camera, hide and share controls and the preview, and the device's services on temporary folders with
// a fixed clock, a share sheet that answers as told and a permission that can be withheld. Frame() runs one
// frame and then hands the picture it was given to whoever asked for the drawn frame, as the runtime does.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/looks/capture_services.h"
#include "app/looks/interface_layers.h"
#include "app/looks/picture_capture.h"
#include "platform/engine/scene.h"
#include "platform/ui/canvas.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {

class AnsweringShareSheet final : public ShareSheet {
public:
    struct Request {
        std::string text;
        std::filesystem::path file;
    };

    Task<bool> Share(const std::string& text, const std::filesystem::path& file) override;
    void Answer(bool shared);

    std::vector<Request> requests;

private:
    std::deque<TaskSource<bool>> waiting_;
};

class SwitchablePermission final : public StoragePermission {
public:
    bool IsGranted() const override { return granted; }
    void Request() override { ++requests; }

    bool granted = true;
    int requests = 0;
};

// A picture of one colour, as the renderer reads a frame back.
FramePicture PlainPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                          std::uint8_t a = 255);
// The pixels of a PNG file, or an empty texture when it cannot be read.
render::Texture ReadPng(const std::filesystem::path& file);
// The PNG files of a folder, by name.
std::vector<std::string> PngFileNames(const std::filesystem::path& folder);

class CaptureFixture {
public:
    explicit CaptureFixture(glm::ivec2 screen = {360, 640});

    void Frame();
    void Frames(int count);
    // Runs frames until `seconds` of scene time have passed.
    void RunFor(float seconds);

    TempFolder data;
    TempFolder pictures;
    AppFolders folders;
    SettingsStore settings;
    FixedLocalClock clock{{2027, 1, 2, 3, 45, 1}};
    PicturesFolderAlbum album{folders};
    AnsweringShareSheet shareSheet;
    SwitchablePermission permission;
    std::unique_ptr<AnalyticsSink> analytics;
    std::unique_ptr<CaptureServices> services;

    Scene scene;
    FramePicture nextPicture;  // what the next requested frame shows
    Ref<ui::Canvas> canvas;
    Ref<GameObject> layer;  // an interface layer the capture hides
    PictureCapture::Controls controls;
    Ref<InterfaceLayers> layers;
    Ref<PictureCapture> capture;
};

}  // namespace kelvaro::testing
