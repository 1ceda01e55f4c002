// Places a (deformed) mesh in the world and projects it; with MTOON_OUTLINE, inflates it for the outline.
// With STANDARD_SURFACE it also passes on the tangent and the second UV set, which only the standard
// material reads.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;
#ifdef STANDARD_SURFACE
layout(location = 6) in vec4 aTangent;
layout(location = 7) in vec2 aUv1;
out vec4 vWorldTangent;
out vec2 vUv1;
#endif

uniform mat4 uModel;  // identity for skinned meshes: their joint matrices are in world space
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vWorldNormal;
out vec2 vUv;
out vec4 vColor;

#ifdef MTOON_OUTLINE
out float vOutlineCoverage;  // the share of its drawn width that the outline truly covers
uniform int uOutlineWidthMode;  // 1 world coordinates, 2 screen coordinates
uniform float uOutlineWidth;    // metres (world), or a fraction of the screen height (screen)
uniform float uOutlineScaledMaxDistance;
uniform float uAspect;          // height / width of the picture
uniform mat4 uView;
uniform mat4 uProjection;
uniform sampler2D uOutlineWidthTexture;
uniform vec4 uMainTexST;
uniform vec2 uViewportSize;           // pixels
uniform float uOutlineMinimumPixels;  // 0: drawn as wide as it is (multisampled pictures)
#endif

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
#ifdef STANDARD_SURFACE
    vec3 tangent = aTangent.xyz;
    Deform(position, normal, tangent, aJoints, aWeights);
    vWorldTangent = vec4(mat3(uModel) * tangent, aTangent.w);  // a direction on the surface, not a normal
    vUv1 = aUv1;
#else
    vec3 tangent = vec3(0.0);  // not read: the compiler drops its deformation
    Deform(position, normal, tangent, aJoints, aWeights);
#endif
    vec3 world = (uModel * vec4(position, 1.0)).xyz;
    vec3 worldNormal = normalize(uNormalMatrix * normal);
#ifdef MTOON_OUTLINE
    float width = uOutlineWidth * textureLod(uOutlineWidthTexture, TransformUv(aUv, uMainTexST), 0.0).r;
    vec4 surface = uViewProjection * vec4(world, 1.0);
    if (uOutlineWidthMode == 1) world += worldNormal * width;
    gl_Position = uViewProjection * vec4(world, 1.0);
    if (uOutlineWidthMode == 2) {
        vec3 viewNormal = mat3(uView) * worldNormal;
        vec2 clipNormal = (uProjection * vec4(viewNormal, 0.0)).xy;
        if (dot(clipNormal, clipNormal) > 0.0) {
            vec2 offset = normalize(clipNormal) * min(gl_Position.w, uOutlineScaledMaxDistance);
            offset.x *= uAspect;
            gl_Position.xy += width * offset;
        }
    }
    // With one sample a pixel, a hull narrower than a pixel covers only some pixel centres along its
    // length and breaks into dashes: it is widened to the minimum on screen and faded by as much, which
    // darkens each pixel about as much as the thin hull's share of it would.
    vOutlineCoverage = 1.0;
    vec2 halfViewport = 0.5 * uViewportSize;
    vec2 shift = (gl_Position.xy / gl_Position.w - surface.xy / surface.w) * halfViewport;
    float pixels = length(shift);
    if (uOutlineMinimumPixels > 0.0 && pixels < uOutlineMinimumPixels) {
        vOutlineCoverage = pixels / uOutlineMinimumPixels;
        if (pixels > 0.0) {
            vec2 widened = shift * (uOutlineMinimumPixels / pixels - 1.0);
            gl_Position.xy += widened / halfViewport * gl_Position.w;
        }
    }
#else
    gl_Position = uViewProjection * vec4(world, 1.0);
#endif
    vWorldPosition = world;
    vWorldNormal = worldNormal;
    vUv = aUv;
    vColor = aColor;
}
