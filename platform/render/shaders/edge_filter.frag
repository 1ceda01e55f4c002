// A cheap post-process anti-aliasing pass in the manner of FXAA: where the luma of a pixel's corners differs
// sharply, the pixel is blended along the edge (across the luma gradient), so the stair steps of a picture
// drawn with one sample per pixel soften; flat areas are passed through untouched. It reads premultiplied
// colour, so edges against a transparent background keep their colour, and writes straight alpha.

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;  // premultiplied sRGB colour with alpha
uniform vec2 uTexelSize;

const float kEdgeThreshold = 0.125;  // contrast, relative to the brightest corner, that makes an edge
const float kEdgeMinimum = 0.03;     // contrast too small to matter in dark areas
const float kReduceScale = 1.0 / 8.0;
const float kReduceMinimum = 1.0 / 128.0;
const float kSpanMax = 4.0;  // pixels

float Luma(vec4 c) {
    return dot(c.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec4 centre = texture(uSource, vUv);
    float lumaM = Luma(centre);
    float lumaNW = Luma(texture(uSource, vUv + vec2(-1.0, -1.0) * uTexelSize));
    float lumaNE = Luma(texture(uSource, vUv + vec2(1.0, -1.0) * uTexelSize));
    float lumaSW = Luma(texture(uSource, vUv + vec2(-1.0, 1.0) * uTexelSize));
    float lumaSE = Luma(texture(uSource, vUv + vec2(1.0, 1.0) * uTexelSize));
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(kEdgeMinimum, lumaMax * kEdgeThreshold)) {
        fragColor = centre.a > 0.0 ? vec4(centre.rgb / centre.a, centre.a) : vec4(0.0);
        return;
    }

    vec2 direction = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * kReduceScale, kReduceMinimum);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, -kSpanMax, kSpanMax) * uTexelSize;

    vec4 near = 0.5 * (texture(uSource, vUv - direction / 6.0) + texture(uSource, vUv + direction / 6.0));
    vec4 far = 0.5 * near + 0.25 * (texture(uSource, vUv - direction * 0.5) + texture(uSource, vUv + direction * 0.5));
    // The wider blend reached past the edge when it leaves the corners' range: keep the narrower one.
    float lumaFar = Luma(far);
    vec4 blended = (lumaFar < lumaMin || lumaFar > lumaMax) ? near : far;
    fragColor = blended.a > 0.0 ? vec4(blended.rgb / blended.a, blended.a) : vec4(0.0);
}
