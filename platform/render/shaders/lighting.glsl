// The light, the ambient light and the shadow map, shared by the lit surface shaders.
// SHADOW_FILTER_FULL: the reference look with many taps on every fragment; otherwise half the search taps, and
// the search and filter run only near a shadow's edge: the shadow map's reach (shadow_reach.h) tells first
// whether every caster depth around the point lies beyond it (lit) or before it (in full shadow), and the
// filter runs only where the search finds some casters, not all. The fast filter's taps sit where the
// reference's sit, turned step by step rather than with a sine and cosine each, and its loops run a number of
// times chosen per fragment, so a software rasteriser (which runs both sides of a branch) also skips them
// where no edge is near.

uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;      // linear, times intensity
uniform vec3 uAmbientSky;      // linear ambient from above
uniform vec3 uAmbientGround;   // linear ambient from below
uniform vec3 uCameraPosition;

uniform highp sampler2DShadow uShadowMap;  // compared, with filtering between texels
uniform highp sampler2D uShadowDepth;      // the same map, read as plain depth
#ifndef SHADOW_FILTER_FULL
uniform highp sampler2D uShadowReach;  // the map's reach: per tile, the nearest and farthest depth around it
#endif
uniform mat4 uShadowMatrix;         // world to shadow-map texture space
uniform float uShadowStrength;      // 0 when this surface gets no shadows
uniform float uShadowDepthRange;    // metres from the map's near to its far plane
uniform float uShadowSoftness;      // soft-edge half-width per metre between caster and receiver, in map units
uniform float uShadowSearchRadius;  // the widest soft edge, in map units
uniform float uShadowMinRadius;     // the narrowest soft edge (where caster and receiver touch), in map units
uniform float uShadowNormalOffset;  // world units: keeps a surface from shadowing itself

#ifdef SHADOW_FILTER_FULL
const int kBlockerTaps = 16;
const int kFilterTaps = 32;
#else
const int kBlockerTaps = 8;
const int kFilterTaps = 16;
#endif

// The point in shadow-map texture space, lifted off its surface.
vec3 ShadowCoord(vec3 worldPosition, vec3 worldNormal) {
    return (uShadowMatrix * vec4(worldPosition + worldNormal * uShadowNormalOffset, 1.0)).xyz;
}

// Outside the map nothing casts a shadow.
bool OutsideShadowMap(vec3 coord) {
    return coord.x <= 0.0 || coord.y <= 0.0 || coord.x >= 1.0 || coord.y >= 1.0 || coord.z >= 1.0;
}

// A turn of the tap disc that changes per pixel turns the taps' banding into fine grain.
float TapAngle() {
    return 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
}

#ifdef SHADOW_FILTER_FULL
// Points of a disc of radius 1, spread evenly (a golden-angle spiral), turned by `angle`.
vec2 DiscTap(int index, int count, float angle) {
    float radius = sqrt((float(index) + 0.5) / float(count));
    float theta = float(index) * 2.3999632 + angle;
    return radius * vec2(cos(theta), sin(theta));
}

// 1 where the light reaches the point, 0 where it is fully blocked; strength not applied.
// The soft edge widens with the distance from the shadow's caster (a light of some size, as in a studio):
// first the casters around the point are found and their mean depth taken, then the map is filtered over a
// disc as wide as that distance makes the edge.
float LightVisibilityAt(vec3 coord) {
    float angle = TapAngle();
    float blockerDepth = 0.0;
    float blockers = 0.0;
    for (int i = 0; i < kBlockerTaps; ++i) {
        float depth = texture(uShadowDepth, coord.xy + DiscTap(i, kBlockerTaps, angle) * uShadowSearchRadius).r;
        if (depth < coord.z) {
            blockerDepth += depth;
            blockers += 1.0;
        }
    }
    if (blockers == 0.0) return 1.0;
    float gap = (coord.z - blockerDepth / blockers) * uShadowDepthRange;
    float radius = clamp(gap * uShadowSoftness, uShadowMinRadius, uShadowSearchRadius);

    float lit = 0.0;
    for (int i = 0; i < kFilterTaps; ++i) {
        lit += texture(uShadowMap, vec3(coord.xy + DiscTap(i, kFilterTaps, angle) * radius, coord.z));
    }
    return lit / float(kFilterTaps);
}
#else
// The golden angle's turn, as its cosine and sine: from one spiral tap's direction to the next.
const vec2 kGoldenTurn = vec2(-0.73736886, 0.67549032);

vec2 Turned(vec2 direction, vec2 turn) {
    return vec2(direction.x * turn.x - direction.y * turn.y, direction.x * turn.y + direction.y * turn.x);
}

