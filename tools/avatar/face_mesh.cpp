#include "tools/avatar/face_mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/avatar/face_layout.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

namespace {

constexpr float kPi = static_cast<float>(M_PI);
using face::Arch;

// Heights of the layers above the skin, so nearer layers always cover farther ones. The eye white
// and iris lie behind the skin and show through its eye openings; the iris is deep enough that
// turning the eye bone (about 12 degrees) tilts it without breaking through the skin or the white.
constexpr float kEyeWhiteLayer = -0.0060f;
constexpr float kIrisLayer = -0.0030f;
constexpr float kMouthLayer = 0.0004f;
constexpr float kBrowLayer = 0.0005f;
constexpr float kLidLayer = 0.0009f;
constexpr float kLashLayer = 0.0012f;

// The head skin's texture coordinates: u around the head (the face at 0.5), v from the crown (0) to
// under the chin (1). The face gets more of both than the back of the head.
float AzimuthOf(float u) {
    const float a = 2.0f * kPi * (u - 0.5f);
    // The slope is 0.5 at the front and 1.5 at the back, so an angle on the face gets three times
    // the texture width of the same angle behind the head. It never reaches zero, which keeps the
    // function increasing as InverseOf requires.
    return a - 0.5f * std::sin(a);
}
float PolarOf(float v) {
    // The knots have to rise in both columns, because InverseOf searches this curve. The flatter
    // stretch from v = 0.2 to 0.75 is where the face gets its extra texture height.
    static const ProfileCurve polar{{0.0f, 0.0f}, {0.2f, 1.05f}, {0.4f, 1.66f}, {0.75f, 2.44f}, {1.0f, kPi}};
    return polar(v);
}

// Inverse of an increasing function on [0, 1].
float InverseOf(const std::function<float(float)>& f, float value) {
    // Bisection: 32 halvings shrink the interval to the limit of float precision. A value outside
    // the range of the function ends up at 0 or 1 instead of failing.
    float low = 0.0f;
    float high = 1.0f;
    for (int i = 0; i < 32; ++i) {
        const float mid = 0.5f * (low + high);
        if (f(mid) < value)
            low = mid;
        else
            high = mid;
    }
    return 0.5f * (low + high);
}

// Undoes HeadSkinDirection: it finds the texture coordinates whose direction passes through p.
// Azimuth 0 points along -Z, where the face looks, and grows towards +X.
glm::vec2 SkinUvOf(glm::vec3 p) {
    const glm::vec3 d = glm::normalize(p - face::kHeadCentre);
    // Rounding can push a normalised component just past 1, for which acos would give NaN.
    const float polar = std::acos(std::clamp(d.y, -1.0f, 1.0f));
    const float azimuth = std::atan2(d.x, -d.z);
    return {InverseOf(AzimuthOf, azimuth), InverseOf(PolarOf, polar)};
}

// The jaw drops with the lower lip: skin below the mouth moves down and a little back.
glm::vec3 JawOffset(glm::vec3 p, const MouthControls& mouth) {
    // Only opening beyond the neutral mouth counts, so the neutral face gets no offset and the jaw
    // never rises. A lower lip at 0.0125 gives 0.35 * (0.0125 - 0.0005) = 0.0042, which is 4.2 mm
    // down and about 1 mm back where the weight is full.
    const float drop = 0.35f * std::max(0.0f, mouth.lowerOpen - MouthControls{}.lowerOpen);
    const float below = SmoothStep(face::kMouthHeight + 0.001f, face::kMouthHeight - 0.010f, p.y);
    const float front = SmoothStep(0.01f, -0.05f, p.z);
    const float middle = 1.0f - SmoothStep(0.025f, 0.065f, std::abs(p.x));
    // The product confines the movement to skin that is below the mouth, on the front of the head
    // and near the middle, and fades it out towards the cheeks and neck.
    const float w = below * front * middle;
    return {0.0f, -drop * w, 0.25f * drop * w};
}

// The lid lines of one eye for its controls.
struct LidLines {
    float upper;
    float lower;
};
// Starts from the open lids, adds the widening and drooping terms, and then pulls both lids
// towards a common meeting line. The arches vanish at t = 0 and 1, so the widening and drooping
// terms leave the corners in place.
LidLines LidsAt(float t, const EyeControls& e) {
    float upper = face::UpperLid(t) + e.widen * 0.0030f * Arch(t, 0.6f) -
                  e.innerDown * 0.0065f * std::pow(1.0f - std::clamp(t, 0.0f, 1.0f), 1.5f) * Arch(t, 0.3f) -
                  e.outerDown * 0.0050f * std::pow(std::clamp(t, 0.0f, 1.0f), 1.5f) * Arch(t, 0.3f);
    float lower =
        face::LowerLid(t) - e.widen * 0.0012f * Arch(t, 0.8f) + e.innerDown * 0.0010f * Arch(t, 0.8f);
    // Capped so that using both ways of closing at once cannot push the lids past each other.
    const float closing = std::min(1.0f, e.close + e.joy);
    // Besides saving work, this keeps the division by close + joy away from zero.
    if (closing > 0.0f) {
        // Shut, the lids meet low on the eye; smiling, they meet in an arch over the corners.
        const float shut = face::LowerLid(t) + 0.22f * (face::UpperLid(t) - face::LowerLid(t));
        const float smile = face::EyeCornerLine(t) + 0.0075f * Arch(t, 0.8f);
        // The average of the two closed lines, weighted by their controls. With joy alone at 0.55
        // this is just the smile line, and each lid covers 55 percent of its distance to it; at a
        // closing of 1 both lids land exactly on it.
        const float meet = (e.close * shut + e.joy * smile) / (e.close + e.joy);
        upper += (meet - upper) * closing;
        lower += (meet - lower) * closing;
    }
    return {upper, lower};
}

// Holds what stays the same between expressions, above all the resting skin. Build is const and
// writes only to its own primitives, so one builder can serve several threads at once.
class FaceBuilder {
public:
    FaceBuilder(const HeadShape& head, const FaceBones& bones, float density)
        : head_(head), bones_(bones), density_(density) {
        columns_ = Scaled(72);
        rows_ = Scaled(56);
        // The first and last rows are left out because each would collapse into a single pole
        // point. Columns run up to and including columns_, which doubles the vertices at the back
        // seam so that u can be 0 on one side and 1 on the other. At density 1 this gives 55 * 73
        // = 4015 points.
        for (int r = 1; r < rows_; ++r) {
            for (int c = 0; c <= columns_; ++c) {
                const glm::vec2 uv(static_cast<float>(c) / columns_, static_cast<float>(r) / rows_);
                const glm::vec3 p = head_.SurfaceToward(HeadSkinDirection(uv));
                skinRest_.push_back({p, head_.Normal(p), uv});
            }
        }
        // The poles come last, crown before chin, and AppendSkin finds them by counting back from
        // the end of the list.
        for (float pole : {0.0f, 1.0f}) {
            const glm::vec3 p = head_.SurfaceToward(HeadDirection(0.0f, PolarOf(pole)));
            skinRest_.push_back({p, head_.Normal(p), {0.5f, pole}});
        }
    }

