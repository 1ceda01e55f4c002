// The face rig: a handful of numbers that shape the eyes, brows and mouth. The face mesh is built for
// any setting of them; each blend shape is the difference between the mesh built for its setting and
// the neutral one (face_expressions.h lists the settings).
#pragma once

namespace kelvaro::avatar {

struct EyeControls {
    float close = 0.0f;      // 1: the lids meet low, in a gentle downward curve
    float joy = 0.0f;        // 1: the lids meet in an upward arc (a smiling eye)
    float widen = 0.0f;      // 1: the lids open wider (surprise)
    float innerDown = 0.0f;  // 1: the upper lid's inner end comes down (anger)
    float outerDown = 0.0f;  // 1: the upper lid's outer end droops (sadness)
    float irisHide = 0.0f;   // 1: the iris shrinks to nothing
};

struct BrowControls {
    float raise = 0.0f;
    float angry = 0.0f;   // inner ends down and in
    float sorrow = 0.0f;  // inner ends up, outer ends down
    float arch = 0.0f;    // more curved (joy)
};

// The mouth outline: width, how far the upper and lower lip lines stand from the centre line, and
// how much the corners rise (negative: fall). The jaw opens with the lower lip.
struct MouthControls {
    float halfWidth = 0.0095f;
    float upperOpen = 0.0003f;
    float lowerOpen = 0.0005f;
    float cornerLift = 0.0010f;
};

struct FaceControls {
    EyeControls eyes[2];  // [0] left (at -x), [1] right
    BrowControls brows;
    MouthControls mouth;
};

}  // namespace kelvaro::avatar
