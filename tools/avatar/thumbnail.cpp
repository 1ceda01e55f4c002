/*
 * Draws the avatar's face with a small software rasteriser and returns it as a square image.
 * RenderThumbnail splits the primitives by transparency, DrawPrimitive projects and culls their
 * triangles, and Canvas::Triangle tests depth and asks a callback for each sample's colour. All
 * passes share one canvas and its depth buffer, so their order matters: opaque surfaces, then
 * their outlines, then transparent surfaces. The canvas is larger than the result and is averaged
 * down at the end.
 */
#include "tools/avatar/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tools/avatar/palette.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar {

namespace {

constexpr int kSize = 512;
// Each output pixel averages 2 × 2 samples, which softens triangle edges; the cost grows with the
// square of this number.
constexpr int kSupersample = 2;
constexpr int kRaster = kSize * kSupersample;

// The camera looks at the face from the front (from -Z towards +Z); screen x runs towards -X.
constexpr glm::vec3 kEye{0.0f, 1.39f, -1.05f};
constexpr float kLookHeight = 1.375f;
// At z = 0 the depth is 1.05, so the picture reaches 1.05 / 4.6, about 0.23 m, above and below
// kLookHeight.
constexpr float kFocal = 4.6f;  // screen half-heights per unit of depth ratio
// Points from the surface towards the light, so a larger dot product with the normal means
// brighter.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.35f, 0.55f, -0.75f));

struct ScreenPoint {
    glm::vec3 p;  // x, y in raster pixels; z = depth along the view
};

// The view runs straight along +Z without tilt, so depth is a plain z difference. It must be
// positive, as nothing clips points level with or behind the eye. The point (0, 1.375, 0) lands at
// (512, 512) with depth 1.05.
ScreenPoint Project(glm::vec3 world) {
    const float depth = world.z - kEye.z;
    const float x = -(world.x - kEye.x) / depth * kFocal;
    const float y = (world.y - kLookHeight) / depth * kFocal;
    const float half = 0.5f * kRaster;
    return {{half + x * half, half - y * half, depth}};
}

Color Sample(const Image& image, glm::vec2 uv) {
    // Removing the whole part repeats the texture: 1.25 and -0.75 both read at 0.25. The
    // half-texel shift puts texel centres on whole numbers, so the fractions below are the blend
    // weights.
    const float x = (uv.x - std::floor(uv.x)) * image.width - 0.5f;
    const float y = (uv.y - std::floor(uv.y)) * image.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0;
    const float fy = y - y0;
    const auto texel = [&](int i, int j) {
        // C++ remainders can be negative, so the width is added before the second one: -1 in a
        // width of 4 becomes 3, and blending wraps across the edge.
        i = (i % image.width + image.width) % image.width;
        j = (j % image.height + image.height) % image.height;
        const std::uint8_t* t = &image.rgba[(static_cast<size_t>(j) * image.width + i) * 4];
        return Color(t[0], t[1], t[2], t[3]) / 255.0f;
    };
    return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), fx),
                    glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

class Canvas {
public:
    Canvas()
        : color_(static_cast<size_t>(kRaster) * kRaster),
          depth_(color_.size(), std::numeric_limits<float>::max()) {
        for (int y = 0; y < kRaster; ++y) {
            const float t = static_cast<float>(y) / kRaster;
            for (int x = 0; x < kRaster; ++x) {
                // A pale sky fading to white, with a soft light disc behind the head.
                const glm::vec2 d(static_cast<float>(x) / kRaster - 0.5f, t - 0.42f);
                // Full strength within 0.28 of the disc's centre and gone beyond 0.42, in
                // fractions of the picture's size. The background leaves depth at its maximum, so
                // whatever is drawn later covers it.
                const float disc = 1.0f - SmoothStep(0.28f, 0.42f, glm::length(d));
                Color c = glm::mix(Hex(0xCFE3F5), Hex(0xF7F2FA), t);
                color_[static_cast<size_t>(y) * kRaster + x] = Over(c, Hex(0xFFFFFF), 0.55f * disc);
            }
        }
    }

