// A small program over the web's JS libraries (web_xr.js, web_os.js) for glue_test.js to drive under node
// with a stand-in browser: the WebXR framework as the app would use it, and the share and download calls.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/ar/web/web_xr_device.h"

extern "C" {
int kelvaro_web_download(const std::uint8_t* bytes, int length, const char* name, const char* type);
int kelvaro_web_share(const std::uint8_t* bytes, int length, const char* name, const char* type,
                      const char* text);
int kelvaro_web_share_answer(int number);
}

namespace {

std::shared_ptr<kelvaro::ar::ArFramework> framework = kelvaro::ar::MakeWebArFramework();
const std::uint8_t kPicture[] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int ProbeCheckAvailability() {
    return static_cast<int>(framework->CheckAvailability());
}

EMSCRIPTEN_KEEPALIVE void ProbeSetRunning(int running) {
    framework->SetRunning(running != 0);
}

EMSCRIPTEN_KEEPALIVE void ProbeDetectPlanes() {
    framework->SetPlaneDetection(kelvaro::ar::PlaneDetection::Horizontal);
}

EMSCRIPTEN_KEEPALIVE int ProbeTrack() {
    framework->Track();
    return static_cast<int>(framework->state());
}

// The camera's position (0–2) and the direction it looks in (3–5).
EMSCRIPTEN_KEEPALIVE float ProbeCamera(int index) {
    const kelvaro::ar::CameraFrame camera = framework->camera();
    const glm::vec3 forward = camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return index < 3 ? camera.position[index] : forward[index - 3];
}

EMSCRIPTEN_KEEPALIVE int ProbePlaneCount() {
    return static_cast<int>(framework->planes().size());
}

// A plane's id (0), centre (1–3) and size (4–5).
EMSCRIPTEN_KEEPALIVE float ProbePlane(int plane, int index) {
    const kelvaro::ar::DetectedPlane found = framework->planes().at(static_cast<std::size_t>(plane));
    if (index == 0) return static_cast<float>(found.id);
    return index < 4 ? found.center[index - 1] : found.size[index - 4];
}

EMSCRIPTEN_KEEPALIVE int ProbeDownload() {
    return kelvaro_web_download(kPicture, sizeof kPicture, "20270102080000.png", "image/png");
}

EMSCRIPTEN_KEEPALIVE int ProbeShare(const char* text) {
    return kelvaro_web_share(kPicture, sizeof kPicture, "20270102080000.png", "image/png", text);
}

EMSCRIPTEN_KEEPALIVE int ProbeShareAnswer(int number) {
    return kelvaro_web_share_answer(number);
}
}
