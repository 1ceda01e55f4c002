/*
 * Turns a position along a body part into the size of its cross-section by looking up profile
 * curves, so mesh and texture can work from the same shape. TorsoPoint and SkirtPoint combine such
 * a section with an angle to give a surface point. TorsoV and TorsoHeightAtV convert between
 * height and texture position through one table of lengths measured from TorsoAt's widths. Curves
 * and table are function-local statics, built on first use and then just read, so the calls need
 * no order.
 */
#include "tools/avatar/body_shape.h"

#include <algorithm>
#include <cmath>

#include "tools/avatar/loft.h"
#include "tools/avatar/profile_curve.h"

namespace kelvaro::avatar::body {

glm::vec4 UsedRect(glm::vec4 rect) {
    // Four texels at a width of 1024. The margin comes off both sides, hence twice in the size: an
    // arm rectangle 128 texels wide keeps 120.
    constexpr float kMargin = 4.0f / 1024.0f;
    return {rect.x + kMargin, rect.y + kMargin, rect.z - 2.0f * kMargin, rect.w - 2.0f * kMargin};
}

TorsoSection TorsoAt(float y) {
    static const ProfileCurve halfWidth{
        {0.700f, 0.055f}, {0.715f, 0.100f}, {0.745f, 0.128f}, {0.790f, 0.142f}, {0.840f, 0.138f},
        {0.900f, 0.118f}, {0.945f, 0.107f}, {0.990f, 0.108f}, {1.040f, 0.116f}, {1.090f, 0.122f},
        {1.130f, 0.126f}, {1.165f, 0.127f}, {1.190f, 0.118f}, {1.212f, 0.095f}, {1.232f, 0.062f},
        {1.250f, 0.040f}, {1.275f, 0.034f}, {1.330f, 0.033f}, {1.355f, 0.030f}, {1.370f, 0.022f}};
    // Front and back have their own depths, so the chest can stand out alone: at y 1.080 the front
    // reaches 0.090 while the back is about 0.065.
    static const ProfileCurve frontDepth{
        {0.700f, 0.035f}, {0.715f, 0.058f}, {0.745f, 0.072f}, {0.790f, 0.078f}, {0.840f, 0.074f},
        {0.900f, 0.068f}, {0.945f, 0.066f}, {0.990f, 0.068f}, {1.040f, 0.080f}, {1.080f, 0.090f},
        {1.110f, 0.086f}, {1.150f, 0.072f}, {1.190f, 0.060f}, {1.215f, 0.052f}, {1.240f, 0.043f},
        {1.275f, 0.036f}, {1.330f, 0.035f}, {1.355f, 0.031f}, {1.370f, 0.022f}};
    static const ProfileCurve backDepth{
        {0.700f, 0.040f}, {0.715f, 0.066f}, {0.745f, 0.084f}, {0.790f, 0.090f}, {0.840f, 0.080f},
        {0.900f, 0.066f}, {0.945f, 0.062f}, {0.990f, 0.062f}, {1.040f, 0.064f}, {1.100f, 0.066f},
        {1.150f, 0.067f}, {1.190f, 0.062f}, {1.215f, 0.055f}, {1.240f, 0.045f}, {1.275f, 0.037f},
        {1.330f, 0.036f}, {1.355f, 0.031f}, {1.370f, 0.022f}};
    // The outline is squarest across the shoulders, 2.7 at y 1.19, and a plain ellipse from the
    // neck up.
    static const ProfileCurve exponent{{0.70f, 2.2f}, {0.80f, 2.5f}, {0.95f, 2.3f}, {1.10f, 2.3f},
                                       {1.19f, 2.7f}, {1.25f, 2.0f}, {1.37f, 2.0f}};
    return {halfWidth(y), frontDepth(y), backDepth(y), exponent(y)};
}

glm::vec3 TorsoPoint(float angle, float y) {
    const TorsoSection section = TorsoAt(y);
    const glm::vec2 unit = SuperEllipse(angle, 1.0f, 1.0f, section.exponent);
    const float depth = unit.y > 0.0f ? section.frontDepth : section.backDepth;
    // The outline's second coordinate becomes -z because the front faces that way: a quarter turn
    // at y 1.08 gives about (0, 1.08, -0.090).
    return {unit.x * section.halfWidth, y, -unit.y * depth};
}

namespace {

// Distance along the torso's side line from the top, sampled finely once.
struct TorsoArc {
    static constexpr int kSamples = 1024;
    float length[kSamples + 1];
    TorsoArc() {
        length[0] = 0.0f;
        float previous = TorsoAt(kTorsoTop).halfWidth;
        for (int i = 1; i <= kSamples; ++i) {
            const float y = HeightAt(i);
            const float width = TorsoAt(y).halfWidth;
            // Adds the straight distance between neighbouring samples, about 0.65 mm apart in
            // height. That drop is above zero, so the lengths keep rising, which the binary search
            // in TorsoHeightAtV depends on.
            length[i] = length[i - 1] + std::hypot(HeightAt(i - 1) - y, width - previous);
            previous = width;
        }
    }
    // Index 0 is the top and kSamples the bottom, so the lengths grow in the same direction as v.
    static float HeightAt(int i) {
        return kTorsoTop - (kTorsoTop - kTorsoBottom) * static_cast<float>(i) / kSamples;
    }
};

const TorsoArc& Arc() {
    static const TorsoArc arc;
    return arc;
}

}  // namespace

float TorsoV(float y) {
    const TorsoArc& arc = Arc();
    const float f = std::clamp((kTorsoTop - y) / (kTorsoTop - kTorsoBottom), 0.0f, 1.0f) * TorsoArc::kSamples;
    // The cap keeps i + 1 inside the table: at the bottom f is 1024, i becomes 1023 and the
    // remaining fraction of 1 lands on the last entry, giving v = 1.
    const int i = std::min(static_cast<int>(f), TorsoArc::kSamples - 1);
    const float length = arc.length[i] + (arc.length[i + 1] - arc.length[i]) * (f - static_cast<float>(i));
    return length / arc.length[TorsoArc::kSamples];
}

// Inverse of TorsoV up to rounding: finds the two samples around the wanted length and
// interpolates their heights. Values outside 0 to 1 give the top or the bottom.
float TorsoHeightAtV(float v) {
    const TorsoArc& arc = Arc();
    const float target = std::clamp(v, 0.0f, 1.0f) * arc.length[TorsoArc::kSamples];
    const float* found = std::lower_bound(arc.length, arc.length + TorsoArc::kSamples + 1, target);
    // For v = 0 the search returns entry 0, which is raised to 1 so that i - 1 exists; the
    // fraction is then 0 and the result is the top.
    const int i = std::clamp(static_cast<int>(found - arc.length), 1, TorsoArc::kSamples);
    const float span = arc.length[i] - arc.length[i - 1];
    const float f = span > 0.0f ? (target - arc.length[i - 1]) / span : 0.0f;
    return TorsoArc::HeightAt(i - 1) + (TorsoArc::HeightAt(i) - TorsoArc::HeightAt(i - 1)) * f;
}

ArmSection ArmAt(float d) {
    static const ProfileCurve halfHeight{
        {0.045f, 0.040f}, {0.090f, 0.043f},  {0.130f, 0.041f},  {0.200f, 0.036f},  {0.280f, 0.031f},
        {0.335f, 0.027f}, {0.380f, 0.029f},  {0.440f, 0.026f},  {0.500f, 0.021f},  {0.535f, 0.017f},
        {0.555f, 0.015f}, {0.590f, 0.0135f}, {0.615f, 0.0125f}, {0.630f, 0.0100f}, {0.640f, 0.0050f}};
    // Past the wrist at 0.535 the depth widens from 0.023 to 0.033 while the height keeps
    // shrinking, which makes the flat palm.
    static const ProfileCurve halfDepth{
        {0.045f, 0.042f}, {0.090f, 0.044f}, {0.130f, 0.041f}, {0.200f, 0.036f}, {0.280f, 0.032f},
        {0.335f, 0.029f}, {0.380f, 0.031f}, {0.440f, 0.029f}, {0.500f, 0.025f}, {0.535f, 0.023f},
        {0.555f, 0.028f}, {0.590f, 0.033f}, {0.615f, 0.033f}, {0.630f, 0.028f}, {0.640f, 0.015f}};
    // The short sleeve puffs out and ends in a hem that steps back to the arm.
    const float puff =
        0.007f * SmoothStep(0.060f, 0.110f, d) * (1.0f - SmoothStep(kSleeveEnd - 0.012f, kSleeveEnd, d));
    // The puff is a full 7 mm from 0.110 to 0.178 and gone at kSleeveEnd. At d = 0.130 it raises
    // the half-height from 0.041 to 0.048.
    return {halfHeight(d) + puff, halfDepth(d) + puff};
}

LegSection LegAt(float y) {
    static const ProfileCurve halfWidth{
        {0.030f, 0.012f}, {0.045f, 0.021f}, {0.075f, 0.023f}, {0.110f, 0.025f}, {0.180f, 0.030f},
        {0.260f, 0.038f}, {0.330f, 0.043f}, {0.400f, 0.041f}, {0.435f, 0.041f}, {0.490f, 0.045f},
        {0.580f, 0.054f}, {0.680f, 0.062f}, {0.765f, 0.067f}, {0.845f, 0.066f}};
    // The calf bulges backwards; the knee sits a little forward.
    static const ProfileCurve calf{{0.22f, 0.0f}, {0.33f, 0.12f}, {0.42f, 0.0f}};
    static const ProfileCurve centreZ{{0.075f, 0.010f}, {0.300f, 0.003f}, {0.450f, -0.005f}, {0.845f, 0.0f}};
    const float w = halfWidth(y);
    // Both depths follow the width, so changing the width curve keeps the leg round. At y 0.33 the
    // width is 0.043, the front about 0.044 and the back, with the calf's 12 percent, about 0.048.
    return {w, w * 1.02f, w * (1.0f + calf(y)), centreZ(y)};
}

ShoeSection ShoeAt(float z) {
    // The shoe is tallest at z = 0, 0.078, which is well above kLegBottom, so the leg ends inside
    // it.
    static const ProfileCurve height{{-0.150f, 0.010f}, {-0.140f, 0.028f}, {-0.115f, 0.040f},
                                     {-0.080f, 0.048f}, {-0.040f, 0.062f}, {0.000f, 0.078f},
                                     {0.040f, 0.075f},  {0.055f, 0.055f}};
    static const ProfileCurve halfWidth{{-0.150f, 0.010f}, {-0.140f, 0.024f}, {-0.115f, 0.034f},
                                        {-0.080f, 0.038f}, {-0.030f, 0.034f}, {0.020f, 0.031f},
                                        {0.045f, 0.027f},  {0.055f, 0.015f}};
    return {height(z), halfWidth(z)};
}

SkirtSection SkirtAt(float y) {
    static const ProfileCurve halfWidth{{0.585f, 0.212f}, {0.700f, 0.190f}, {0.800f, 0.165f},
                                        {0.860f, 0.150f}, {0.940f, 0.122f}, {0.985f, 0.112f}};
    static const ProfileCurve frontDepth{{0.585f, 0.150f}, {0.700f, 0.125f}, {0.800f, 0.100f},
                                         {0.860f, 0.092f}, {0.940f, 0.078f}, {0.985f, 0.073f}};
    static const ProfileCurve backDepth{{0.585f, 0.160f}, {0.700f, 0.135f}, {0.800f, 0.110f},
                                        {0.860f, 0.100f}, {0.940f, 0.074f}, {0.985f, 0.068f}};
    // Pleats are absent from y 0.95 up, so the waist is smooth, and reach their full 5 percent
    // from 0.70 down.
    const float pleat = 0.05f * SmoothStep(0.95f, 0.70f, y);
    return {halfWidth(y), frontDepth(y), backDepth(y), pleat};
}

glm::vec3 SkirtPoint(float angle, float y) {
    const SkirtSection section = SkirtAt(y);
    // A triangle wave around the waist folds the cloth into pleats.
    const float phase = angle * static_cast<float>(kSkirtPleats) / (2.0f * static_cast<float>(M_PI));
    // Gives 1 where phase is a whole number and -1 halfway between. The pleat count is a whole
    // number, so the wave meets itself after a full turn.
    const float wave = 4.0f * std::abs(phase - std::floor(phase) - 0.5f) - 1.0f;
    // Widens and narrows the outline about the centre line: at the hem the half-width of 0.212
    // swings between about 0.201 and 0.223.
    const float scale = 1.0f + section.pleatDepth * wave;
    const glm::vec2 unit = SuperEllipse(angle, 1.0f, 1.0f, 2.2f);
    const float depth = unit.y > 0.0f ? section.frontDepth : section.backDepth;
    return {unit.x * section.halfWidth * scale, y, -unit.y * depth * scale};
}

float NecklineHeight(float angle) {
    // Lowest at the front (angle a quarter turn), highest at the back.
    const float front = std::sin(angle);
    // Each limit switches off one term, so the two never mix: 1.218 at the front, 1.232 at the
    // sides and 1.236 at the back.
    return 1.232f - 0.014f * std::max(front, 0.0f) + 0.004f * std::max(-front, 0.0f);
}

}  // namespace kelvaro::avatar::body
