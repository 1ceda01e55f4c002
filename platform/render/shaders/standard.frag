// The lit material for plain glTF surfaces: base colour (texture x factor x vertex colour), soft diffuse,
// a modest specular from metallic and glossiness, ambient light and emission. With UNLIT, base colour only.
// Colour is written premultiplied by alpha; opaque and cut-out surfaces write alpha 1.

in vec3 vWorldPosition;
in vec3 vWorldNormal;
in vec2 vUv;
in vec4 vColor;

layout(location = 0) out vec4 fragColor;

uniform vec4 uColor;  // linear
uniform vec4 uMainTexST;
uniform sampler2D uMainTex;
uniform sampler2D uEmissionMap;
uniform vec3 uEmissionColor;
uniform float uMetallic;
uniform float uGlossiness;
uniform int uBlendMode;
uniform float uCutoff;

void main() {
    vec2 uv = TransformUv(vUv, uMainTexST);
    vec4 base = texture(uMainTex, uv) * uColor * vColor;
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
    vec3 normal = normalize(gl_FrontFacing ? vWorldNormal : -vWorldNormal);
    vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
    vec3 halfway = normalize(toCamera + uLightDirection);
    float shadow = ShadowAttenuation(vWorldPosition, normal);
    float facing = max(dot(normal, uLightDirection), 0.0);

    vec3 diffuse = base.rgb * (1.0 - uMetallic);
    vec3 specularColor = mix(vec3(0.04), base.rgb, uMetallic);
    float shininess = exp2(10.0 * uGlossiness + 1.0);
    float highlight = pow(max(dot(normal, halfway), 0.0), shininess) * (shininess + 8.0) / 25.1327;

    vec3 color = (diffuse + specularColor * highlight) * facing * shadow * uLightColor;
    color += diffuse * HemisphereAmbient(normal);
    color += uEmissionColor * texture(uEmissionMap, uv).rgb;
#endif
    fragColor = vec4(color * alpha, alpha);
}
