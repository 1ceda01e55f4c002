// The post-effect stack: bloom, colour grading by lookup table, vignette and depth of field.
//
// A PostProcessVolume holds the profile: the four effects' settings, each with its own active flag. A
// PostProcessLayer on the camera's object applies a volume's profile to what that camera draws; disabling
// the layer (its `enabled` flag) turns the whole stack off, leaving every effect's settings as they are.
//
// Colour grading reads a lookup table laid out as a strip: N square slices of N x N side by side (N² wide,
// N high), red along x in a slice, green along y, blue across the slices, in sRGB. Tables that are not of
// that shape are ignored with a warning.
#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"

namespace kelvaro::render {

struct BloomSettings {
    bool active = false;
    float threshold = 1.0f;  // brightness (gamma space) above which pixels glow
    float softKnee = 0.5f;   // 0: a hard cut at the threshold, 1: a gradual one
    float intensity = 1.0f;
};

// The values are those the grading operations store: low-definition range 0, external 2.
enum class GradingMode { LowDefinitionRange = 0, External = 2 };

struct ColorGradingSettings {
    bool active = false;
    GradingMode mode = GradingMode::LowDefinitionRange;
    TexturePtr externalLut;            // external mode: a full table, applied as it stands
    TexturePtr lowDefinitionRangeLut;  // low-definition mode: a small table, mixed in by the contribution
    float lowDefinitionRangeContribution = 1.0f;
};

struct VignetteSettings {
    bool active = false;
    float intensity = 0.35f;  // 0: none, 1: dark corners
    float smoothness = 0.5f;  // width of the fall-off
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
};

struct DepthOfFieldSettings {
    bool active = false;
    float focusDistance = 3.0f;  // metres from the camera
    float aperture = 5.6f;       // f-number: smaller is a shallower depth of field
    float focalLength = 50.0f;   // millimetres, on a 24 mm high film
};

struct PostProcessProfile {
    BloomSettings bloom;
    ColorGradingSettings colorGrading;
    VignetteSettings vignette;
    DepthOfFieldSettings depthOfField;
};

class PostProcessVolume : public Component {
public:
    PostProcessProfile profile;
};

class PostProcessLayer : public Component {
public:
    Ref<PostProcessVolume> volume;
};

}  // namespace kelvaro::render
