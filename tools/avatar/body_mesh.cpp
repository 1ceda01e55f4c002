/*
 * Builds the body from lofted tubes that overlap instead of being welded together.
 * BuildBodyPrimitives calls the Append functions, which share one pattern: walk along a part, take
 * its cross-section from body_shape or from local curves, stack the outlines as rings with a
 * texture position v, and hand the surface and a weighting function to AppendLoft, which adds it
 * to the given primitive. Where parts overlap, their weights need similar fades, or they drift
 * apart when a bone moves. Normals come last, once a primitive has its full geometry.
 */
#include "tools/avatar/body_mesh.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/avatar/body_shape.h"
#include "tools/avatar/chain_weights.h"
#include "tools/avatar/loft.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

namespace {

constexpr float kPi = static_cast<float>(M_PI);

// Three points are the fewest that enclose an area, so a low density cannot flatten an outline: 8
// points at density 0.25 come to 2 and are raised to 3.
int Scaled(int count, float density) {
    return std::max(3, static_cast<int>(std::lround(count * density)));
}

glm::vec3 Mirror(glm::vec3 p, bool right) {
    return right ? glm::vec3(-p.x, p.y, p.z) : p;
}

std::string SideBone(bool right, const char* part) {
    return std::string("J_Bip_") + (right ? "R_" : "L_") + part;
}

void AppendTorso(Primitive& out, const Skeleton& skeleton, float density) {
    // Joints run from the hips upwards because ChainWeights is given p.y as the position along the
    // chain. The last number is the blend distance, wider in the chest than at the neck.
    const std::array<ChainJoint, 6> spine = {{
        {skeleton.Require("J_Bip_C_Hips"), skeleton.Position("J_Bip_C_Hips").y, 0.03f},
        {skeleton.Require("J_Bip_C_Spine"), skeleton.Position("J_Bip_C_Spine").y, 0.04f},
        {skeleton.Require("J_Bip_C_Chest"), skeleton.Position("J_Bip_C_Chest").y, 0.05f},
        {skeleton.Require("J_Bip_C_UpperChest"), skeleton.Position("J_Bip_C_UpperChest").y, 0.05f},
        {skeleton.Require("J_Bip_C_Neck"), skeleton.Position("J_Bip_C_Neck").y, 0.03f},
        {skeleton.Require("J_Bip_C_Head"), skeleton.Position("J_Bip_C_Head").y, 0.025f},
    }};
    const int shoulders[2] = {skeleton.Require("J_Bip_L_Shoulder"), skeleton.Require("J_Bip_R_Shoulder")};
    const int upperLegs[2] = {skeleton.Require("J_Bip_L_UpperLeg"), skeleton.Require("J_Bip_R_UpperLeg")};

    LoftSurface surface;
    surface.uvRect = body::UsedRect(body::kTorsoRect);
    surface.closeStart = true;
    surface.closeEnd = true;
    const int points = Scaled(32, density);
    // At density 2 the step is 6 mm and a ring has 64 points. Density must be above zero, since
    // the step is divided by it.
    for (float y : SpacedAlong(body::kTorsoBottom, body::kTorsoTop, 0.012f / density,
                               [](float t) { return body::TorsoAt(t).halfWidth; })) {
        LoftRing ring;
        ring.centre = {0.0f, y, 0.0f};
        for (int k = 0; k < points; ++k) {
            ring.outline.push_back(body::TorsoPoint(2.0f * kPi * static_cast<float>(k) / points, y));
        }
        ring.v = body::TorsoV(y);
        surface.rings.push_back(std::move(ring));
    }
    surface.influences = [=](glm::vec3 p, size_t) {
        InfluenceMix mix = ChainWeights(spine, p.y);
        // The centre line counts as right, which makes no difference because both fades below are
        // zero at x = 0. Otherwise the weights would jump there from one side's bone to the
        // other's.
        const int side = p.x < 0.0f ? 0 : 1;
        const float ax = std::abs(p.x);
        // The top of the shoulders follows the shoulder bones when the arms move.
        const float shoulder = 0.8f * SmoothStep(0.05f, 0.115f, ax) * SmoothStep(1.10f, 1.17f, p.y) *
                               (1.0f - SmoothStep(1.225f, 1.25f, p.y));
        // Scaling before adding keeps a total of one at one: at y 1.20 and 0.12 from the centre,
        // the spine keeps 0.2 and the shoulder bone gets 0.8.
        mix.Scale(1.0f - shoulder).Add(shoulders[side], shoulder);
        // The seat and the crotch go with the thighs.
        const float leg = 0.6f * SmoothStep(0.80f, 0.72f, p.y) * SmoothStep(0.0f, 0.06f, ax);
        // The reversed edges make this share grow downwards: nothing at y 0.80, 0.3 at 0.76 and
        // 0.6 from 0.72 down, for points at least 0.06 from the centre.
        mix.Scale(1.0f - leg).Add(upperLegs[side], leg);
        return mix.Result();
    };
    AppendLoft(out, surface);
}

// The arm starts 0.045 from the centre line, inside the torso, whose half-width at arm height is
// about 0.12, so the two meet by overlapping.
void AppendArm(Primitive& out, const Skeleton& skeleton, bool right, float density) {
    // Along the arm, a joint sits at its bone's distance from the centre line.
    const auto joint = [&](const char* part, float blend) {
        const int bone = skeleton.Require(SideBone(right, part));
        return ChainJoint{bone, std::abs(skeleton[bone].position.x), blend};
    };
    const std::array<ChainJoint, 4> chain = {{joint("Shoulder", 0.0f), joint("UpperArm", 0.035f),
                                              joint("LowerArm", 0.030f), joint("Hand", 0.020f)}};
    const int upperChest = skeleton.Require("J_Bip_C_UpperChest");

    LoftSurface surface;
    surface.uvRect = body::UsedRect(body::kArmRect);
    surface.closeStart = true;
    surface.closeEnd = true;
    const int points = Scaled(20, density);
    for (float d : SpacedAlong(body::kArmStart, body::kArmEnd, 0.012f / density,
                               [](float t) { return body::ArmAt(t).halfDepth; })) {
        const body::ArmSection section = body::ArmAt(d);
        // The palm sits a hair higher than the wrist, like the knuckles.
        const float height = body::kArmHeight + 0.0015f * SmoothStep(0.53f, 0.60f, d);
        LoftRing ring;
        ring.centre = Mirror({-d, height, 0.0f}, right);
        ring.outline =
            RingOutline(ring.centre, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, points, [&](float a) {
                return glm::vec2(section.halfHeight * std::cos(a), section.halfDepth * std::sin(a));
            });
        ring.v = (d - body::kArmStart) / (body::kArmEnd - body::kArmStart);
        surface.rings.push_back(std::move(ring));
    }
    surface.influences = [=](glm::vec3 p, size_t) {
        const float d = std::abs(p.x);
        InfluenceMix mix = ChainWeights(chain, d);
        // Part of the weight near the root goes to the upper chest, so the buried end stays with
        // the torso: 0.5 up to 0.05 from the centre, 0.25 at 0.07 and none from 0.09.
        const float torso = 0.5f * SmoothStep(0.09f, 0.05f, d);
        mix.Scale(1.0f - torso).Add(upperChest, torso);
        return mix.Result();
    };
    AppendLoft(out, surface);
}

// A finger: a tube through its three joints, from inside the palm to a rounded tip.
void AppendFinger(Primitive& out, const Skeleton& skeleton, bool right, const char* finger, float density) {
    const int hand = skeleton.Require(SideBone(right, "Hand"));
    std::array<int, 3> bones{};
    std::array<glm::vec3, 3> joints{};
    for (int i = 0; i < 3; ++i) {
        bones[i] = skeleton.Require(SideBone(right, (std::string(finger) + std::to_string(i + 1)).c_str()));
        joints[i] = skeleton[bones[i]].position;
    }
    const bool thumb = std::string(finger) == "Thumb";
    const glm::vec3 first = glm::normalize(joints[1] - joints[0]);
    const glm::vec3 last = glm::normalize(joints[2] - joints[1]);
    // The tube starts 14 mm behind the first joint, buried in the palm, and ends past the last
    // joint by 0.85 of the last joint spacing. The joints must lie apart, or the directions above
    // cannot be normalised.
    const std::array<glm::vec3, 5> path = {joints[0] - first * 0.014f, joints[0], joints[1], joints[2],
                                           joints[2] + last * (0.85f * glm::length(joints[2] - joints[1]))};
    std::array<float, 5> along{};
    // Running distance along the path: along[0] is 0, along[1] is 0.014 and along[4] is the full
    // length. Rings, radius and weights below share this measure.
    for (size_t i = 1; i < path.size(); ++i) along[i] = along[i - 1] + glm::length(path[i] - path[i - 1]);
    const float length = along.back();
    const float rootRadius = thumb ? 0.0095f : 0.0080f;
    const float tipRadius = thumb ? 0.0078f : 0.0064f;

    const auto pointAt = [&](float s, glm::vec3* tangent) {
        // The search stops at the fourth segment at the latest, so along[i + 1] stays in range. A
        // distance exactly on a joint takes the direction of the segment before it.
        size_t i = 0;
        while (i + 2 < path.size() && along[i + 1] < s) ++i;
        const float f = std::clamp((s - along[i]) / (along[i + 1] - along[i]), 0.0f, 1.0f);
        *tangent = glm::normalize(path[i + 1] - path[i]);
        return path[i] + (path[i + 1] - path[i]) * f;
    };

    LoftSurface surface;
    surface.uvRect = body::UsedRect(body::kFingerRect);
    surface.closeStart = true;
    surface.closeEnd = true;
    const auto radiusAt = [&](float s) {
        const float radius = rootRadius + (tipRadius - rootRadius) * (s / length);
        // Round the tip: the last radius-length closes like a half sphere.
        const float fromTip = length - s;
        if (fromTip >= tipRadius) return radius;
        // f runs from 0 where the rounding starts to 1 at the tip. On an index finger, 3.2 mm from
        // the tip gives f = 0.5 and about 0.87 of the tapered radius.
        const float f = 1.0f - fromTip / tipRadius;
        // The inner limit keeps a rounding error from giving the square root a negative number.
        // The outer one leaves the end ring a radius of 0.8 mm instead of shrinking it to a point.
        return std::max(0.0008f, radius * std::sqrt(std::max(0.0f, 1.0f - f * f)));
    };
    const int points = Scaled(8, density);
    // The weighting function later looks up a ring's distance by its index, so the rings must be
    // added in this order, one per entry.
    std::vector<float> ringAlong = SpacedAlong(0.0f, length, 0.005f / density, radiusAt);
    for (float s : ringAlong) {
        glm::vec3 tangent;
        const glm::vec3 centre = pointAt(s, &tangent);
        const float radius = radiusAt(s);
        // World up with its part along the finger removed, which makes it perpendicular to the
        // tangent. A finger pointing straight up or down would leave a zero vector, so the bones
        // must not do that.
        const glm::vec3 up = glm::normalize(glm::vec3(0.0f, 1.0f, 0.0f) - tangent * tangent.y);
        const glm::vec3 side = glm::cross(tangent, up);
        LoftRing ring;
        ring.centre = centre;
        ring.outline = RingOutline(centre, up, side, points, [&](float a) {
            return glm::vec2(0.85f * radius * std::cos(a), radius * std::sin(a));
        });
        ring.v = s / length;
        surface.rings.push_back(std::move(ring));
    }
    // The hand holds the buried start, and each finger bone takes over at its own joint's path
    // distance, with blends that shrink towards the tip.
    const std::array<ChainJoint, 4> chain = {{
        {hand, 0.0f, 0.0f},
        {bones[0], along[1], 0.006f},
        {bones[1], along[2], 0.005f},
        {bones[2], along[3], 0.004f},
    }};
    surface.influences = [=](glm::vec3, size_t ring) {
        // The ring's distance is used and the point ignored, so a whole ring shares one set of
        // weights even where the finger runs at a slant.
        return ChainWeights(chain, ringAlong[ring]).Result();
    };
    AppendLoft(out, surface);
}

void AppendLeg(Primitive& out, const Skeleton& skeleton, bool right, float density) {
    // Positions along the leg are -y, so they grow downwards as the chain does.
    const std::array<ChainJoint, 3> chain = {{
        {skeleton.Require(SideBone(right, "UpperLeg")), -body::kLegTop, 0.0f},
        {skeleton.Require(SideBone(right, "LowerLeg")), -skeleton.Position(SideBone(right, "LowerLeg")).y,
         0.035f},
        {skeleton.Require(SideBone(right, "Foot")), -skeleton.Position(SideBone(right, "Foot")).y, 0.020f},
    }};
    const int hips = skeleton.Require("J_Bip_C_Hips");

    LoftSurface surface;
    surface.uvRect = body::UsedRect(body::kLegRect);
    surface.closeStart = true;
    surface.closeEnd = true;
    const int points = Scaled(22, density);
    for (float y : SpacedAlong(body::kLegTop, body::kLegBottom, 0.015f / density,
                               [](float t) { return body::LegAt(t).halfWidth; })) {
        const body::LegSection section = body::LegAt(y);
        LoftRing ring;
        ring.centre = Mirror({-body::kLegX, y, section.centreZ}, right);
        ring.outline =
            RingOutline(ring.centre, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, points, [&](float a) {
                // The second axis points to -Z, so a positive sine is the front. Both halves have
                // the same half-width at sine 0, so switching depth makes no step in the outline.
                const float s = std::sin(a);
                return glm::vec2(section.halfWidth * std::cos(a),
                                 (s > 0.0f ? section.frontDepth : section.backDepth) * s);
            });
        ring.v = (body::kLegTop - y) / (body::kLegTop - body::kLegBottom);
        surface.rings.push_back(std::move(ring));
    }
    surface.influences = [=](glm::vec3 p, size_t) {
        InfluenceMix mix = ChainWeights(chain, -p.y);
        // Counterpart of the thigh share in AppendTorso: the hips take 0.6 from y 0.84 up, 0.3 at
        // 0.80 and nothing from 0.76 down, which ties the buried top of the leg to the torso
        // around it.
        const float hipShare = 0.6f * SmoothStep(0.76f, 0.84f, p.y);
        mix.Scale(1.0f - hipShare).Add(hips, hipShare);
        return mix.Result();
    };
    AppendLoft(out, surface);
}

void AppendShoe(Primitive& out, const Skeleton& skeleton, bool right, float density) {
    const int foot = skeleton.Require(SideBone(right, "Foot"));
    const int toes = skeleton.Require(SideBone(right, "ToeBase"));
    const float toeJoint = skeleton[toes].position.z;

    LoftSurface surface;
    surface.uvRect = body::UsedRect(body::kShoeRect);
    surface.closeStart = true;
    surface.closeEnd = true;
    const int points = Scaled(20, density);
    for (float z : SpacedAlong(body::kShoeHeel, body::kShoeToe, 0.010f / density,
                               [](float t) { return body::ShoeAt(t).height; })) {
        const body::ShoeSection section = body::ShoeAt(z);
        LoftRing ring;
        // Centring at half the height keeps the sole on y = 0 for every section: at z = 0 the
        // height is 0.078, so the centre is at 0.039.
        ring.centre = Mirror({-body::kLegX, 0.5f * section.height, z}, right);
        ring.outline = RingOutline(ring.centre, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, points, [&](float a) {
            return SuperEllipse(a, section.halfWidth, 0.5f * section.height, 3.0f);
        });
        ring.v = (body::kShoeHeel - z) / (body::kShoeHeel - body::kShoeToe);
        surface.rings.push_back(std::move(ring));
    }
    surface.influences = [=](glm::vec3 p, size_t) {
        // Forward is -Z, so the toes' share grows as z falls: none 2 cm behind the joint, half at
        // it, all of it 2 cm in front.
        return BlendBones(foot, toes, SmoothStep(toeJoint + 0.02f, toeJoint - 0.02f, p.z));
    };
    AppendLoft(out, surface);
}

void AppendSkirt(Primitive& out, const Skeleton& skeleton, float density) {
    const int hips = skeleton.Require("J_Bip_C_Hips");
    const int upperLegs[2] = {skeleton.Require("J_Bip_L_UpperLeg"), skeleton.Require("J_Bip_R_UpperLeg")};

    LoftSurface surface;
    surface.uvRect = body::UsedRect(body::kSkirtRect);
    // At density 1, four points per pleat land on the crest, middle, fold and middle of the wave
    // in SkirtPoint. With one point per pleat they would all hit crests and the folds would
    // vanish.
    const int points = Scaled(body::kSkirtPleats * 4, density);
    for (float y : SpacedAlong(body::kSkirtTop, body::kSkirtHem, 0.02f / density,
                               [](float t) { return body::SkirtAt(t).halfWidth; })) {
        LoftRing ring;
        ring.centre = {0.0f, y, 0.0f};
        for (int k = 0; k < points; ++k) {
            ring.outline.push_back(body::SkirtPoint(2.0f * kPi * static_cast<float>(k) / points, y));
        }
        ring.v = (body::kSkirtTop - y) / (body::kSkirtTop - body::kSkirtHem);
        surface.rings.push_back(std::move(ring));
    }
    surface.influences = [=](glm::vec3 p, size_t) {
        // Lower down, the cloth follows the thigh on its side a little, so it parts when a leg moves.
        const float down = SmoothStep(body::kSkirtTop - 0.05f, body::kSkirtHem, p.y);
        // The last factor is zero on the centre line, where the choice of thigh switches sides. At
        // least 0.10 away from it, leg is about 0.35 at y 0.76, halfway down the fade, and 0.8 at
        // the hem.
        const float leg = 0.8f * std::pow(down, 1.2f) * SmoothStep(0.0f, 0.10f, std::abs(p.x));
        return InfluenceMix(hips).Add(hips, 1.0f - leg).Add(upperLegs[p.x < 0.0f ? 0 : 1], leg).Result();
    };
    AppendLoft(out, surface);
}

// A bow: a knot, two puffed loops to the sides and two tails hanging down.
void AppendRibbon(Primitive& out, const Skeleton& skeleton, float density) {
    const int upperChest = skeleton.Require("J_Bip_C_UpperChest");
    // A quarter turn is the front of the torso, so the bow stays on the chest if the torso's
    // profile changes.
    const glm::vec3 chest = body::TorsoPoint(0.5f * kPi, body::kCollarPointHeight);
    const glm::vec3 knot = chest + glm::vec3(0.0f, 0.0f, -0.008f);
    const int points = Scaled(12, density);
    const auto weights = [=](glm::vec3, size_t) { return SingleBone(upperChest); };
    // Lofts one solid between two points. The curves give half-sizes over t from 0 to 1, and v0 to
    // v1 is the stretch of the ribbon texture it uses.
    const auto addSolid = [&](glm::vec3 from, glm::vec3 to, const ProfileCurve& width,
                              const ProfileCurve& depth, glm::vec3 widthAxis, float v0, float v1) {
        LoftSurface surface;
        surface.uvRect = body::UsedRect(body::kRibbonRect);
        surface.closeStart = true;
        surface.closeEnd = true;
        surface.influences = weights;
        const glm::vec3 axis = glm::normalize(to - from);
        // Removing the part of the width axis that lies along the solid keeps the rings at right
        // angles to it. The two must not be parallel, or nothing is left to normalise.
        const glm::vec3 a = glm::normalize(widthAxis - axis * glm::dot(widthAxis, axis));
        const glm::vec3 b = glm::cross(axis, a);
        const int rings = Scaled(10, density);
        for (int r = 0; r <= rings; ++r) {
            const float t = static_cast<float>(r) / static_cast<float>(rings);
            LoftRing ring;
            ring.centre = from + (to - from) * t;
            ring.outline = RingOutline(ring.centre, a, b, points, [&](float angle) {
                return SuperEllipse(angle, width(t), depth(t), 2.4f);
            });
            ring.v = v0 + (v1 - v0) * t;
            surface.rings.push_back(std::move(ring));
        }
        AppendLoft(out, surface);
    };
    const ProfileCurve knotWidth{{0.0f, 0.002f}, {0.3f, 0.0065f}, {0.7f, 0.0065f}, {1.0f, 0.002f}};
    const ProfileCurve knotDepth{{0.0f, 0.002f}, {0.3f, 0.0055f}, {0.7f, 0.0055f}, {1.0f, 0.002f}};
    // The knot runs 12 mm across the chest, so its width is measured vertically. It uses the first
    // fifth of the texture's length, both loops share the next two fifths and both tails the rest.
    addSolid(knot + glm::vec3(-0.006f, 0.0f, 0.0f), knot + glm::vec3(0.006f, 0.0f, 0.0f), knotWidth,
             knotDepth, {0.0f, 1.0f, 0.0f}, 0.0f, 0.2f);
    const ProfileCurve loopHeight{{0.0f, 0.004f}, {0.25f, 0.009f}, {0.8f, 0.012f}, {1.0f, 0.003f}};
    const ProfileCurve loopDepth{{0.0f, 0.003f}, {0.5f, 0.0045f}, {1.0f, 0.002f}};
    const ProfileCurve tailWidth{{0.0f, 0.004f}, {0.3f, 0.0055f}, {1.0f, 0.0065f}};
    const ProfileCurve tailDepth{{0.0f, 0.0015f}, {1.0f, 0.0012f}};
    for (float side : {-1.0f, 1.0f}) {
        addSolid(knot + glm::vec3(side * 0.003f, 0.0f, 0.001f),
                 knot + glm::vec3(side * 0.030f, 0.004f, 0.006f), loopHeight, loopDepth, {0.0f, 1.0f, 0.0f},
                 0.2f, 0.6f);
        // The tails drop 33 mm while spreading 11 mm. Their width axis is x because a vertical one
        // would be nearly parallel to them.
        addSolid(knot + glm::vec3(side * 0.002f, -0.003f, 0.002f),
                 knot + glm::vec3(side * 0.013f, -0.036f, 0.004f), tailWidth, tailDepth, {1.0f, 0.0f, 0.0f},
                 0.6f, 1.0f);
    }
}

}  // namespace

