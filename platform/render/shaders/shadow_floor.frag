// A floor that shows only the shadows it receives: transparent where the light reaches it, the shadow
// colour where it does not, as dark as the light's shadow strength and the colour's alpha allow.

in vec3 vWorldPosition;
in vec3 vWorldNormal;
in vec2 vUv;
in vec4 vColor;

layout(location = 0) out vec4 fragColor;

uniform vec4 uColor;  // linear shadow colour; alpha: the darkest shadow's opacity

void main() {
    vec3 normal = normalize(gl_FrontFacing ? vWorldNormal : -vWorldNormal);
    vec3 coord = ShadowCoord(vWorldPosition, normal);
    // Where the light surely reaches, nothing is drawn; leaving early spares the lookup on most of the floor.
    if (uShadowStrength <= 0.0 || OutsideShadowMap(coord)) discard;
    float visibility = LightVisibilityAt(coord);
    if (visibility >= 1.0) discard;
    float coverage = (1.0 - visibility) * uShadowStrength * uColor.a;
    fragColor = vec4(uColor.rgb * coverage, coverage);
}
