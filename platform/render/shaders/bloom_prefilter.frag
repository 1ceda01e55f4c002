// First step of bloom: halves the picture and keeps only what is brighter than the threshold, with a soft
// knee (a quadratic ramp) below it so the glow does not switch on abruptly.

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;
uniform vec2 uTexelSize;  // of the source
uniform float uThreshold;  // linear
uniform float uKnee;       // threshold x soft knee

void main() {
    vec3 c = 0.25 * (texture(uSource, vUv + uTexelSize * vec2(-0.5, -0.5)).rgb +
                     texture(uSource, vUv + uTexelSize * vec2(0.5, -0.5)).rgb +
                     texture(uSource, vUv + uTexelSize * vec2(-0.5, 0.5)).rgb +
                     texture(uSource, vUv + uTexelSize * vec2(0.5, 0.5)).rgb);
    float brightness = max(c.r, max(c.g, c.b));
    float soft = clamp(brightness - uThreshold + uKnee, 0.0, 2.0 * uKnee);
    soft = soft * soft / (4.0 * uKnee + 1e-5);
    float contribution = max(soft, brightness - uThreshold) / max(brightness, 1e-5);
    fragColor = vec4(c * contribution, 0.0);
}
