// The shadow map's reach, a small picture of which depths lie around each tile of the map (SHADOW_TILE texels
// square): red-green holds the nearest depth, blue-alpha the farthest, each as 16 bits, rounded outwards so
// that a comparison against them never decides wrongly.
// Without SPREAD: each texel takes the depths of its tile of the depth map, every fourth texel each way (a
// caster thinner than four texels may go unseen, as it mostly would by the eight taps of a caster search). With SPREAD: each texel takes
// them over the tiles within uSpread tiles of it along uStep (drawn along rows, then along columns, it covers
// the reach of a receiver's caster search and filter).

layout(location = 0) out vec4 fragColor;

uniform highp sampler2D uSource;  // the depth map, or (SPREAD) its tiles' depths
uniform int uSpread;              // tiles, each way
uniform ivec2 uStep;              // (1, 0) along rows, (0, 1) along columns

vec2 Pack16(float q) {
    float high = floor(q / 256.0);
    return vec2(high, q - high * 256.0) / 255.0;
}

void main() {
    ivec2 tile = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uSource, 0) - 1;
    float nearest = 1.0;
    float farthest = 0.0;
#ifdef SPREAD
    for (int i = -uSpread; i <= uSpread; ++i) {
        vec4 depths = texelFetch(uSource, clamp(tile + uStep * i, ivec2(0), last), 0);
        nearest = min(nearest, ShadowReachNearest(depths));
        farthest = max(farthest, ShadowReachFarthest(depths));
    }
#else
    for (int y = 0; y < SHADOW_TILE; y += 4) {
        for (int x = 0; x < SHADOW_TILE; x += 4) {
            float depth = texelFetch(uSource, min(tile * SHADOW_TILE + ivec2(x, y), last), 0).r;
            nearest = min(nearest, depth);
            farthest = max(farthest, depth);
        }
    }
#endif
    fragColor = vec4(Pack16(floor(clamp(nearest, 0.0, 1.0) * 65535.0)),
                     Pack16(ceil(clamp(farthest, 0.0, 1.0) * 65535.0)));
}
