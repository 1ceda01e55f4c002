#include "tools/avatar/face_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/avatar/face_layout.h"
#include "tools/avatar/face_mesh.h"
#include "tools/avatar/palette.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

namespace {

// Soft ellipse: 1 inside, fading to 0 over `softness` (relative) at the rim.
float SoftEllipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float softness) {
    const float r = glm::length((p - centre) / radii);
    return 1.0f - SmoothStep(1.0f - softness, 1.0f, r);
}

// The head skin is painted through a grid of surface points, interpolated per texel (finding the
// surface for every texel would be slow).
class SkinSurfaceGrid {
public:
    explicit SkinSurfaceGrid(const HeadShape& head) : points_(kSize * kSize) {
        for (int j = 0; j < kSize; ++j) {
            for (int i = 0; i < kSize; ++i) {
                const glm::vec2 uv(static_cast<float>(i) / (kSize - 1), static_cast<float>(j) / (kSize - 1));
                points_[j * kSize + i] = head.SurfaceToward(HeadSkinDirection(uv));
            }
        }
    }
    glm::vec3 At(glm::vec2 uv) const {
        const float x = std::clamp(uv.x, 0.0f, 1.0f) * (kSize - 1);
        const float y = std::clamp(uv.y, 0.0f, 1.0f) * (kSize - 1);
        const int i = std::min(static_cast<int>(x), kSize - 2);
        const int j = std::min(static_cast<int>(y), kSize - 2);
        const float fx = x - i;
        const float fy = y - j;
        const auto p = [&](int a, int b) { return points_[(j + b) * kSize + (i + a)]; };
        return (p(0, 0) * (1 - fx) + p(1, 0) * fx) * (1 - fy) + (p(0, 1) * (1 - fx) + p(1, 1) * fx) * fy;
    }

private:
    static constexpr int kSize = 129;
    std::vector<glm::vec3> points_;
};

}  // namespace

Image PaintHeadSkin(JobPool& jobs, const HeadShape& head, int scale) {
    const SkinSurfaceGrid grid(head);
    return Paint(jobs, 512 * scale, 512 * scale, [&](glm::vec2 uv) {
        const glm::vec3 p = grid.At(uv);
        Color c = palette::kSkin;
        if (p.z > -0.02f) return c;
        const glm::vec2 f(p.x, p.y);
        // The eye openings are cut out; the eyes behind show through them.
        c.a = 1.0f - SmoothStep(-0.0003f, 0.0003f, face::InsideEyeOpening(f));
        for (float side : {-1.0f, 1.0f}) {
            const float blush = SoftEllipse(f, {side * 0.044f, 1.381f}, {0.017f, 0.008f}, 0.9f);
            c = Over(c, palette::kBlush, 0.30f * blush);
        }
        // A short line under the nose tip, off to one side as if lit from the upper left.
        const float nose = SoftEllipse(f, {0.0022f, face::kNoseHeight - 0.0052f}, {0.0030f, 0.0009f}, 0.7f);
        c = Over(c, palette::kSkinLine, 0.75f * nose);
        return c;
    });
}

Image PaintEyeWhite(JobPool& jobs, int scale) {
    return Paint(jobs, 256 * scale, 128 * scale, [](glm::vec2 uv) {
        const glm::vec2 p = face::EyeWhitePoint(uv.x, uv.y, -1.0f);
        const float t = (face::kEyeInner - std::abs(p.x)) / (face::kEyeInner - face::kEyeOuter);
        // The upper lid casts a soft shadow over the top of the eye.
        const float shadow = SmoothStep(face::UpperLid(t) - 0.0050f, face::UpperLid(t) - 0.0008f, p.y);
        return Over(palette::kEyeWhite, palette::kEyeShadow, 0.85f * shadow);
    });
}

