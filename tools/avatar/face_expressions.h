// The face's blend shapes: VRoid's "Fcl_" expression set (whole-face, brow, eye and mouth shapes) as
// settings of the face rig, and the three ways VRoid exports have prefixed their names.
#pragma once

#include <string>
#include <vector>

#include "tools/avatar/avatar_options.h"
#include "tools/avatar/face_mesh.h"

namespace kelvaro::avatar {

// "" for Bare, "Face.M_F00_000_00_" and "Face.M_F00_000_" for the prefixed families.
std::string BlendShapePrefix(BlendShapeFamily family);

// Every blend shape of the face, named for `family` ("Fcl_MTH_A", "Face.M_F00_000_Fcl_MTH_A", ...).
std::vector<NamedFaceShape> FaceExpressions(BlendShapeFamily family);

// A VRM blend shape group: a preset (or "unknown" for a custom group) and the bare name of the face
// blend shape it drives at full weight (empty: the group drives nothing, e.g. gaze presets when the
// eyes turn by bones).
struct ExpressionPreset {
    std::string groupName;
    std::string presetName;
    std::string shape;  // without the family prefix
    bool isBinary = false;
};
const std::vector<ExpressionPreset>& ExpressionPresets();

}  // namespace kelvaro::avatar
