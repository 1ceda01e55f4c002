#include "tools/avatar/hair_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/avatar/chain_weights.h"
#include "tools/avatar/face_layout.h"
#include "tools/avatar/hair_style.h"
#include "tools/avatar/loft.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

namespace {

constexpr float kPi = static_cast<float>(M_PI);
constexpr float kDegrees = kPi / 180.0f;
constexpr float kScalpLift = 0.007f;  // the shell's height above the skin

// The hair style gives its angles in degrees.
glm::vec3 DirectionOf(float azimuthDegrees, float polarDegrees) {
    return HeadDirection(azimuthDegrees * kDegrees, polarDegrees * kDegrees);
}

float HairV(float y) {
    return std::clamp((kHairTextureTop - y) / (kHairTextureTop - kHairTextureBottom), 0.0f, 1.0f);
}

// Horizontal direction away from the head's vertical axis.
glm::vec3 Outwards(glm::vec3 p) {
    const glm::vec3 flat(p.x - face::kHeadCentre.x, 0.0f, p.z - face::kHeadCentre.z);
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

struct LockPath {
    std::vector<glm::vec3> points;
    std::vector<float> along;  // distance from the root
    float freeFrom = 0.0f;     // where the lock stops touching the head
    float Length() const { return along.back(); }
    glm::vec3 At(float s) const {
        size_t i = 0;
        while (i + 2 < along.size() && along[i + 1] < s) ++i;
        const float f = std::clamp((s - along[i]) / std::max(along[i + 1] - along[i], 1e-6f), 0.0f, 1.0f);
        return points[i] + (points[i + 1] - points[i]) * f;
    }
};

// Slides a lock down the head from its root until its tip height, `lift` above the skin.
LockPath Drape(const HeadShape& head, const LockStyle& lock, float lift, float step) {
    const glm::vec3 skin = head.SurfaceToward(DirectionOf(lock.azimuth, lock.rootPolar));
    glm::vec3 p = skin + head.Normal(skin) * lift;
    // Start down the meridian, away from the crown.
    glm::vec3 direction = glm::normalize(DirectionOf(lock.azimuth, lock.rootPolar + 5.0f) -
                                         DirectionOf(lock.azimuth, lock.rootPolar));
    LockPath path;
    path.points.push_back(p);
    path.along.push_back(0.0f);
    bool touching = true;
    for (int i = 0; i < 400 && p.y > lock.tipHeight; ++i) {
        glm::vec3 pull(0.0f, -0.22f, 0.0f);
        if (!touching) pull += Outwards(p) * (0.05f * lock.flare);
        glm::vec3 next = p + glm::normalize(direction + pull) * step;
        const float gap = head.Distance(next) - lift;
        if (gap < 0.0f) next -= head.Normal(next) * gap;
        if (touching && gap > 0.003f) {
            touching = false;
            path.freeFrom = path.along.back();
        }
        const float moved = glm::length(next - p);
        direction = (next - p) / moved;
        p = next;
        path.points.push_back(p);
        path.along.push_back(path.along.back() + moved);
    }
    if (touching) path.freeFrom = path.Length();
    // The tip turns in under (or out), more towards the end.
    const float length = path.Length();
    for (size_t i = 0; i < path.points.size(); ++i) {
        const float f = SmoothStep(0.65f, 1.0f, path.along[i] / length);
        path.points[i] +=
            (-Outwards(path.points[i]) * 0.022f + glm::vec3(0.0f, 0.008f, 0.0f)) * (lock.curl * f * f);
    }
    return path;
}

// The tuft rises from the crown and curls over, as a cubic curve.
LockPath TuftPath(const HeadShape& head, const TuftStyle& tuft, float lift) {
    const glm::vec3 skin = head.SurfaceToward(DirectionOf(tuft.azimuth, tuft.rootPolar));
    const glm::vec3 p0 = skin + head.Normal(skin) * lift;
    // It leans forward and a little to the side, so it shows as a curl from the front too.
    const glm::vec3 forward = glm::normalize(glm::vec3(0.6f, 0.0f, -1.0f));
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 p1 = p0 + up * tuft.rise + forward * (0.2f * tuft.reach);
    const glm::vec3 p2 = p0 + up * tuft.rise + forward * (0.9f * tuft.reach);
    const glm::vec3 p3 = p0 + up * (0.45f * tuft.rise) + forward * tuft.reach;
    LockPath path;
    constexpr int kPoints = 40;
    for (int i = 0; i <= kPoints; ++i) {
        const float t = static_cast<float>(i) / kPoints;
        const float u = 1.0f - t;
        const glm::vec3 p = u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
        path.along.push_back(path.points.empty() ? 0.0f
                                                 : path.along.back() + glm::length(p - path.points.back()));
        path.points.push_back(p);
    }
    path.freeFrom = 0.0f;
    return path;
}

struct LockBones {
    std::array<int, 3> bones;
    std::array<float, 3> along;
};

LockBones AddLockBones(Skeleton& skeleton, const LockPath& path, float chainStart, int chainNumber) {
    // VRoid numbers chains with at least two digits: J_Sec_Hair1_01.
    const std::string suffix = (chainNumber < 10 ? "_0" : "_") + std::to_string(chainNumber);
    LockBones result{};
    int parent = skeleton.Require("J_Bip_C_Head");
    const float length = path.Length();
    for (int k = 0; k < 3; ++k) {
        result.along[k] = chainStart + (length - chainStart) * static_cast<float>(k) / 3.0f;
        parent =
            skeleton.Add("J_Sec_Hair" + std::to_string(k + 1) + suffix, parent, path.At(result.along[k]));
        result.bones[k] = parent;
    }
    return result;
}

void AppendLock(Primitive& out, const HeadShape& head, float rootWidth, float rootThickness,
                const LockPath& path, const LockBones& bones, int headBone, float density) {
    const float length = path.Length();
    const int points = std::max(6, static_cast<int>(std::lround(8 * density)));
    LoftSurface surface;
    surface.uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    surface.closeStart = true;
    surface.closeEnd = true;
    std::vector<float> ringAlong;
    const int rings = std::max(4, static_cast<int>(std::lround(length / (0.010f / density))));
    for (int r = 0; r <= rings; ++r) {
        const float s = length * static_cast<float>(r) / static_cast<float>(rings);
        const float f = s / length;
        const glm::vec3 centre = path.At(s);
        const glm::vec3 tangent =
            glm::normalize(path.At(std::min(s + 0.004f, length)) - path.At(std::max(s - 0.004f, 0.0f)));
        glm::vec3 normal = head.Normal(centre);
        normal = glm::normalize(normal - tangent * glm::dot(normal, tangent));
        const glm::vec3 across = glm::normalize(glm::cross(tangent, normal));
        // Narrow where the locks crowd together at the crown, full further down, pointed at the tip.
        const float root = 0.3f + 0.7f * std::sqrt(SmoothStep(0.0f, 0.25f, f));
        const float width =
            rootWidth * root * std::pow(std::max(0.0f, 1.0f - std::pow(f, 3.0f)), 0.55f) + 0.0006f;
        const float thickness = rootThickness * std::sqrt(std::max(0.0f, 1.0f - std::pow(f, 3.0f))) + 0.0005f;
        LoftRing ring;
        ring.centre = centre;
        // A lens whose edges bend towards the head.
        ring.outline = RingOutline(centre, across, normal, points, [&](float a) {
            const float c = std::cos(a);
            return glm::vec2(0.5f * width * c, 0.5f * thickness * std::sin(a) - 0.6f * thickness * c * c);
        });
        surface.rings.push_back(std::move(ring));  // v is set from height below
        ringAlong.push_back(s);
    }
    const std::array<ChainJoint, 4> chain = {{
        {headBone, 0.0f, 0.0f},
        {bones.bones[0], bones.along[0], 0.012f},
        {bones.bones[1], bones.along[1], 0.015f},
        {bones.bones[2], bones.along[2], 0.015f},
    }};
    surface.influences = [&](glm::vec3, size_t ring) {
        return ChainWeights(chain, ringAlong[ring]).Result();
    };
    const size_t first = out.vertices.size();
    AppendLoft(out, surface);
    // Texture v follows height so the painted shine forms one band across the head.
    for (size_t i = first; i < out.vertices.size(); ++i)
        out.vertices[i].uv.y = HairV(out.vertices[i].position.y);
}

// The shell over the scalp, down to the hairline: above the forehead at the front, over the ears at
// the sides and down to the nape at the back.
void AppendScalp(Primitive& out, const HeadShape& head, int headBone, float density) {
    const int columns = std::max(8, static_cast<int>(std::lround(48 * density)));
    const int rows = std::max(4, static_cast<int>(std::lround(18 * density)));
    const auto hairline = [](float azimuth) {
        const float back = 0.5f - 0.5f * std::cos(azimuth * kDegrees);  // 0 at the face, 1 at the back
        return 62.0f + 62.0f * back;
    };
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const float azimuth = 360.0f * static_cast<float>(c) / columns - 180.0f;
            const float polar = std::max(0.5f, hairline(azimuth) * static_cast<float>(r) / rows);
            const glm::vec3 skin = head.SurfaceToward(DirectionOf(azimuth, polar));
            Vertex v;
            v.normal = head.Normal(skin);
            v.position = skin + v.normal * kScalpLift;
            v.uv = {static_cast<float>(c) / columns, HairV(v.position.y)};
            v.influences = SingleBone(headBone);
            out.AddVertex(v);
        }
    }
    const auto index = [&](int r, int c) { return base + static_cast<std::uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::uint32_t a = index(r, c), b = index(r, c + 1), d = index(r + 1, c + 1), e = index(r + 1, c);
            const glm::vec3 n = glm::cross(out.vertices[e].position - out.vertices[a].position,
                                           out.vertices[d].position - out.vertices[a].position);
            if (glm::dot(n, out.vertices[a].normal) < 0.0f)
                out.AddQuad(a, b, d, e);
            else
                out.AddQuad(a, e, d, b);
        }
    }
}

}  // namespace