    // Fills a triangle; `shade(b)` gives the colour for barycentric weights b (perspective-corrected).
    template <typename Shade>
    void Triangle(const ScreenPoint (&s)[3], bool writeDepth, bool blend, const Shade& shade) {
        const glm::vec2 a(s[0].p), b(s[1].p), c(s[2].p);
        // Twice the signed area. Dividing by it cancels the sign, so both windings fill, which
        // outline hulls and double-sided surfaces rely on when seen from behind.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-9f) return;
        // Clamping to the raster leaves the loops empty for a triangle wholly off screen.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(kRaster - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(kRaster - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float w0 = ((b.x - p.x) * (c.y - p.y) - (b.y - p.y) * (c.x - p.x)) / area;
                const float w1 = ((c.x - p.x) * (a.y - p.y) - (c.y - p.y) * (a.x - p.x)) / area;
                const float w2 = 1.0f - w0 - w1;
                // Samples exactly on an edge count as inside, so neighbouring triangles leave no
                // gap.
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                // Perspective-correct weights and depth.
                glm::vec3 w(w0 / s[0].p.z, w1 / s[1].p.z, w2 / s[2].p.z);
                // Only values divided by depth vary linearly on screen. Midway between depths 1
                // and 3 the terms are 0.5 and 0.167, which gives depth 1.5 and weights 0.75 and
                // 0.25, favouring the nearer corner.
                const float inverseDepth = w.x + w.y + w.z;
                w /= inverseDepth;
                const float depth = 1.0f / inverseDepth;
                const size_t at = static_cast<size_t>(y) * kRaster + x;
                // At equal depth the earlier sample stays, so drawing order decides ties.
                if (depth >= depth_[at]) continue;
                const Color colour = shade(w);
                if (blend) {
                    color_[at] = Over(color_[at], colour);
                } else if (colour.a >= 0.5f) {
                    color_[at] = Color(glm::vec3(colour), 1.0f);
                } else {
                    // A cut-out sample leaves depth alone as well, so a surface behind the hole
                    // can still be drawn later.
                    continue;
                }
                if (writeDepth) depth_[at] = depth;
            }
        }
    }

    Image Downsampled() const {
        Image image;
        image.width = kSize;
        image.height = kSize;
        image.rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                Color sum(0.0f);
                for (int j = 0; j < kSupersample; ++j) {
                    for (int i = 0; i < kSupersample; ++i) {
                        sum += color_[static_cast<size_t>(y * kSupersample + j) * kRaster +
                                      (x * kSupersample + i)];
                    }
                }
                sum /= static_cast<float>(kSupersample * kSupersample);
                for (int k = 0; k < 4; ++k) {
                    // The background fills the whole canvas, so alpha is written as fully opaque
                    // whatever the average holds.
                    image.rgba[(static_cast<size_t>(y) * kSize + x) * 4 + k] = static_cast<std::uint8_t>(
                        std::lround(std::clamp(k == 3 ? 1.0f : sum[k], 0.0f, 1.0f) * 255.0f));
                }
            }
        }
        return image;
    }

private:
    // Must stay declared before depth_: members are initialised in declaration order, and the
    // constructor sizes depth_ from this one.
    std::vector<Color> color_;
    std::vector<float> depth_;
};

