// The last pass: adds bloom, darkens the corners (vignette), turns premultiplied linear colour into straight
// sRGB, and grades it through a lookup table. Alpha passes through, so a transparent background stays so.
// With EDGE_FILTER the scene's colour is read through the edge filter (edge_filter.glsl, which follows).

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform highp sampler3D uLut;
uniform float uBloomIntensity;  // 0: no bloom
uniform float uVignetteIntensity;  // 0: no vignette
uniform float uVignetteSmoothness;
uniform vec3 uVignetteColor;
uniform float uLutSize;          // 0: no grading
uniform float uLutContribution;

vec4 SourceColor();  // the scene's premultiplied colour at this pixel

#ifndef EDGE_FILTER
vec4 SourceColor() {
    return texture(uSource, vUv);
}
#endif

vec3 LinearToSrgb(vec3 c) {
    vec3 low = c * 12.92;
    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
    return mix(high, low, vec3(lessThanEqual(c, vec3(0.0031308))));
}

void main() {
    vec4 c = SourceColor();
    if (uBloomIntensity > 0.0) {
        vec3 glow = texture(uBloom, vUv).rgb * uBloomIntensity;
        c.rgb += glow;
        c.a = clamp(c.a + max(glow.r, max(glow.g, glow.b)), 0.0, 1.0);
    }
    vec3 color = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    if (uVignetteIntensity > 0.0) {
        vec2 d = abs(vUv - 0.5) * uVignetteIntensity * 3.0;
        float keep = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), max(uVignetteSmoothness * 5.0, 0.01));
        color *= mix(uVignetteColor, vec3(1.0), keep);
    }
    color = LinearToSrgb(clamp(color, 0.0, 1.0));
    if (uLutSize > 0.0) {
        vec3 coord = color * ((uLutSize - 1.0) / uLutSize) + 0.5 / uLutSize;
        color = mix(color, texture(uLut, coord).rgb, uLutContribution);
    }
    fragColor = vec4(color, c.a);
}
