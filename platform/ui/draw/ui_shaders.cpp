#include "platform/ui/draw/ui_shaders.h"

namespace kelvaro::ui {

// Pixels become clip coordinates here: with an 800 by 600 framebuffer, (200, 300) divides to
// (0.25, 0.5) and ends at (-0.5, 0.0). y is not flipped, so pixel row 0 is the bottom edge. Both
// components of uFramebufferSize must be non-zero. The attribute locations are fixed, so the
// vertex buffer setup has to use the same numbers.
const std::string_view kUiVertexShader = R"glsl(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aStyle;

uniform vec2 uFramebufferSize;

out vec2 vTexCoord;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vStyle;

void main() {
    vTexCoord = aTexCoord;
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    gl_Position = vec4(aPosition / uFramebufferSize * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// Modes as in DrawMode: 0 shape, 1 check mark, 2 image, 3 glyph, 4 stroke.
const std::string_view kUiFragmentShader = R"glsl(
uniform sampler2D uImage;
uniform sampler2D uGlyphs;

in vec2 vTexCoord;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vStyle;

out vec4 fragColor;

// Signed distance to a rounded rectangle centred on the origin; negative inside.
float RoundedRectDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + vec2(radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 ab = b - a;
    float t = clamp(dot(p - a, ab) / max(dot(ab, ab), 1e-6), 0.0, 1.0);
    return length(p - a - ab * t);
}

// How much of a pixel at signed distance d lies inside an edge that fades over `softness` pixels.
float Coverage(float d, float softness) {
    return 1.0 - smoothstep(-0.5 * softness, 0.5 * softness, d);
}

float ShapeCoverage() {
    float d = RoundedRectDistance(vLocal, vShape.xy, vShape.z);
    float inside = Coverage(d, vStyle.x);
    if (vShape.w > 0.0) inside -= Coverage(d + vShape.w, vStyle.x);
    return inside;
}

// A tick fitted to the shorter side, in units of half that side.
float CheckMarkCoverage() {
    float unit = max(min(vShape.x, vShape.y), 1.0);
    vec2 p = vLocal / unit;
    vec2 start = vec2(-0.62, 0.02);
    vec2 corner = vec2(-0.2, -0.42);
    vec2 end = vec2(0.64, 0.46);
    float d = min(SegmentDistance(p, start, corner), SegmentDistance(p, corner, end)) * unit;
    return Coverage(d - 0.5 * vShape.z, vStyle.x);
}

// A line from -vShape.xy to +vShape.xy, vShape.z wide, with round ends.
float StrokeCoverage() {
    float d = SegmentDistance(vLocal, -vShape.xy, vShape.xy);
    return Coverage(d - 0.5 * vShape.z, vStyle.x);
}

void main() {
    int mode = int(vStyle.y + 0.5);
    if (mode == 3) {
        fragColor = vColor * texture(uGlyphs, vTexCoord).r;
    } else if (mode == 1) {
        fragColor = vColor * CheckMarkCoverage();
    } else if (mode == 4) {
        fragColor = vColor * StrokeCoverage();
    } else if (mode == 2) {
        fragColor = vColor * texture(uImage, vTexCoord) * ShapeCoverage();
    } else {
        fragColor = vColor * ShapeCoverage();
    }
}
)glsl";

}  // namespace kelvaro::ui