// Torso, arms, fingers and legs go into one primitive because they share a material. The result is
// in the order skin, skirt, shoes, ribbon.
std::vector<Primitive> BuildBodyPrimitives(const Skeleton& skeleton, const BodyMaterials& materials,
                                           float density) {
    Primitive skin;
    skin.material = materials.skin;
    AppendTorso(skin, skeleton, density);
    for (bool right : {false, true}) {
        AppendArm(skin, skeleton, right, density);
        for (const char* finger : {"Thumb", "Index", "Middle", "Ring", "Little"}) {
            AppendFinger(skin, skeleton, right, finger, density);
        }
        AppendLeg(skin, skeleton, right, density);
    }
    Primitive skirt;
    skirt.material = materials.skirt;
    AppendSkirt(skirt, skeleton, density);
    Primitive shoes;
    shoes.material = materials.shoes;
    for (bool right : {false, true}) AppendShoe(shoes, skeleton, right, density);
    Primitive ribbon;
    ribbon.material = materials.ribbon;
    AppendRibbon(ribbon, skeleton, density);

    std::vector<Primitive> primitives = {std::move(skin), std::move(skirt), std::move(shoes),
                                         std::move(ribbon)};
    for (Primitive& primitive : primitives) ComputeSmoothNormals(primitive);
    return primitives;
}

}  // namespace kelvaro::avatar
