// Enlarges a bloom level with a 3x3 tent filter; it is added onto the next larger level.

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;
uniform vec2 uTexelSize;  // of the source

void main() {
    vec4 d = uTexelSize.xyxy * vec4(1.0, 1.0, -1.0, 0.0);
    vec3 c = texture(uSource, vUv - d.xy).rgb;
    c += texture(uSource, vUv - d.wy).rgb * 2.0;
    c += texture(uSource, vUv - d.zy).rgb;
    c += texture(uSource, vUv + d.zw).rgb * 2.0;
    c += texture(uSource, vUv).rgb * 4.0;
    c += texture(uSource, vUv + d.xw).rgb * 2.0;
    c += texture(uSource, vUv + d.zy).rgb;
    c += texture(uSource, vUv + d.wy).rgb * 2.0;
    c += texture(uSource, vUv + d.xy).rgb;
    fragColor = vec4(c * (1.0 / 16.0), 0.0);
}
