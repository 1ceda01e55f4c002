// VRM's toon material (MToon 0.x): a lit and a shade colour with a movable, sharpenable boundary, flat
// ambient, rim light, an additive sphere map and emission. With MTOON_OUTLINE it colours the outline hull.
// Colour is written premultiplied by alpha; opaque and cut-out surfaces write alpha 1.

in vec3 vWorldPosition;
in vec3 vWorldNormal;
in vec2 vUv;
in vec4 vColor;

layout(location = 0) out vec4 fragColor;

uniform vec4 uColor;        // linear, alpha linear
uniform vec4 uShadeColor;   // linear
uniform vec4 uMainTexST;
uniform sampler2D uMainTex;
uniform sampler2D uShadeTexture;
uniform sampler2D uShadingGradeTexture;
uniform sampler2D uReceiveShadowTexture;
uniform sampler2D uRimTexture;
uniform sampler2D uSphereAdd;
uniform sampler2D uEmissionMap;
uniform int uBlendMode;  // 0 opaque, 1 cut-out, 2 and 3 transparent
uniform float uCutoff;
uniform float uShadeShift;
uniform float uShadeToony;
uniform float uShadingGradeRate;
uniform float uReceiveShadowRate;
uniform float uLightColorAttenuation;
uniform float uIndirectLightIntensity;
uniform vec3 uRimColor;
uniform float uRimFresnelPower;
uniform float uRimLift;
uniform float uRimLightingMix;
uniform vec3 uEmissionColor;
uniform vec3 uCameraUp;  // world-space up of the camera, for the sphere map
#ifdef MTOON_OUTLINE
uniform vec3 uOutlineColor;
uniform int uOutlineColorMode;  // 0 fixed, 1 mixed with the lit colour
uniform float uOutlineLightingMix;
in float vOutlineCoverage;
#endif

vec3 Brightest(vec3 c) { return vec3(max(c.r, max(c.g, c.b))); }

void main() {
    vec2 uv = TransformUv(vUv, uMainTexST);
    vec4 base = texture(uMainTex, uv) * uColor;
    float alpha = base.a;
    if (uBlendMode == 1) {
        if (alpha < uCutoff) discard;
        alpha = 1.0;
    } else if (uBlendMode == 0) {
        alpha = 1.0;
    } else if (alpha <= 0.0) {
        discard;
    }

    vec3 normal = normalize(gl_FrontFacing ? vWorldNormal : -vWorldNormal);
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);

    // Lit amount: N.L mapped to 0-1, darkened by cast shadows and the shading grade, mapped back, then
    // squeezed into the band between the shade shift and its toony end.
    float shadow = mix(1.0, ShadowAttenuation(vWorldPosition, normal),
                       uReceiveShadowRate * texture(uReceiveShadowTexture, uv).r);
    float intensity = dot(normal, uLightDirection) * 0.5 + 0.5;
    intensity *= shadow;
    intensity *= 1.0 - uShadingGradeRate * (1.0 - texture(uShadingGradeTexture, uv).r);
    intensity = intensity * 2.0 - 1.0;
    float low = uShadeShift;
    float high = mix(1.0, uShadeShift, uShadeToony);
    intensity = clamp((intensity - low) / max(1e-5, high - low), 0.0, 1.0);

    vec3 lit = base.rgb;
    vec3 shade = uShadeColor.rgb * texture(uShadeTexture, uv).rgb;
    vec3 lighting = mix(uLightColor, Brightest(uLightColor), uLightColorAttenuation);
    vec3 color = mix(shade, lit, intensity) * lighting;

    vec3 flatAmbient = 0.5 * (uAmbientSky + uAmbientGround);
    vec3 indirect = mix(flatAmbient, HemisphereAmbient(normal), uIndirectLightIntensity);
    indirect = mix(indirect, Brightest(indirect), uLightColorAttenuation);
    color = min(color + indirect * lit, lit);

#ifdef MTOON_OUTLINE
    vec3 outline = uOutlineColorMode == 1 ? uOutlineColor * mix(vec3(1.0), color, uOutlineLightingMix)
                                          : uOutlineColor;
    alpha *= vOutlineCoverage;
    fragColor = vec4(outline * alpha, alpha);
#else
    vec3 rimLighting = mix(vec3(1.0), lighting + indirect, uRimLightingMix);
    float fresnel = pow(clamp(1.0 - dot(normal, toCamera) + uRimLift, 0.0, 1.0), max(uRimFresnelPower, 1e-4));
    color += fresnel * uRimColor * texture(uRimTexture, uv).rgb * rimLighting;

    vec3 viewUp = normalize(uCameraUp - toCamera * dot(toCamera, uCameraUp));
    vec3 viewRight = normalize(cross(viewUp, toCamera));
    vec2 sphereUv = vec2(dot(viewRight, normal), dot(viewUp, normal)) * 0.5 + 0.5;
    color += texture(uSphereAdd, vec2(sphereUv.x, 1.0 - sphereUv.y)).rgb;

    color += uEmissionColor * texture(uEmissionMap, uv).rgb;
    fragColor = vec4(color * alpha, alpha);
#endif
}
