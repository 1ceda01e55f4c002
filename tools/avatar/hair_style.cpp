#include "tools/avatar/hair_style.h"

namespace kelvaro::avatar {

const std::vector<LockStyle>& DefaultHairStyle() {
    static const std::vector<LockStyle> style = [] {
        std::vector<LockStyle> locks;
        // The fringe: locks from the front of the crown over the forehead, longer towards the temples,
        // with tips at slightly uneven heights.
        const float fringeTips[] = {1.425f, 1.445f, 1.456f, 1.462f, 1.465f, 1.460f, 1.455f, 1.443f, 1.423f};
        for (int i = 0; i < 9; ++i) {
            const float azimuth = -52.0f + 13.0f * static_cast<float>(i);
            locks.push_back({HairPart::Front, azimuth, 9.0f, fringeTips[i], 0.032f, 0.008f, 0.0f, -0.1f});
        }
        // Thinner locks over the gaps, a little shorter, for a layered fringe.
        for (int i = 0; i < 8; ++i) {
            const float azimuth = -45.5f + 13.0f * static_cast<float>(i);
            const float tip = 0.5f * (fringeTips[i] + fringeTips[i + 1]) + 0.006f;
            locks.push_back({HairPart::Front, azimuth, 11.0f, tip, 0.020f, 0.006f, 0.0f, -0.1f});
        }
        // Locks in front of the ears down to the jaw, and shorter ones above them.
        for (float side : {-1.0f, 1.0f}) {
            locks.push_back({HairPart::Side, side * 64.0f, 12.0f, 1.360f, 0.034f, 0.009f, 0.1f, 0.3f});
            locks.push_back({HairPart::Side, side * 78.0f, 14.0f, 1.280f, 0.036f, 0.010f, 0.15f, 0.4f});
        }
        // The back: a bob from the crown to the nape, flaring a little and turning in at the tips.
        for (int i = 0; i <= 12; ++i) {
            const float azimuth = 90.0f + 15.0f * static_cast<float>(i);
            const float tip = 1.245f + (i % 2 == 0 ? 0.0f : 0.012f);
            locks.push_back({HairPart::Back, azimuth, 5.0f, tip, 0.062f, 0.013f, 0.35f, 0.55f});
        }
        return locks;
    }();
    return style;
}

const TuftStyle& DefaultTuft() {
    static const TuftStyle tuft{8.0f, 10.0f, 0.045f, 0.055f, 0.016f, 0.005f};
    return tuft;
}

}  // namespace kelvaro::avatar
