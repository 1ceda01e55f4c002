// Depth only, for the shadow map; cut-out and transparent surfaces drop their see-through texels. With
// OPAQUE_CASTER it is empty (opaque surfaces), which spares a software rasteriser the texture read.

in vec2 vUv;

uniform vec4 uColor;
uniform vec4 uMainTexST;
uniform sampler2D uMainTex;
uniform float uCutoff;  // 0: no alpha test

void main() {
#ifndef OPAQUE_CASTER
    if (uCutoff > 0.0 && texture(uMainTex, TransformUv(vUv, uMainTexST)).a * uColor.a < uCutoff) discard;
#endif
}
