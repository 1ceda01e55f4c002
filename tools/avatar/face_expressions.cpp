/*
 * Describes each facial expression as a setting of the face rig and gives it a blend-shape name.
 * The constants hold reusable eye, brow and mouth settings, and small helpers place them in an
 * otherwise neutral FaceControls. FaceExpressions builds the list under bare names and then adds
 * the prefix of the chosen family. ExpressionPresets refers to the same bare names as plain
 * strings, so renaming a shape means changing both tables.
 */
#include "tools/avatar/face_expressions.h"

namespace kelvaro::avatar {

namespace {

// Mouth outlines for the shapes that set one; the neutral one is MouthControls{}.
MouthControls Mouth(float halfWidth, float upperOpen, float lowerOpen, float cornerLift) {
    return {halfWidth, upperOpen, lowerOpen, cornerLift};
}
// Lengths are in metres, as in the face layout. Here the lower lip stands 0.0125 from the centre
// line against 0.0005 at rest, and that 12 mm difference is also what makes the face mesh drop the
// jaw.
const MouthControls kMouthA = Mouth(0.0125f, 0.0018f, 0.0125f, 0.0010f);
const MouthControls kMouthI = Mouth(0.0145f, 0.0010f, 0.0040f, 0.0015f);
const MouthControls kMouthU = Mouth(0.0060f, 0.0025f, 0.0050f, 0.0f);
const MouthControls kMouthE = Mouth(0.0130f, 0.0012f, 0.0070f, 0.0005f);
const MouthControls kMouthO = Mouth(0.0085f, 0.0035f, 0.0085f, -0.0005f);
const MouthControls kMouthJoy = Mouth(0.0135f, 0.0008f, 0.0080f, 0.0035f);
const MouthControls kMouthFun = Mouth(0.0125f, 0.0002f, 0.0020f, 0.0030f);
const MouthControls kMouthAngry = Mouth(0.0100f, 0.0012f, 0.0030f, -0.0025f);
const MouthControls kMouthSorrow = Mouth(0.0085f, 0.0004f, 0.0012f, -0.0020f);
const MouthControls kMouthSurprised = Mouth(0.0070f, 0.0035f, 0.0080f, 0.0f);

// Brows and mouth keep their defaults. A blend shape is a difference from the neutral mesh, so
// features left at their defaults add no movement, and an eye shape can be combined with a mouth
// shape without either disturbing the other.
FaceControls BothEyes(EyeControls eye) {
    FaceControls c;
    c.eyes[0] = eye;
    c.eyes[1] = eye;
    return c;
}
// Index 0 is the figure's left eye, 1 its right.
FaceControls OneEye(int eye, EyeControls controls) {
    FaceControls c;
    c.eyes[eye] = controls;
    return c;
}
FaceControls WithBrows(BrowControls brows) {
    FaceControls c;
    c.brows = brows;
    return c;
}
FaceControls WithMouth(MouthControls mouth) {
    FaceControls c;
    c.mouth = mouth;
    return c;
}
// Combines the same constants that the separate eye, brow and mouth shapes use, so a whole-face
// shape stays in step with its parts when a constant is tuned.
FaceControls Whole(EyeControls eye, BrowControls brows, MouthControls mouth) {
    FaceControls c = BothEyes(eye);
    c.brows = brows;
    c.mouth = mouth;
    return c;
}

const EyeControls kEyeAngry{.close = 0.15f, .innerDown = 0.9f};
// A partial value moves both lids that share of the way to the smiling arc: at 0.55 the gap
// between them shrinks to 45 percent of its open height.
const EyeControls kEyeFun{.joy = 0.55f};
const EyeControls kEyeJoy{.joy = 1.0f};
const EyeControls kEyeSorrow{.close = 0.1f, .outerDown = 1.0f};
const EyeControls kEyeSurprised{.widen = 1.0f};
const BrowControls kBrowAngry{.angry = 1.0f};
const BrowControls kBrowFun{.raise = 0.3f, .arch = 1.0f};
const BrowControls kBrowJoy{.raise = 0.4f, .arch = 1.0f};
const BrowControls kBrowSorrow{.sorrow = 1.0f};
const BrowControls kBrowSurprised{.raise = 1.0f};

}  // namespace

std::string BlendShapePrefix(BlendShapeFamily family) {
    switch (family) {
        case BlendShapeFamily::Bare:
            return "";
        case BlendShapeFamily::PrefixedFace00:
            return "Face.M_F00_000_00_";
        case BlendShapeFamily::PrefixedFace:
            return "Face.M_F00_000_";
    }
    // Reached only by a value outside the enumerators above; it is then treated like Bare.
    return "";
}

std::vector<NamedFaceShape> FaceExpressions(BlendShapeFamily family) {
    // Supplies the fields a mouth shape should leave alone. Fcl_MTH_Up, for example, changes only
    // the corner lift, from 0.0010 to 0.0040, and follows along if the default lip lines are
    // changed.
    const MouthControls neutral;
    // The order matters to users of the mesh: BuildFacePrimitives stores the deltas of the shape
    // at position s in morphDeltas[s], so inserting a row shifts the index of the shapes after it.
    const std::vector<NamedFaceShape> bare = {
        {"Fcl_ALL_Angry", Whole(kEyeAngry, kBrowAngry, kMouthAngry)},
        {"Fcl_ALL_Fun", Whole(kEyeFun, kBrowFun, kMouthFun)},
        {"Fcl_ALL_Joy", Whole(kEyeJoy, kBrowJoy, kMouthJoy)},
        {"Fcl_ALL_Sorrow", Whole(kEyeSorrow, kBrowSorrow, kMouthSorrow)},
        {"Fcl_ALL_Surprised", Whole(kEyeSurprised, kBrowSurprised, kMouthSurprised)},
        {"Fcl_BRW_Angry", WithBrows(kBrowAngry)},
        {"Fcl_BRW_Fun", WithBrows(kBrowFun)},
        {"Fcl_BRW_Joy", WithBrows(kBrowJoy)},
        {"Fcl_BRW_Sorrow", WithBrows(kBrowSorrow)},
        {"Fcl_BRW_Surprised", WithBrows(kBrowSurprised)},
        {"Fcl_EYE_Angry", BothEyes(kEyeAngry)},
        {"Fcl_EYE_Close", BothEyes({.close = 1.0f})},
        {"Fcl_EYE_Close_R", OneEye(1, {.close = 1.0f})},
        {"Fcl_EYE_Close_L", OneEye(0, {.close = 1.0f})},
        {"Fcl_EYE_Fun", BothEyes(kEyeFun)},
        {"Fcl_EYE_Joy", BothEyes(kEyeJoy)},
        {"Fcl_EYE_Joy_R", OneEye(1, kEyeJoy)},
        {"Fcl_EYE_Joy_L", OneEye(0, kEyeJoy)},
        {"Fcl_EYE_Sorrow", BothEyes(kEyeSorrow)},
        {"Fcl_EYE_Surprised", BothEyes(kEyeSurprised)},
        {"Fcl_EYE_Spread", BothEyes({.widen = 0.6f})},
        {"Fcl_EYE_Iris_Hide", BothEyes({.irisHide = 1.0f})},
        {"Fcl_MTH_Up", WithMouth({neutral.halfWidth, neutral.upperOpen, neutral.lowerOpen, 0.0040f})},
        {"Fcl_MTH_Down", WithMouth({neutral.halfWidth, neutral.upperOpen, neutral.lowerOpen, -0.0025f})},
        {"Fcl_MTH_Angry", WithMouth(kMouthAngry)},
        {"Fcl_MTH_Small", WithMouth({0.0060f, neutral.upperOpen, neutral.lowerOpen, 0.0005f})},
        {"Fcl_MTH_Large", WithMouth({0.0135f, 0.0010f, 0.0030f, neutral.cornerLift})},
        {"Fcl_MTH_Fun", WithMouth(kMouthFun)},
        {"Fcl_MTH_Joy", WithMouth(kMouthJoy)},
        {"Fcl_MTH_Sorrow", WithMouth(kMouthSorrow)},
        {"Fcl_MTH_Surprised", WithMouth(kMouthSurprised)},
        {"Fcl_MTH_A", WithMouth(kMouthA)},
        {"Fcl_MTH_I", WithMouth(kMouthI)},
        {"Fcl_MTH_U", WithMouth(kMouthU)},
        {"Fcl_MTH_E", WithMouth(kMouthE)},
        {"Fcl_MTH_O", WithMouth(kMouthO)},
    };
    const std::string prefix = BlendShapePrefix(family);
    std::vector<NamedFaceShape> named;
    named.reserve(bare.size());
    for (const NamedFaceShape& shape : bare) named.push_back({prefix + shape.name, shape.controls});
    return named;
}

const std::vector<ExpressionPreset>& ExpressionPresets() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. Each non-empty shape has to match a bare name in FaceExpressions exactly; the
    // neutral and gaze groups leave it empty and drive nothing.
    static const std::vector<ExpressionPreset> presets = {
        {"Neutral", "neutral", "", false},
        {"A", "a", "Fcl_MTH_A", false},
        {"I", "i", "Fcl_MTH_I", false},
        {"U", "u", "Fcl_MTH_U", false},
        {"E", "e", "Fcl_MTH_E", false},
        {"O", "o", "Fcl_MTH_O", false},
        {"Blink", "blink", "Fcl_EYE_Close", false},
        {"Joy", "joy", "Fcl_ALL_Joy", false},
        {"Angry", "angry", "Fcl_ALL_Angry", false},
        {"Sorrow", "sorrow", "Fcl_ALL_Sorrow", false},
        {"Fun", "fun", "Fcl_ALL_Fun", false},
        {"LookUp", "lookup", "", false},
        {"LookDown", "lookdown", "", false},
        {"LookLeft", "lookleft", "", false},
        {"LookRight", "lookright", "", false},
        {"Blink_L", "blink_l", "Fcl_EYE_Close_L", false},
        {"Blink_R", "blink_r", "Fcl_EYE_Close_R", false},
        {"Surprised", "unknown", "Fcl_ALL_Surprised", false},
    };
    return presets;
}

}  // namespace kelvaro::avatar
