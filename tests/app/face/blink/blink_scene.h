// A small headless scene for the automatic blink: avatars whose "Face" child carries a skinned mesh with
// a few named blend shapes, a seeded random source, frames run with a chosen step, and a recorder of
// the eye-close weight as the frames show it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/face/auto_blink.h"
#include "platform/engine/scene.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::testing {

inline constexpr float kFixedStepSeconds = 0.02f;
inline constexpr const char* kEyeCloseName = "Fcl_EYE_Close";
// A face with the eye-close shape in the middle, so that its index is not a default value.
inline const std::vector<std::string> kBlinkingFaceShapes{"Fcl_EYE_Joy", kEyeCloseName, "Fcl_MTH_A"};
inline constexpr int kEyeCloseIndex = 1;

struct BlinkingAvatar {
    GameObject* root = nullptr;
    render::SkinnedMeshRenderer* face = nullptr;  // nullptr for a face object without a mesh
    AutoBlink* blink = nullptr;

    float EyeCloseWeight() const { return face->GetBlendShapeWeight(kEyeCloseIndex); }
};

// The weight of the watched shape changed to `weight` in the frame that started at `time`.
struct WeightChange {
    double time = 0.0;
    float weight = 0.0f;
};

class BlinkScene {
public:
    explicit BlinkScene(std::uint32_t seed = 1);

    // An avatar root with a "Face" child holding a skinned mesh with these shapes and a blink component
    // configured as the model set-up configures it.
    BlinkingAvatar AddAvatar(const std::vector<std::string>& faceShapes = kBlinkingFaceShapes);

    void RunFrames(int count, float step = kFixedStepSeconds);
    // Runs frames for `seconds` and lists every change of `avatar`'s eye-close weight as seen after each.
    std::vector<WeightChange> RecordEyeClose(const BlinkingAvatar& avatar, double seconds,
                                             float step = kFixedStepSeconds);
    // Runs frames until `avatar`'s eye-close weight shows `weight`; false if it does not within `seconds`.
    bool RunUntilEyeClose(const BlinkingAvatar& avatar, float weight, double seconds = 10.0);

    Scene scene;

private:
    int avatarCount_ = 0;
};

// The times at which blinks started (the weight went to 10) in a recording.
std::vector<double> BlinkStarts(const std::vector<WeightChange>& changes);

}  // namespace kelvaro::testing
