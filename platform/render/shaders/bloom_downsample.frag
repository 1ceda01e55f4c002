// Halves a bloom level with a 4-tap box of bilinear samples (16 texels).

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;
uniform vec2 uTexelSize;  // of the source

void main() {
    vec4 d = uTexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
    vec3 c = texture(uSource, vUv + d.xy).rgb + texture(uSource, vUv + d.zy).rgb +
             texture(uSource, vUv + d.xw).rgb + texture(uSource, vUv + d.zw).rgb;
    fragColor = vec4(c * 0.25, 0.0);
}
