// Depth of field: each pixel gathers a disc as wide as its circle of confusion, taking only neighbours
// that are themselves blurred at least that far, so sharp (in-focus) edges do not smear into the blur.

in vec2 vUv;
layout(location = 0) out vec4 fragColor;

uniform sampler2D uSource;  // premultiplied linear colour
uniform sampler2D uDepth;
uniform float uNear;
uniform float uFar;
uniform float uFocusDistance;
uniform float uCocScale;   // circle-of-confusion radius, as a fraction of the picture height, far away
uniform float uMaxCoc;     // the largest radius, same unit
uniform float uAspect;     // height / width

float LinearDepth(vec2 uv) {
    float ndc = texture(uDepth, uv).r * 2.0 - 1.0;
    return 2.0 * uNear * uFar / (uFar + uNear - ndc * (uFar - uNear));
}

float CocRadius(vec2 uv) {
    float depth = LinearDepth(uv);
    return min(uCocScale * abs(depth - uFocusDistance) / depth, uMaxCoc);
}

void main() {
    float radius = CocRadius(vUv);
    vec4 sum = texture(uSource, vUv);
    float weight = 1.0;
    if (radius > 0.0005) {
        const int kRings = 3;
        for (int ring = 1; ring <= kRings; ++ring) {
            float distance = radius * float(ring) / float(kRings);
            int taps = ring * 8;
            for (int i = 0; i < taps; ++i) {
                float angle = 6.2831853 * (float(i) + 0.5 * float(ring)) / float(taps);
                vec2 uv = vUv + vec2(cos(angle) * uAspect, sin(angle)) * distance;
                float reach = clamp((CocRadius(uv) - distance) / (radius / float(kRings)) + 1.0, 0.0, 1.0);
                sum += texture(uSource, uv) * reach;
                weight += reach;
            }
        }
    }
    fragColor = sum / weight;
}
