#include "tools/avatar/body_texture.h"

#include <algorithm>
#include <cmath>

#include "tools/avatar/body_shape.h"
#include "tools/avatar/loft.h"
#include "tools/avatar/palette.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// The colours the body is painted with, lit or in shadow.
struct BodyColors {
    Color skin, blouse, navy, stripe, skirt, sock, shoe, toeCap, sole, ribbon;
};

BodyColors Colors(bool shade) {
    const Color skin = shade ? palette::kSkinShade : Color(1.0f);
    const Color cloth = shade ? palette::kClothShade : Color(1.0f);
    return {palette::kSkin * skin,    palette::kBlouse * cloth, palette::kNavy * cloth,
            palette::kStripe * cloth, palette::kSkirt * cloth,  palette::kSock * cloth,
            palette::kShoe * cloth,   Hex(0x7A4A38) * cloth,    palette::kSole * cloth,
            palette::kRibbon * cloth};
}

// Whether uv lies in the rectangle; `local` is then its place in the part the mesh uses (clamped in
// the margin).
bool InRect(glm::vec2 uv, glm::vec4 rect, glm::vec2* local) {
    if (uv.x < rect.x || uv.y < rect.y || uv.x >= rect.x + rect.z || uv.y >= rect.y + rect.w) return false;
    const glm::vec4 used = body::UsedRect(rect);
    *local = glm::clamp(glm::vec2((uv.x - used.x) / used.z, (uv.y - used.y) / used.w), 0.0f, 1.0f);
    return true;
}

// A band from `from` to `to` with soft edges `soft` wide (all in the same unit).
float Band(float x, float from, float to, float soft) {
    return SmoothStep(from - soft, from + soft, x) * (1.0f - SmoothStep(to - soft, to + soft, x));
}

Color Torso(const BodyColors& k, glm::vec2 local) {
    const float angle = 2.0f * kPi * local.x;
    const float y = body::TorsoHeightAtV(local.y);
    const glm::vec3 p = body::TorsoPoint(angle, y);
    constexpr float kSoft = 0.0008f;
    const float neckline = body::NecklineHeight(angle);
    Color c = y < body::kBlouseBottom ? k.skirt : k.blouse;

    // The sailor collar is the union of a band round the neck, a square flap on the back and two bands
    // meeting in a V in front. For each piece: how far inside it the point lies, and how far from its
    // outer edge (where the white stripe runs).
    constexpr float kNeckBand = 0.028f;
    const float neckInside = kNeckBand - (neckline - y);
    float inside = neckInside;
    float fromOuterEdge = neckInside;
    if (p.z > 0.0f) {
        const float flap = std::min(body::kCollarBackHalfWidth - std::abs(p.x), y - body::kCollarBackBottom);
        inside = std::max(inside, flap);
        fromOuterEdge = std::max(fromOuterEdge, flap);
    } else if (y > body::kCollarPointHeight) {
        constexpr float kBandWidth = 0.030f;
        const float span =
            std::clamp((y - body::kCollarPointHeight) / (neckline - body::kCollarPointHeight), 0.0f, 1.0f);
        const float innerEdge = 0.058f * span;
        const float outer = innerEdge + kBandWidth - std::abs(p.x);
        inside = std::max(inside, std::min(std::abs(p.x) - innerEdge, outer));
        fromOuterEdge = std::max(fromOuterEdge, outer);
    }
    const Color collar = Over(k.navy, k.stripe, Band(fromOuterEdge, 0.0045f, 0.0070f, kSoft));
    c = Over(c, collar, SmoothStep(-kSoft, kSoft, inside));
    return Over(c, k.skin, SmoothStep(neckline - kSoft, neckline + kSoft, y));
}

Color Arm(const BodyColors& k, glm::vec2 local) {
    const float d = body::kArmStart + local.y * (body::kArmEnd - body::kArmStart);
    constexpr float kSoft = 0.0008f;
    constexpr float kCuff = 0.014f;
    Color c = Over(k.blouse, k.navy, Band(d, body::kSleeveEnd - kCuff, body::kSleeveEnd, kSoft));
    c = Over(c, k.stripe, Band(d, body::kSleeveEnd - 0.0085f, body::kSleeveEnd - 0.0060f, kSoft));
    return Over(c, k.skin, SmoothStep(body::kSleeveEnd - kSoft, body::kSleeveEnd + kSoft, d));
}

Color Leg(const BodyColors& k, glm::vec2 local) {
    const float y = body::kLegTop - local.y * (body::kLegTop - body::kLegBottom);
    constexpr float kSoft = 0.0008f;
    Color c = k.skin;
    c = Over(c, k.skirt, SmoothStep(body::kShortsBottom - kSoft, body::kShortsBottom + kSoft, y));
    Color sock = Over(k.sock, k.stripe, Band(y, body::kSockTop - 0.014f, body::kSockTop - 0.010f, kSoft));
    return Over(c, sock, 1.0f - SmoothStep(body::kSockTop - kSoft, body::kSockTop + kSoft, y));
}

Color Shoe(const BodyColors& k, glm::vec2 local) {
    const float angle = 2.0f * kPi * local.x;
    const float z = body::kShoeHeel - local.y * (body::kShoeHeel - body::kShoeToe);
    const body::ShoeSection section = body::ShoeAt(z);
    const float height =
        0.5f * section.height + SuperEllipse(angle, section.halfWidth, 0.5f * section.height, 3.0f).y;
    Color c = k.shoe;
    // A lighter toe cap and a dark sole.
    c = Over(c, k.toeCap,
             0.6f * SmoothStep(-0.095f, -0.115f, z) * SmoothStep(0.3f, 0.8f, height / section.height));
    return Over(c, k.sole, 1.0f - SmoothStep(0.006f, 0.008f, height));
}

Color Skirt(const BodyColors& k, glm::vec2 local) {
    // Alternate pleat faces catch the light differently.
    const float phase = local.x * body::kSkirtPleats;
    const float face = phase - std::floor(phase);
    Color c = glm::mix(k.skirt, k.skirt * 0.86f,
                       SmoothStep(0.45f, 0.55f, face) * (1.0f - SmoothStep(0.95f, 1.0f, face)));
    c.a = 1.0f;
    constexpr float kSoft = 0.002f;
    return Over(c, k.stripe, Band(local.y, 0.925f, 0.945f, kSoft));
}

}  // namespace

Image PaintBodyTexture(JobPool& jobs, int scale, bool shade) {
    const BodyColors k = Colors(shade);
    const int size = (shade ? 512 : 1024) * scale;
    return Paint(jobs, size, size, [&](glm::vec2 uv) {
        glm::vec2 local;
        if (InRect(uv, body::kTorsoRect, &local)) return Torso(k, local);
        if (InRect(uv, body::kArmRect, &local)) return Arm(k, local);
        if (InRect(uv, body::kLegRect, &local)) return Leg(k, local);
        if (InRect(uv, body::kShoeRect, &local)) return Shoe(k, local);
        if (InRect(uv, body::kSkirtRect, &local)) return Skirt(k, local);
        if (InRect(uv, body::kRibbonRect, &local)) return k.ribbon;
        return k.skin;  // fingers and spare room
    });
}

}  // namespace kelvaro::avatar