    // The order of the calls fixes the order of the vertices, and the order of the returned list
    // fixes which primitive is compared with which. Neither may depend on the controls.
    std::vector<Primitive> Build(const FaceControls& controls, const FaceMaterials& materials) const {
        Primitive skin;
        skin.material = materials.skin;
        AppendSkin(skin, controls.mouth);
        Primitive eyeWhite;
        eyeWhite.material = materials.eyeWhite;
        Primitive iris;
        iris.material = materials.iris;
        Primitive eyeline;
        eyeline.material = materials.eyeline;
        Primitive brow;
        brow.material = materials.brow;
        for (int eye = 0; eye < 2; ++eye) {
            const float side = eye == 0 ? -1.0f : 1.0f;
            const EyeControls& e = controls.eyes[eye];
            AppendEyeWhite(eyeWhite, side);
            AppendIris(iris, side, eye == 0 ? bones_.leftEye : bones_.rightEye, e.irisHide);
            // The lids go into the skin primitive, after the head grid, so they share its material
            // and texture.
            AppendLids(skin, side, e);
            AppendLashes(eyeline, side, e);
            AppendBrow(brow, side, controls.brows);
        }
        Primitive mouth;
        mouth.material = materials.mouth;
        AppendMouth(mouth, controls.mouth);
        return {std::move(skin),    std::move(eyeWhite), std::move(iris),
                std::move(eyeline), std::move(brow),     std::move(mouth)};
    }

private:
    struct SkinPoint {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
    };

