// A cheap post-process anti-aliasing in the manner of FXAA, read by the composite on the scene's
// premultiplied linear colour: where the brightness of a pixel's corners differs sharply, the pixel is blended
// along the edge (across the brightness gradient), so the stair steps of a picture drawn with one sample per
// pixel soften; flat areas pass through untouched. Brightness is the square root of the linear luma, near how
// the eye (and sRGB) sees it.
//
// It runs as two composites, so that the blend costs nothing away from edges even on a software rasteriser
// (which runs both sides of every branch): EDGE_FLAT_PIXELS draws the flat pixels as they are and drops the
// ones at an edge; EDGE_PIXELS, drawn after it only where it dropped pixels (the depth test sees to that),
// blends them.

const float kEdgeThreshold = 0.125;  // contrast, relative to the brightest corner, that makes an edge
const float kEdgeMinimum = 0.03;     // contrast too small to matter in dark areas
const float kReduceScale = 1.0 / 8.0;
const float kReduceMinimum = 1.0 / 128.0;
const float kSpanMax = 4.0;  // pixels

float Luma(vec4 c) {
    return sqrt(max(dot(c.rgb, vec3(0.299, 0.587, 0.114)), 0.0));
}

vec4 Texel(ivec2 at, ivec2 last) {
    return texelFetch(uSource, clamp(at, ivec2(0), last), 0);
}

vec4 SourceColor() {
    ivec2 last = textureSize(uSource, 0) - 1;
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 centre = Texel(at, last);
    float lumaM = Luma(centre);
    float lumaNW = Luma(Texel(at + ivec2(-1, -1), last));
    float lumaNE = Luma(Texel(at + ivec2(1, -1), last));
    float lumaSW = Luma(Texel(at + ivec2(-1, 1), last));
    float lumaSE = Luma(Texel(at + ivec2(1, 1), last));
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
#ifdef EDGE_FLAT_PIXELS
    if (lumaMax - lumaMin >= max(kEdgeMinimum, lumaMax * kEdgeThreshold)) discard;
    return centre;
#else
    vec2 texelSize = 1.0 / vec2(last + 1);
    vec2 direction = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * kReduceScale, kReduceMinimum);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, -kSpanMax, kSpanMax) * texelSize;

    vec4 near = 0.5 * (texture(uSource, vUv - direction / 6.0) + texture(uSource, vUv + direction / 6.0));
    vec4 far = 0.5 * near +
               0.25 * (texture(uSource, vUv - direction * 0.5) + texture(uSource, vUv + direction * 0.5));
    // The wider blend reached past the edge when it leaves the corners' range: keep the narrower one.
    float lumaFar = Luma(far);
    return (lumaFar < lumaMin || lumaFar > lumaMax) ? near : far;
#endif
}
