#include "platform/ar/simulated_ar_framework.h"

#include <memory>
#include <utility>

namespace kelvaro::ar {

SimulatedArFramework::SimulatedArFramework(SimulatedArScript script) : script_(std::move(script)) {
    if (!script_.camera.image) script_.camera.image = MakeRoomPicture();
}

ArSessionState SimulatedArFramework::CheckAvailability() {
    if (state_ != ArSessionState::None && state_ != ArSessionState::CheckingAvailability) return state_;
    state_ =
        ++checkedFrames_ >= script_.checkFrames ? script_.availability : ArSessionState::CheckingAvailability;
    return state_;
}

void SimulatedArFramework::SetRunning(bool running) {
    if (running == running_ || state_ < ArSessionState::Ready) return;
    running_ = running;
    state_ = running ? ArSessionState::SessionInitializing : ArSessionState::Ready;
}

void SimulatedArFramework::Reset() {
    found_.clear();
    trackedFrames_ = 0;
    if (running_) state_ = ArSessionState::SessionInitializing;
}

void SimulatedArFramework::Track() {
    if (!running_) return;
    state_ = ArSessionState::SessionTracking;
    if (detection_ != PlaneDetection::Horizontal) return;
    if (++trackedFrames_ >= script_.framesToFindPlanes) {
        // Planes found before stay; the ones not yet found are added.
        for (const DetectedPlane& plane : script_.floorPlanes) {
            bool known = false;
            for (const DetectedPlane& seen : found_) known = known || seen.id == plane.id;
            if (!known) found_.push_back(plane);
        }
    }
}

void SimulatedArFramework::MoveCamera(glm::vec3 position, glm::quat rotation) {
    script_.camera.position = position;
    script_.camera.rotation = rotation;
}

render::TexturePtr MakeRoomPicture() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 64;
    auto picture = std::make_shared<render::Texture>();
    picture->name = "SimulatedCameraImage";
    picture->width = kWidth;
    picture->height = kHeight;
    picture->rgba.resize(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        const bool wall = y < kHeight * 11 / 20;  // rows run top to bottom
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &picture->rgba[(size_t(y) * kWidth + x) * 4];
            // Floor boards every eighth column, a little darker; a window in the wall's upper left.
            const bool seam = !wall && x % 8 == 0;
            const bool window = x >= 8 && x < 24 && y >= 8 && y < 26;
            pixel[0] = window ? 200 : wall ? 226 : (seam ? 140 : 171);
            pixel[1] = window ? 228 : wall ? 214 : (seam ? 100 : 128);
            pixel[2] = window ? 245 : wall ? 196 : (seam ? 70 : 92);
            pixel[3] = 255;
        }
    }
    picture->wrapU = picture->wrapV = render::TextureWrap::ClampToEdge;
    return picture;
}

}  // namespace kelvaro::ar