    // The lower bound of 2 keeps at least one ring of skin between the poles and avoids division
    // by zero in the grid coordinates, however small the density is.
    int Scaled(int count) const { return std::max(2, static_cast<int>(std::lround(count * density_))); }

    Vertex HeadVertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) const {
        Vertex v;
        v.position = position;
        v.normal = normal;
        v.uv = uv;
        v.influences = SingleBone(bones_.head);
        return v;
    }

    // A feature point: the face-plane point laid onto the skin, raised by `layer`.
    Vertex Decal(glm::vec2 facePoint, float layer, glm::vec2 uv, BoneInfluences influences) const {
        const std::optional<glm::vec3> surface = head_.FrontSurface(facePoint.x, facePoint.y);
        // Where the head has no front surface at this point, a spot 8 cm in front of the head
        // centre stands in, so the vertex count stays the same.
        const glm::vec3 p = surface.value_or(glm::vec3(facePoint, face::kHeadCentre.z - 0.08f));
        Vertex v;
        v.normal = head_.Normal(p);
        v.position = p + v.normal * layer;
        v.uv = uv;
        v.influences = influences;
        return v;
    }

    // A grid of (columns + 1) x (rows + 1) vertices made into quads facing out of the head.
    static void AppendGrid(Primitive& out, int columns, int rows,
                           const std::function<Vertex(int, int)>& vertexAt) {
        // Lids and lashes add more than one grid to the same primitive, so indices start after the
        // vertices already there.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (int j = 0; j <= rows; ++j) {
            for (int i = 0; i <= columns; ++i) out.AddVertex(vertexAt(i, j));
        }
        const auto index = [&](int i, int j) {
            return base + static_cast<std::uint32_t>(j * (columns + 1) + i);
        };
        const glm::vec3 a = out.vertices[index(0, 0)].position;
        const glm::vec3 n = glm::cross(out.vertices[index(columns, 0)].position - a,
                                       out.vertices[index(0, rows)].position - a);
        // The two eyes are mirror images, which reverses the winding of their grids. The corner at
        // (0, 0) decides for the whole grid: if its edges span a normal that points against the
        // vertex normal, each quad is listed the other way round.
        const bool flip = glm::dot(n, out.vertices[index(0, 0)].normal) < 0.0f;
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < columns; ++i) {
                if (flip)
                    out.AddQuad(index(i, j), index(i, j + 1), index(i + 1, j + 1), index(i + 1, j));
                else
                    out.AddQuad(index(i, j), index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
            }
        }
    }

    void AppendSkin(Primitive& out, const MouthControls& mouth) const {
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const SkinPoint& point : skinRest_) {
            // The normal stays that of the resting skin, since morph deltas carry positions only.
            out.AddVertex(
                HeadVertex(point.position + JawOffset(point.position, mouth), point.normal, point.uv));
        }
        const auto index = [&](int r, int c) {
            // Row numbers start at 1 here because row 0 is the pole and has no ring of its own.
            return base + static_cast<std::uint32_t>((r - 1) * (columns_ + 1) + c);
        };
        const std::uint32_t top = base + static_cast<std::uint32_t>(skinRest_.size() - 2);
        const std::uint32_t bottom = top + 1;
        const auto outward = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            const glm::vec3 pa = out.vertices[a].position;
            const glm::vec3 n = glm::cross(out.vertices[b].position - pa, out.vertices[c].position - pa);
            // Orients each triangle by itself, away from the head centre, so the strips and the
            // fans at both poles need no winding rule of their own.
            if (glm::dot(n, pa - face::kHeadCentre) < 0.0f) std::swap(b, c);
            out.AddTriangle(a, b, c);
        };
        for (int c = 0; c < columns_; ++c) {
            for (int r = 1; r + 1 < rows_; ++r) {
                outward(index(r, c), index(r, c + 1), index(r + 1, c + 1));
                outward(index(r, c), index(r + 1, c + 1), index(r + 1, c));
            }
            outward(top, index(1, c), index(1, c + 1));
            outward(bottom, index(rows_ - 1, c), index(rows_ - 1, c + 1));
        }
    }

    void AppendEyeWhite(Primitive& out, float side) const {
        AppendGrid(out, Scaled(20), Scaled(8), [&](int i, int j) {
            const glm::vec2 uv(static_cast<float>(i) / Scaled(20), static_cast<float>(j) / Scaled(8));
            // Bound to the head and not to the eye bone, so the white stays still while the iris
            // turns in front of it.
            return Decal(face::EyeWhitePoint(uv.x, uv.y, side), kEyeWhiteLayer, uv, SingleBone(bones_.head));
        });
    }

    // `hide` shrinks the iris to its centre.
    void AppendIris(Primitive& out, float side, int eyeBone, float hide) const {
        const glm::vec2 centre(side * face::kIrisCentre, face::kEyeHeight);
        AppendGrid(out, Scaled(12), Scaled(12), [&](int i, int j) {
            const glm::vec2 uv(static_cast<float>(i) / Scaled(12), static_cast<float>(j) / Scaled(12));
            const glm::vec2 p = face::IrisPoint(uv.x, uv.y, side);
            // The full weight lies on the eye bone, so gaze turns the patch rigidly. At a hide of
            // 1 the grid points coincide and the patch has no area, yet it keeps its vertices for
            // the morph.
            return Decal(p + (centre - p) * hide, kIrisLayer, uv, SingleBone(eyeBone));
        });
    }

    // Skin-coloured bands over the edge of the eye opening, down to the lid lines; closing the eye
    // stretches them over it. They take their colour from the skin just outside the opening.
    void AppendLids(Primitive& out, float side, const EyeControls& e) const {
        // The bands run slightly past both corners, so the ends of the opening are covered too.
        constexpr float kStart = -0.04f;
        constexpr float kEnd = 1.04f;
        constexpr float kOverlap = 0.0008f;     // past the opening's edge
        constexpr float kSkinSample = 0.0015f;  // where the colour comes from, past the edge
        const int columns = Scaled(20);
        const int rows = Scaled(4);
        const auto tAt = [&](int i) { return kStart + (kEnd - kStart) * static_cast<float>(i) / columns; };
        const auto lidVertex = [&](float t, float y, float colourFrom) {
            const float x = face::EyeX(t, side);
            // The colour position depends on t but not on the eye controls. That matters because a
            // morph moves positions and leaves texture coordinates alone: the lid keeps one skin
            // colour per column however far it is stretched.
            const glm::vec2 uv = SkinUvOf(Decal({x, colourFrom}, 0.0f, {}, {}).position);
            return Decal({x, y}, kLidLayer, uv, SingleBone(bones_.head));
        };
        AppendGrid(out, columns, rows, [&](int i, int j) {
            const float t = tAt(i);
            const float top = face::UpperLidReach(t) + kOverlap;
            const float f = static_cast<float>(j) / rows;
            // The row at f = 0 stays fixed over the skin and the row at f = 1 follows the lid
            // line, with the rows between spread evenly. On the open eye at t = 0.5 the band is
            // 0.0035 + 0.0008 = 4.3 mm tall; closing the eye lengthens it downwards.
            return lidVertex(t, top + (LidsAt(t, e).upper - top) * f, face::UpperLidReach(t) + kSkinSample);
        });
        // The mirror case from below: the fixed row lies under the opening and the moving row
        // rises to the lower lid.
        AppendGrid(out, columns, rows, [&](int i, int j) {
            const float t = tAt(i);
            const float bottom = face::LowerLidReach(t) - kOverlap;
            const float f = static_cast<float>(j) / rows;
            return lidVertex(t, bottom + (LidsAt(t, e).lower - bottom) * f,
                             face::LowerLidReach(t) - kSkinSample);
        });
    }

    // The dark line along the upper lid with a small wing past the outer corner, and a thinner one
    // under the outer half of the eye.
    void AppendLashes(Primitive& out, float side, const EyeControls& e) const {
        constexpr float kUpperStart = -0.01f;
        constexpr float kUpperEnd = 1.12f;
        const int columns = Scaled(24);
        const int rows = Scaled(2);
        AppendGrid(out, columns, rows, [&](int i, int j) {
            const float u = static_cast<float>(i) / columns;
            const float t = kUpperStart + (kUpperEnd - kUpperStart) * u;
            // Uses the same lid line as AppendLids, so the lashes follow the lid through each
            // expression.
            float edge = LidsAt(t, e).upper;
            float thickness = 0.0008f + 0.0017f * Arch(0.15f + 0.85f * t, 0.6f);
            if (t > 1.0f) {
                // Runs from 0 at the corner to 1 at the tip. At t = 1.12 the edge has risen by
                // 0.018 * 0.12, about 2.2 mm, and the thickness has tapered to 0.2 mm.
                const float wing = (t - 1.0f) / (kUpperEnd - 1.0f);
                edge += 0.018f * (t - 1.0f);
                thickness = 0.0011f * (1.0f - wing) + 0.0002f;
            }
            const float top = edge + thickness;
            // Reaches a little below the lid's edge, so the line overlaps the end of the skin
            // band.
            const float bottom = edge - 0.0004f;
            const float v = static_cast<float>(j) / rows;
            // The upper line uses the top half of the eyeline texture and the lower one the bottom
            // half, so one material serves both.
            return Decal({face::EyeX(t, side), top + (bottom - top) * v}, kLashLayer, {u, 0.5f * v},
                         SingleBone(bones_.head));
        });
        constexpr float kLowerStart = 0.45f;
        constexpr float kLowerEnd = 1.0f;
        AppendGrid(out, Scaled(12), 1, [&](int i, int j) {
            const float u = static_cast<float>(i) / Scaled(12);
            const float t = kLowerStart + (kLowerEnd - kLowerStart) * u;
            const float edge = LidsAt(t, e).lower;
            const float thickness = 0.0002f + 0.0005f * SmoothStep(0.0f, 0.5f, u);
            const float y = j == 0 ? edge + 0.0002f : edge - thickness;
            return Decal({face::EyeX(t, side), y}, kLashLayer, {u, 0.5f + 0.5f * static_cast<float>(j)},
                         SingleBone(bones_.head));
        });
    }

    void AppendBrow(Primitive& out, float side, const BrowControls& b) const {
        const int columns = Scaled(14);
        const int rows = Scaled(2);
        AppendGrid(out, columns, rows, [&](int i, int j) {
            const float t = static_cast<float>(i) / columns;
            // Each control adds its own offset, so they can be mixed freely. At full angry the
            // inner end (t = 0) sinks by 5.5 mm while the outer end rises by 1 mm; at full sorrow
            // the inner end rises by 4 mm and the outer one sinks by 1.5 mm.
            const float centre = face::kBrowHeight + 0.0045f * Arch(0.1f + 0.8f * t, 1.0f) - 0.002f * t +
                                 b.raise * 0.0045f - b.angry * (0.0055f * (1.0f - t) - 0.0010f * t) +
                                 b.sorrow * (0.0040f * (1.0f - t) - 0.0015f * t) +
                                 b.arch * 0.0015f * Arch(t, 1.0f);
            const float thickness = 0.0012f + 0.0016f * std::pow(1.0f - t, 0.7f);
            const float v = static_cast<float>(j) / rows;
            const float x = side * (0.0115f + 0.046f * t);
            return Decal({x, centre + thickness * (0.5f - v)}, kBrowLayer, {t, v}, SingleBone(bones_.head));
        });
    }

    void AppendMouth(Primitive& out, const MouthControls& m) const {
        const int columns = Scaled(16);
        const int rows = Scaled(6);
        AppendGrid(out, columns, rows, [&](int i, int j) {
            const float t = static_cast<float>(i) / columns;
            const float v = static_cast<float>(j) / rows;
            const float across = 2.0f * t - 1.0f;
            // The square gives the full lift at both corners and none in the middle, which bends
            // the whole mouth into a smile, or into a frown when the lift is negative.
            const float corner = m.cornerLift * across * across;
            // The extra 0.2 mm here and on the lower line keeps the mouth visible as a thin line
            // where the lips meet. In the middle of the neutral mouth the height is 0.3 + 0.5 +
            // 0.4 = 1.2 mm.
            const float upper = face::kMouthHeight + corner + m.upperOpen * Arch(t, 0.8f) + 0.0002f;
            const float lower = face::kMouthHeight + corner - m.lowerOpen * Arch(t, 0.8f) - 0.0002f;
            Vertex vertex = Decal({across * m.halfWidth, upper + (lower - upper) * v}, kMouthLayer, {t, v},
                                  SingleBone(bones_.head));
            // The skin beneath moves by the same function, so the mouth goes along with the jaw
            // instead of sinking into it or floating off.
            vertex.position += JawOffset(vertex.position, m);
            return vertex;
        });
    }

    // Held by reference, so the head shape has to outlive the builder.
    const HeadShape& head_;
    FaceBones bones_;
    float density_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<SkinPoint> skinRest_;
};

}  // namespace

