// The last pass: adds bloom, darkens the corners (vignette), turns premultiplied linear colour into straight
// sRGB, and grades it through a lookup table. Alpha passes through, so a transparent background stays so.
// Each effect is compiled in only when it is on (BLOOM, VIGNETTE, GRADING): a software rasteriser runs both
// sides of a branch, so an effect switched off by a uniform would still cost its work on every pixel.
// With EDGE_FLAT_PIXELS or EDGE_PIXELS the scene's colour is read through the edge filter (edge_filter.glsl,
// which follows).

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;
#ifdef BLOOM
uniform sampler2D uBloom;
uniform float uBloomIntensity;
#endif
#ifdef VIGNETTE
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform vec3 uVignetteColor;
#endif
#ifdef GRADING
uniform highp sampler3D uLut;
uniform float uLutSize;
uniform float uLutContribution;
#endif

vec4 SourceColor();  // the scene's premultiplied colour at this pixel

#if !defined(EDGE_FLAT_PIXELS) && !defined(EDGE_PIXELS)
vec4 SourceColor() {
    return texelFetch(uSource, ivec2(gl_FragCoord.xy), 0);
}
#endif

vec3 LinearToSrgb(vec3 c) {
    vec3 low = c * 12.92;
    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
    return mix(high, low, vec3(lessThanEqual(c, vec3(0.0031308))));
}

void main() {
    vec4 c = SourceColor();
#ifdef BLOOM
    vec3 glow = texture(uBloom, vUv).rgb * uBloomIntensity;
    c.rgb += glow;
    c.a = clamp(c.a + max(glow.r, max(glow.g, glow.b)), 0.0, 1.0);
#endif
    vec3 color = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
#ifdef VIGNETTE
    vec2 d = abs(vUv - 0.5) * uVignetteIntensity * 3.0;
    float keep = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), max(uVignetteSmoothness * 5.0, 0.01));
    color *= mix(uVignetteColor, vec3(1.0), keep);
#endif
    color = LinearToSrgb(clamp(color, 0.0, 1.0));
#ifdef GRADING
    vec3 coord = color * ((uLutSize - 1.0) / uLutSize) + 0.5 / uLutSize;
    color = mix(color, texture(uLut, coord).rgb, uLutContribution);
#endif
    fragColor = vec4(color, c.a);
}
