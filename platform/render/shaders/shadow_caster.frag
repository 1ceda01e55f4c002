// Depth only, for the shadow map; cut-out and transparent surfaces drop their see-through texels.

in vec2 vUv;

uniform vec4 uColor;
uniform vec4 uMainTexST;
uniform sampler2D uMainTex;
uniform float uCutoff;  // 0: no alpha test

void main() {
    if (uCutoff > 0.0 && texture(uMainTex, TransformUv(vUv, uMainTexST)).a * uColor.a < uCutoff) discard;
}