std::vector<Primitive> BuildFacePrimitives(JobPool& jobs, const HeadShape& head,
                                           const FaceMaterials& materials, const FaceBones& bones,
                                           float density, std::span<const NamedFaceShape> shapes) {
    const FaceBuilder builder(head, bones, density);
    std::vector<Primitive> neutral = builder.Build(FaceControls{}, materials);
    for (Primitive& primitive : neutral) primitive.morphDeltas.resize(shapes.size());
    jobs.ParallelFor(shapes.size(), [&](size_t s) {
        const std::vector<Primitive> posed = builder.Build(shapes[s].controls, materials);
        for (size_t p = 0; p < neutral.size(); ++p) {
            std::vector<glm::vec3> deltas(neutral[p].vertices.size());
            for (size_t v = 0; v < deltas.size(); ++v) {
                deltas[v] = posed[p].vertices[v].position - neutral[p].vertices[v].position;
            }
            neutral[p].morphDeltas[s] = std::move(deltas);
        }
    });
    return neutral;
}

// SkinUvOf inverts this mapping, so both have to keep using the same azimuth and polar functions;
// otherwise the lids would pick up their colour from the wrong place on the skin.
glm::vec3 HeadSkinDirection(glm::vec2 uv) {
    return HeadDirection(AzimuthOf(uv.x), PolarOf(uv.y));
}

glm::vec3 EyeballCentre(const HeadShape& head, float side) {
    const float x = side * face::kIrisCentre;
    const glm::vec3 surface =
        head.FrontSurface(x, face::kEyeHeight).value_or(glm::vec3(x, face::kEyeHeight, -0.08f));
    // The face looks along -Z, so adding to z moves the centre back into the head.
    return surface + glm::vec3(0.0f, 0.0f, face::kEyeballDepth);
}

}  // namespace kelvaro::avatar
