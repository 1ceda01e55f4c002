#include "tests/app/looks/capture_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/looks/rendered_frames.h"
#include "app/panels/interface_kit.h"
#include "platform/vrm/image_decoder.h"

namespace kelvaro::testing {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

Task<bool> AnsweringShareSheet::Share(const std::string& text, const std::filesystem::path& file) {
    requests.push_back({text, file});
    return waiting_.emplace_back().task();
}

void AnsweringShareSheet::Answer(bool shared) {
    waiting_.front().SetResult(shared);
    waiting_.pop_front();
}

FramePicture PlainPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                          std::uint8_t a) {
    auto picture = std::make_shared<render::Texture>();
    picture->width = width;
    picture->height = height;
    picture->rgba.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < picture->rgba.size(); i += 4) {
        picture->rgba[i] = r;
        picture->rgba[i + 1] = g;
        picture->rgba[i + 2] = b;
        picture->rgba[i + 3] = a;
    }
    return picture;
}

render::Texture ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto decoded = vrm::DecodeImage(bytes, 8192);
    render::Texture image;
    if (!decoded.has_value()) return image;
    image.width = decoded.value().width;
    image.height = decoded.value().height;
    image.rgba = std::move(decoded.value().rgba);
    return image;
}

std::vector<std::string> PngFileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(folder)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

CaptureFixture::CaptureFixture(glm::ivec2 screen) {
    folders.SetDataFolder(data.path());
    folders.SetPicturesFolder(pictures.path());
    if (!settings.Open(data.path() / "settings.sqlite")) throw std::runtime_error("cannot open the settings");
    analytics = std::make_unique<AnalyticsSink>(data.path() / "analytics.jsonl", clock);
    services = std::make_unique<CaptureServices>(
        CaptureServices{settings, folders, clock, album, shareSheet, permission, *analytics});
    nextPicture = PlainPicture(screen.x, screen.y, 200, 40, 40);

    GameObject& root = scene.CreateObject("Canvas");
    auto& canvasComponent = root.AddComponent<ui::Canvas>();
    canvasComponent.pixelSize = glm::vec2(screen);
    canvas = canvasComponent;
    layer = kit::Element(scene, "SlotBar", root, {});
    GameObject& overlay = kit::Element(scene, "CaptureOverlay", root, {});
    controls.canvas = canvas;
    controls.cameraButton = kit::MakeButton(scene, "CameraButton", root, {}, "Photo");
    controls.hideInterfaceButton =
        kit::MakeButton(scene, "HideInterfaceButton", root, {}, "Hide").gameObject();
    controls.interfaceAppearArea = kit::Element(scene, "InterfaceAppearArea", overlay, {});
    controls.shareControls = kit::Element(scene, "ShareControls", overlay, {});
    GameObject& preview = kit::Element(scene, "CapturePreview", overlay, {});
    controls.preview = preview.AddComponent<ui::RawImage>();
    for (const Ref<GameObject>& hidden :
         {controls.interfaceAppearArea, controls.shareControls, Ref<GameObject>(preview)}) {
        hidden->SetActive(false);
    }
    layers = scene.CreateObject("InterfaceLayers")
                 .AddComponent<InterfaceLayers>(root, std::vector<Ref<GameObject>>{overlay});
    capture =
        scene.CreateObject("ScreenShotShare").AddComponent<PictureCapture>(controls, *layers, *services);
    Frame();
}

void CaptureFixture::Frame() {
    scene.RunFrame(kFrameSeconds);
    auto& frames = scene.Extension<RenderedFrames>();
    if (frames.HasRequests()) frames.Deliver(nextPicture);
}

void CaptureFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void CaptureFixture::RunFor(float seconds) {
    const double end = scene.time().time + seconds;
    while (scene.time().time < end) Frame();
}

}  // namespace kelvaro::testing