Hair BuildHair(Skeleton& skeleton, const HeadShape& head, const HairMaterials& materials,
               const HairColliders& colliders, float density) {
    const int headBone = skeleton.Require("J_Bip_C_Head");
    Hair hair;
    hair.meshes = {{"Hair001", "Hair001.baked", {}, {}},
                   {"Hair002", "Hair002.baked", {}, {}},
                   {"Hair003", "Hair003.baked", {}, {}}};
    Primitive back, front, side;
    back.material = materials.back;
    front.material = materials.front;
    side.material = materials.side;
    AppendScalp(back, head, headBone, density);

    // One spring group per part, in HairPart order, and the tuft's after them.
    hair.springs = {{"Hair_Back", 0.9f, 0.10f, 0.40f, 0.020f, {}, colliders.back},
                    {"Hair_Front", 1.3f, 0.05f, 0.50f, 0.012f, {}, colliders.front},
                    {"Hair_Side", 1.0f, 0.10f, 0.40f, 0.015f, {}, colliders.side},
                    {"Hair_Tuft", 2.5f, 0.0f, 0.60f, 0.005f, {}, {}}};
    constexpr size_t kTuftGroup = 3;
    const std::array<Primitive*, 3> primitiveOfPart = {&back, &front, &side};
    int chainNumber = 1;
    for (const LockStyle& lock : DefaultHairStyle()) {
        // Neighbouring locks lie at slightly different heights, so where they overlap one stays on top.
        const float lift = kScalpLift + 0.5f * lock.thickness + 0.0012f * static_cast<float>(chainNumber % 2);
        const LockPath path = Drape(head, lock, lift, 0.004f);
        // Locks on the forehead sway from their middle; the others from where they leave the head.
        const float start = lock.part == HairPart::Front
                                ? 0.45f * path.Length()
                                : std::clamp(path.freeFrom, 0.3f * path.Length(), 0.6f * path.Length());
        const LockBones bones = AddLockBones(skeleton, path, start, chainNumber++);
        const auto part = static_cast<size_t>(lock.part);
        hair.springs[part].rootBones.push_back(bones.bones[0]);
        AppendLock(*primitiveOfPart[part], head, lock.width, lock.thickness, path, bones, headBone, density);
    }
    const TuftStyle& tuft = DefaultTuft();
    const LockPath tuftPath = TuftPath(head, tuft, kScalpLift);
    const LockBones tuftBones = AddLockBones(skeleton, tuftPath, 0.25f * tuftPath.Length(), chainNumber++);
    hair.springs[kTuftGroup].rootBones.push_back(tuftBones.bones[0]);
    AppendLock(side, head, tuft.width, tuft.thickness, tuftPath, tuftBones, headBone, density);
    for (size_t part = 0; part < primitiveOfPart.size(); ++part) {
        ComputeSmoothNormals(*primitiveOfPart[part]);
        hair.meshes[part].primitives.push_back(std::move(*primitiveOfPart[part]));
    }
    return hair;
}

}  // namespace kelvaro::avatar