Image PaintIris(JobPool& jobs, int scale) {
    return Paint(jobs, 256 * scale, 256 * scale, [&](glm::vec2 uv) {
        // Iris coordinates: the ellipse is the unit circle, y up.
        const glm::vec2 q = glm::vec2(2.0f * uv.x - 1.0f, 1.0f - 2.0f * uv.y) * face::kIrisPatchScale;
        const float r = glm::length(q);
        const float coverage = 1.0f - SmoothStep(0.97f, 1.0f, r);
        if (coverage <= 0.0f)
            return Color(palette::kIrisMiddle.r, palette::kIrisMiddle.g, palette::kIrisMiddle.b, 0.0f);
        // Dark at the top, bright at the bottom, with a darker rim.
        const float down = std::clamp(0.5f - 0.55f * q.y, 0.0f, 1.0f);
        Color c = down < 0.5f ? glm::mix(palette::kIrisDeep, palette::kIrisMiddle, down * 2.0f)
                              : glm::mix(palette::kIrisMiddle, palette::kIrisLight, (down - 0.5f) * 2.0f);
        c = Over(c, palette::kIrisDeep, 0.8f * SmoothStep(0.78f, 0.95f, r));
        // Faint rays from the pupil.
        const float angle = std::atan2(q.y, q.x);
        c = Over(c, palette::kIrisLight,
                 0.12f * (0.5f + 0.5f * std::sin(angle * 14.0f)) * SmoothStep(0.3f, 0.6f, r) *
                     (1.0f - SmoothStep(0.7f, 0.85f, r)));
        c = Over(c, palette::kPupil, SoftEllipse(q, {0.0f, 0.10f}, {0.36f, 0.42f}, 0.25f));
        // Highlights: a large one towards the outer top, a small one towards the inner bottom.
        const Color white(1.0f, 1.0f, 1.0f, 1.0f);
        c = Over(c, white, SoftEllipse(q, {-0.36f, 0.42f}, {0.26f, 0.20f}, 0.25f));
        c = Over(c, white, 0.9f * SoftEllipse(q, {0.34f, -0.46f}, {0.12f, 0.09f}, 0.35f));
        c.a = coverage;
        return c;
    });
}

Image PaintEyeline(JobPool& jobs, int scale) {
    // Top half: the upper line (thick, darkest at its top edge); bottom half: the lower line.
    return Paint(jobs, 256 * scale, 64 * scale, [](glm::vec2 uv) {
        if (uv.y < 0.5f) {
            const float across = uv.y * 2.0f;  // 0 top edge, 1 bottom edge
            Color c = glm::mix(palette::kLash, palette::kLashSoft, SmoothStep(0.45f, 1.0f, across));
            c.a = SmoothStep(0.0f, 0.04f, uv.x) * (1.0f - SmoothStep(0.80f, 1.0f, across) * 0.6f);
            return c;
        }
        Color c = palette::kLashSoft;
        c.a = 0.85f * SmoothStep(0.0f, 0.3f, uv.x) * SmoothStep(0.0f, 0.1f, 1.0f - uv.x);
        return c;
    });
}

Image PaintBrow(JobPool& jobs, int scale) {
    return Paint(jobs, 128 * scale, 32 * scale, [](glm::vec2 uv) {
        Color c = palette::kBrow;
        const float edge = std::abs(uv.y - 0.5f) * 2.0f;
        c.a = (1.0f - SmoothStep(0.55f, 1.0f, edge)) * SmoothStep(0.0f, 0.08f, uv.x) *
              (1.0f - SmoothStep(0.8f, 1.0f, uv.x) * 0.7f);
        return c;
    });
}

Image PaintMouth(JobPool& jobs, int scale) {
    return Paint(jobs, 128 * scale, 64 * scale, [](glm::vec2 uv) {
        // u across the mouth, v from the upper lip line (0) to the lower (1).
        const glm::vec2 p(uv.x * 2.0f - 1.0f, uv.y);
        Color c = glm::mix(palette::kMouthEdge, palette::kMouth, SmoothStep(0.0f, 0.35f, p.y));
        const float teeth =
            (1.0f - SmoothStep(0.08f, 0.14f, p.y)) * (1.0f - SmoothStep(0.45f, 0.65f, std::abs(p.x)));
        c = Over(c, palette::kTeeth, teeth * SmoothStep(0.02f, 0.05f, p.y));
        c = Over(c, palette::kTongue, SoftEllipse(p, {0.0f, 1.0f}, {0.55f, 0.45f}, 0.3f));
        // A darker line all round the edge.
        const float rim = std::min({p.y, 1.0f - p.y, (1.0f - std::abs(p.x)) * 0.5f});
        return Over(c, palette::kMouthEdge, 1.0f - SmoothStep(0.0f, 0.08f, rim));
    });
}

}  // namespace kelvaro::avatar