// As the reference filter (a caster search, then a disc as wide as the caster's distance makes the edge) on
// the same golden-angle spiral of taps, with half of them; left out where the map's reach settles the answer.
float LightVisibilityAt(vec3 coord) {
    // Clamped: a point outside the map (whose answer is thrown away) reads no texel outside the reach.
    ivec2 tile = ivec2(coord.xy * vec2(textureSize(uShadowDepth, 0))) / SHADOW_TILE;
    vec4 reach = texelFetch(uShadowReach, clamp(tile, ivec2(0), textureSize(uShadowReach, 0) - 1), 0);
    bool allLit = coord.z <= ShadowReachNearest(reach);
    bool allHidden = coord.z > ShadowReachFarthest(reach);
    float angle = TapAngle();
    vec2 start = vec2(cos(angle), sin(angle));

    float blockerDepth = 0.0;
    float blockers = 0.0;
    vec2 direction = start;
    int searchTaps = allLit || allHidden ? 0 : kBlockerTaps;
    for (int i = 0; i < searchTaps; ++i) {
        vec2 tap = direction * sqrt((float(i) + 0.5) / float(kBlockerTaps));
        float depth = texture(uShadowDepth, coord.xy + tap * uShadowSearchRadius).r;
        if (depth < coord.z) {
            blockerDepth += depth;
            blockers += 1.0;
        }
        direction = Turned(direction, kGoldenTurn);
    }
    // No casters: lit. Casters over the whole search disc and at the point: inside the shadow, far from its
    // edge. Either way the filter is left out.
    if (allHidden) blockers = float(kBlockerTaps);
    float settled = blockers == 0.0 ? 1.0 : 0.0;
    int taps = kFilterTaps;
    if (blockers == 0.0 || (blockers == float(kBlockerTaps) && (allHidden || texture(uShadowMap, coord) == 0.0)))
        taps = 0;

    float gap = (coord.z - blockerDepth / max(blockers, 1.0)) * uShadowDepthRange;
    float radius = clamp(gap * uShadowSoftness, uShadowMinRadius, uShadowSearchRadius);
    float lit = 0.0;
    direction = start;
    for (int i = 0; i < taps; ++i) {
        vec2 tap = direction * sqrt((float(i) + 0.5) / float(kFilterTaps));
        lit += texture(uShadowMap, vec3(coord.xy + tap * radius, coord.z));
        direction = Turned(direction, kGoldenTurn);
    }
    return taps == 0 ? settled : lit / float(kFilterTaps);
}
#endif

float LightVisibility(vec3 worldPosition, vec3 worldNormal) {
    vec3 coord = ShadowCoord(worldPosition, worldNormal);
    return OutsideShadowMap(coord) ? 1.0 : LightVisibilityAt(coord);
}

// The shadow as the light's strength sets it: 1 lit, 1 - strength fully shadowed.
float ShadowAttenuation(vec3 worldPosition, vec3 worldNormal) {
    if (uShadowStrength <= 0.0) return 1.0;
    return mix(1.0, LightVisibility(worldPosition, worldNormal), uShadowStrength);
}

vec3 HemisphereAmbient(vec3 normal) {
    return mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
}

// The studio's environment, of our own making: the ambient sky colour above the horizon, the ground colour
// below. HemisphereAmbient is its irradiance (cosine-weighted over the half-sphere around the normal, over pi).
// EnvironmentRadiance is it pre-filtered for a GGX lobe of this roughness: the wider the lobe, the wider the
// band around the horizon where sky and ground blend; at roughness 1 it comes near the irradiance.
vec3 EnvironmentRadiance(vec3 direction, float roughness) {
    float band = 0.03 + roughness * roughness;
    return mix(uAmbientGround, uAmbientSky, smoothstep(-band, band, direction.y));
}

// The split-sum scale and bias of the reflectance at normal incidence, integrated over the environment for
// GGX (an analytic fit of the pre-integrated table): reflectance = f0 * x + y.
vec2 EnvironmentBrdf(float roughness, float facingCamera) {
    const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
    const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
    vec4 r = roughness * c0 + c1;
    float a = min(r.x * r.x, exp2(-9.28 * facingCamera)) * r.x + r.y;
    return vec2(-1.04, 1.04) * a + r.zw;
}

vec3 SchlickFresnel(vec3 f0, float cosine) {
    return f0 + (1.0 - f0) * pow(1.0 - cosine, 5.0);
}

// GGX distribution times the height-correlated Smith visibility (its fast approximation), for perceptual
// roughness `roughness`.
float GgxSpecular(float roughness, float facingHalfway, float facingLight, float facingCamera) {
    float a = roughness * roughness;
    float a2 = a * a;
    float d = facingHalfway * facingHalfway * (a2 - 1.0) + 1.0;
    float distribution = a2 / (3.14159265 * d * d);
    float visibility =
        0.5 / (facingLight * (facingCamera * (1.0 - a) + a) + facingCamera * (facingLight * (1.0 - a) + a));
    return distribution * visibility;
}
