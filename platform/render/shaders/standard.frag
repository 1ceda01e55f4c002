// glTF's metal-roughness material: base colour (texture x factor x vertex colour), metal-roughness, normal,
// occlusion and emissive textures, each read on its own UV set through its own transform. The light gives
// a Lambert diffuse and a GGX highlight; the studio's environment (lighting.glsl) gives the ambient, so
// metals reflect the sky and the ground instead of going black. With UNLIT, base colour only.
// Colour is written premultiplied by alpha; opaque and cut-out surfaces write alpha 1.

in vec3 vWorldPosition;
in vec3 vWorldNormal;
in vec4 vWorldTangent;  // xyz: tangent, w: the bitangent's sign
in vec2 vUv;
in vec2 vUv1;
in vec4 vColor;

layout(location = 0) out vec4 fragColor;

// The textures, in the order of their UV uniforms.
const int kBase = 0;
const int kMetallicRoughness = 1;
const int kNormal = 2;
const int kOcclusion = 3;
const int kEmission = 4;

uniform vec4 uColor;  // linear
uniform mat3 uUvTransform[5];
uniform int uUvSet[5];  // 0: first UV set, 1: second
uniform sampler2D uMainTex;
uniform sampler2D uMetallicGlossMap;  // green: roughness, blue: metalness
uniform sampler2D uBumpMap;
uniform sampler2D uOcclusionMap;      // red
uniform sampler2D uEmissionMap;
uniform vec3 uEmissionColor;  // linear, strength included
uniform float uMetallic;
uniform float uRoughness;
uniform bool uHasNormalMap;
uniform float uNormalScale;
uniform float uOcclusionStrength;
uniform int uBlendMode;
uniform float uCutoff;

vec2 TextureUv(int slot) {
    vec2 uv = uUvSet[slot] == 1 ? vUv1 : vUv;
    return (uUvTransform[slot] * vec3(uv, 1.0)).xy;
}

#ifndef UNLIT
// The geometric normal, bent by the normal map in the tangent frame glTF defines:
// bitangent = cross(normal, tangent) * w.
vec3 SurfaceNormal() {
    vec3 normal = normalize(vWorldNormal);
    if (uHasNormalMap) {
        vec3 tangent = vWorldTangent.xyz - normal * dot(normal, vWorldTangent.xyz);
        if (dot(tangent, tangent) > 1e-12) {
            tangent = normalize(tangent);
            vec3 bitangent = cross(normal, tangent) * (vWorldTangent.w < 0.0 ? -1.0 : 1.0);
            vec3 bent = texture(uBumpMap, TextureUv(kNormal)).xyz * 2.0 - 1.0;
            bent.xy *= uNormalScale;
            normal = normalize(mat3(tangent, bitangent, normal) * bent);
        }
    }
    return gl_FrontFacing ? normal : -normal;
}
#endif

void main() {
    vec4 base = texture(uMainTex, TextureUv(kBase)) * uColor * vColor;
    float alpha = base.a;
    if (uBlendMode == 1) {
        if (alpha < uCutoff) discard;
        alpha = 1.0;
    } else if (uBlendMode == 0) {
        alpha = 1.0;
    } else if (alpha <= 0.0) {
        discard;
    }
#ifdef UNLIT
    vec3 color = base.rgb;
#else
    vec4 metalRough = texture(uMetallicGlossMap, TextureUv(kMetallicRoughness));
    float metallic = clamp(uMetallic * metalRough.b, 0.0, 1.0);
    float roughness = clamp(uRoughness * metalRough.g, 0.03, 1.0);
    float occlusion = 1.0 + uOcclusionStrength * (texture(uOcclusionMap, TextureUv(kOcclusion)).r - 1.0);

    vec3 normal = SurfaceNormal();
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    float facingCamera = max(dot(normal, toCamera), 1e-4);
    vec3 diffuseColor = base.rgb * (1.0 - metallic);
    vec3 f0 = mix(vec3(0.04), base.rgb, metallic);

    float facingLight = max(dot(normal, uLightDirection), 0.0);
    vec3 color = vec3(0.0);
    if (facingLight > 0.0) {
        vec3 halfway = normalize(toCamera + uLightDirection);
        vec3 fresnel = SchlickFresnel(f0, max(dot(toCamera, halfway), 0.0));
        float specular = GgxSpecular(roughness, max(dot(normal, halfway), 0.0), facingLight, facingCamera);
        // The light's colour is its irradiance over pi, so the diffuse needs no 1 / pi and the highlight a pi.
        vec3 direct = diffuseColor * (1.0 - fresnel) + 3.14159265 * specular * fresnel;
        color = direct * facingLight * uLightColor * ShadowAttenuation(vWorldPosition, normal);
    }
    vec2 brdf = EnvironmentBrdf(roughness, facingCamera);
    vec3 reflected = EnvironmentRadiance(reflect(-toCamera, normal), roughness);
    color += occlusion * (diffuseColor * HemisphereAmbient(normal) + reflected * (f0 * brdf.x + brdf.y));
    color += uEmissionColor * texture(uEmissionMap, TextureUv(kEmission)).rgb;
#endif
    fragColor = vec4(color * alpha, alpha);
}
