// The body's measurements, shared by the body mesh and the body texture: cross-section profiles of the
// torso, arms, legs, shoes and skirt, where the clothes begin and end, and where each part lies in the
// body texture. Left-side parts are described; the right side mirrors them in x. The figure faces -Z.
//
// Each part has its own surface coordinates: (angle around, position along). Angles go from +X (the
// figure's right) through -Z (front) to -X and +Z (back), so a texture painted in these coordinates
// lands in the same place on the mesh.
#pragma once

#include <glm/glm.hpp>

namespace kelvaro::avatar::body {

// Rectangles (left, top, width, height) in the body texture, shaped so that a texel covers about as
// much surface around a part as along it (long limbs get tall, narrow rectangles).
inline constexpr glm::vec4 kTorsoRect{0.0f, 0.0f, 0.5f, 0.5f};
inline constexpr glm::vec4 kArmRect{0.5f, 0.0f, 0.125f, 0.5f};
inline constexpr glm::vec4 kLegRect{0.625f, 0.0f, 0.1875f, 0.75f};
inline constexpr glm::vec4 kFingerRect{0.8125f, 0.0f, 0.0625f, 0.25f};
inline constexpr glm::vec4 kRibbonRect{0.8125f, 0.25f, 0.0625f, 0.25f};
inline constexpr glm::vec4 kShoeRect{0.875f, 0.0f, 0.125f, 0.25f};
inline constexpr glm::vec4 kSkirtRect{0.0f, 0.5f, 0.625f, 0.25f};
// The part of a rectangle the mesh maps to: a few texels in from its edges, so that filtering and
// mipmaps do not pick up the neighbouring part. The painter fills the margin with the edge colours.
glm::vec4 UsedRect(glm::vec4 rect);

// Torso: rings stacked along y from the crotch to inside the head.
inline constexpr float kTorsoBottom = 0.700f;
inline constexpr float kTorsoTop = 1.370f;
struct TorsoSection {
    float halfWidth;   // x
    float frontDepth;  // towards -z
    float backDepth;   // towards +z
    float exponent;    // superellipse exponent (2 = ellipse)
};
TorsoSection TorsoAt(float y);
// The point of the torso surface at this angle and height.
glm::vec3 TorsoPoint(float angle, float y);
// The torso's texture v (0 at the top, 1 at the bottom) runs along its side line rather than with
// height, so the sloping shoulders get their share of texels. These convert between the two.
float TorsoV(float y);
float TorsoHeightAtV(float v);

// Arm (left): along -X at shoulder height; `d` is the distance from the body's centre line.
inline constexpr float kArmStart = 0.045f;
inline constexpr float kArmEnd = 0.640f;  // the end of the palm
inline constexpr float kArmHeight = 1.185f;
struct ArmSection {
    float halfHeight;  // y
    float halfDepth;   // z
};
ArmSection ArmAt(float d);  // includes the puffed sleeve
inline constexpr float kSleeveEnd = 0.190f;

// Leg (left): along -Y; `y` is the height.
inline constexpr float kLegX = 0.075f;
inline constexpr float kLegTop = 0.845f;
inline constexpr float kLegBottom = 0.030f;
struct LegSection {
    float halfWidth;
    float frontDepth;
    float backDepth;
    float centreZ;
};
LegSection LegAt(float y);
inline constexpr float kShortsBottom = 0.700f;  // under the skirt
inline constexpr float kSockTop = 0.405f;

// Shoe (left): along -Z from the heel to the toe, sole on y = 0.
inline constexpr float kShoeHeel = 0.055f;
inline constexpr float kShoeToe = -0.150f;
struct ShoeSection {
    float height;
    float halfWidth;
};
ShoeSection ShoeAt(float z);

// Skirt: along -Y from the waist to the hem, pleated.
inline constexpr float kSkirtTop = 0.985f;
inline constexpr float kSkirtHem = 0.585f;
inline constexpr int kSkirtPleats = 24;
struct SkirtSection {
    float halfWidth;
    float frontDepth;
    float backDepth;
    float pleatDepth;  // relative
};
SkirtSection SkirtAt(float y);
glm::vec3 SkirtPoint(float angle, float y);

// Where the blouse meets the neck: the neckline height at this torso angle.
float NecklineHeight(float angle);
inline constexpr float kBlouseBottom = 0.900f;  // tucked under the skirt

// The sailor collar: a square flap on the back and two bands meeting in a V on the chest, where the
// bow sits.
inline constexpr float kCollarPointHeight = 1.115f;
inline constexpr float kCollarBackBottom = 1.120f;
inline constexpr float kCollarBackHalfWidth = 0.105f;

}  // namespace kelvaro::avatar::body