void DrawPrimitive(Canvas& canvas, const AvatarDocument& document, const Primitive& primitive,
                   bool outlinePass) {
    // The primitive's material must be a valid index by now; its default of -1 is not handled
    // here.
    const ToonMaterial& material = document.materials[primitive.material];
    const Image& main = *document.textures[material.mainTexture].image;
    // A negative shade texture index falls back to the main texture, so only the shade colour
    // tells the two sides apart.
    const Image& shadeImage =
        *document.textures[material.shadeTexture >= 0 ? material.shadeTexture : material.mainTexture].image;
    const bool transparent = material.alpha == AlphaMode::Transparent;
    // Outlines are drawn thicker than in the file's units: the picture is small.
    const float outline = 0.01f * material.outlineWidth * 1.6f;
    for (size_t t = 0; t + 2 < primitive.indices.size(); t += 3) {
        const Vertex* v[3] = {&primitive.vertices[primitive.indices[t]],
                              &primitive.vertices[primitive.indices[t + 1]],
                              &primitive.vertices[primitive.indices[t + 2]]};
        glm::vec3 world[3];
        // An outline width of 0.1 moves each vertex 0.0016 along its normal. The hull stays closed
        // at texture seams when vertices at one position share a normal, as ComputeSmoothNormals
        // makes them.
        for (int k = 0; k < 3; ++k)
            world[k] = v[k]->position + (outlinePass ? v[k]->normal * outline : glm::vec3(0.0f));
        // Triangles run counter-clockwise seen from outside, so this normal points outwards and a
        // positive dot product means the eye sees the outer side.
        const glm::vec3 faceNormal = glm::cross(world[1] - world[0], world[2] - world[0]);
        const bool facing = glm::dot(faceNormal, kEye - world[0]) > 0.0f;
        // The hull shows only its far side; single-sided surfaces only their near side.
        if (outlinePass ? facing : (!facing && !material.doubleSided)) continue;
        ScreenPoint s[3];
        for (int k = 0; k < 3; ++k) s[k] = Project(world[k]);
        if (outlinePass) {
            canvas.Triangle(s, true, false, [&](glm::vec3) { return material.outlineColor; });
            continue;
        }
        // Transparent surfaces test depth but do not write it, so one layer never hides another
        // and their drawing order decides what ends up on top.
        canvas.Triangle(s, !transparent, transparent, [&](glm::vec3 w) {
            const glm::vec2 uv = v[0]->uv * w.x + v[1]->uv * w.y + v[2]->uv * w.z;
            glm::vec3 n = glm::normalize(v[0]->normal * w.x + v[1]->normal * w.y + v[2]->normal * w.z);
            // The back of a double-sided surface is lit as if its normal faced the viewer.
            if (!facing) n = -n;
            const Color lit = material.color * Sample(main, uv);
            const Color shaded = material.shadeColor * Sample(shadeImage, uv);
            // A narrow ramp gives the toon edge: with shadeShift 0, a dot product of -0.08 is
            // fully shaded, 0 is half and 0.08 is fully lit.
            const float amount =
                SmoothStep(material.shadeShift - 0.08f, material.shadeShift + 0.08f, glm::dot(n, kLight));
            Color c = glm::mix(shaded, lit, amount);
            // Alpha comes from the lit colour alone; otherwise the mix would let cut-outs and
            // transparency change with the light.
            c.a = lit.a;
            return c;
        });
    }
}

}  // namespace

Image RenderThumbnail(const AvatarDocument& document) {
    Canvas canvas;
    std::vector<const Primitive*> opaque;
    std::vector<const Primitive*> transparent;
    for (const Mesh& mesh : document.meshes) {
        for (const Primitive& primitive : mesh.primitives) {
            (document.materials[primitive.material].alpha == AlphaMode::Transparent ? transparent : opaque)
                .push_back(&primitive);
        }
    }
    // Lower offsets are drawn first and so end up underneath; the stable sort keeps document order
    // among equal offsets.
    std::stable_sort(transparent.begin(), transparent.end(), [&](const Primitive* a, const Primitive* b) {
        return document.materials[a->material].renderQueueOffset <
               document.materials[b->material].renderQueueOffset;
    });
    for (const Primitive* primitive : opaque) DrawPrimitive(canvas, document, *primitive, false);
    // Outlines come after the opaque surfaces, whose depth hides the hull except where it sticks
    // out past the silhouette. A width of zero is skipped, since that hull would coincide with the
    // surface.
    for (const Primitive* primitive : opaque) {
        if (document.materials[primitive->material].outlineWidth > 0.0f)
            DrawPrimitive(canvas, document, *primitive, true);
    }
    for (const Primitive* primitive : transparent) DrawPrimitive(canvas, document, *primitive, false);
    return canvas.Downsampled();
}

}  // namespace kelvaro::avatar
