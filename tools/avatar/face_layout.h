// Where the features of the face sit, in face-plane coordinates: x and y of model space, seen from the
// front (the face looks along -Z). The head shape, the face mesh and the face textures all read these,
// so the opening cut into the skin texture, the lids that close over it and the shadow painted on the
// eye white line up.
//
// Eyes are described by their curves: the upper and lower lid lines over t = 0 (inner corner) to 1
// (outer corner). `side` is -1 for the figure's left eye (at -x), +1 for the right.
#pragma once

#include <glm/glm.hpp>

namespace kelvaro::avatar::face {

inline constexpr glm::vec3 kHeadCentre{0.0f, 1.430f, 0.0f};

inline constexpr float kEyeHeight = 1.404f;    // y of the eye's centre line
inline constexpr float kEyeInner = 0.0165f;    // |x| of the inner corner
inline constexpr float kEyeOuter = 0.0560f;    // |x| of the outer corner
inline constexpr float kIrisCentre = 0.0362f;  // |x| of the iris centre
inline constexpr float kIrisHalfWidth = 0.0113f;
inline constexpr float kIrisHalfHeight = 0.0148f;
inline constexpr float kEyeballDepth = 0.012f;  // eye bone behind the skin

inline constexpr float kBrowHeight = 1.446f;
inline constexpr float kMouthHeight = 1.346f;
inline constexpr float kNoseHeight = 1.377f;

// x of the eye at t (0 inner .. 1 outer, may run past 1 for the lash wing).
float EyeX(float t, float side);
// The straight line through both eye corners (the lids meet on it at t = 0 and t = 1).
float EyeCornerLine(float t);
// 0 at t = 0 and 1, 1 in the middle: the shape of the lid lines; `power` below 1 makes it rounder.
float Arch(float t, float power);
// The open eye's lid lines.
float UpperLid(float t);
float LowerLid(float t);
// The eye opening cut into the skin: the open eye with room for the lids to open wider. The skin's
// lids cover it down to the lid lines.
float UpperLidReach(float t);
float LowerLidReach(float t);
// Whether a face-plane point lies in the opening of either eye; `margin` widens (or, negative,
// narrows) the opening. Returns how far inside it is, in metres (negative outside).
float InsideEyeOpening(glm::vec2 p, float margin = 0.0f);

// The eye white behind the opening, reaching well past it (u from the inner to the outer end, v from
// top to bottom). Returns the face-plane point.
glm::vec2 EyeWhitePoint(float u, float v, float side);
// The iris: the patch spans the iris ellipse's bounding box, a little enlarged.
inline constexpr float kIrisPatchScale = 1.05f;
glm::vec2 IrisPoint(float u, float v, float side);

}  // namespace kelvaro::avatar::face
