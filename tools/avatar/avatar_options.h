// What `kelvaro-avatar` can vary in the avatar it writes. Every field's zero value is the default
// avatar, so `AvatarOptions{}` is the built-in one; each flag removes or renames one piece so that
// tests can make the case they need. Checking combinations is ValidateOptions' job.
#pragma once

#include <string>

namespace kelvaro::avatar {

// How the face mesh names its expression blend shapes (see face_expressions.h for the prefixes).
enum class BlendShapeFamily {
    Bare,            // "Fcl_EYE_Close" (the default: current VRoid exports)
    PrefixedFace00,  // "Face.M_F00_000_00_Fcl_EYE_Close"
    PrefixedFace,    // "Face.M_F00_000_Fcl_EYE_Close"
};

// The body's proportions (body_proportions.h).
enum class BodyBuild {
    Default,
    Short,   // short legs and arms, a shorter trunk: the head looks bigger
    Long,    // long legs and arms
    Stocky,  // a broad trunk, thick limbs, shorter legs
};

struct AvatarOptions {
    BlendShapeFamily family = BlendShapeFamily::Bare;
    bool faceNodeBaked = false;    // the face node is named "Face.baked" instead of "Face"
    bool noFace = false;           // no face node; the head is drawn by the body mesh, without blend shapes
    bool faceWithoutMesh = false;  // an empty "Face" node; the face mesh moves to "Face.baked" or the body
    bool noHeadBone = false;       // no J_Bip_C_Head node and no "head" entry in the humanoid map
    bool noThumbnail = false;      // no thumbnail image; meta.texture is -1
    bool noVrmExtension = false;   // a plain glTF file: no "VRM" extension at all
    bool noGaze = false;           // no look-at settings and no eye bones in the humanoid map
    bool large = false;            // dense meshes and a texture per material (loader benchmarks)
    BodyBuild body = BodyBuild::Default;
    bool vrm1 = false;   // VRM 1.0 (facing +Z) instead of VRM 0.x
    std::string title;   // empty: "Kelvaro"
    std::string author;  // empty: "Kelvaro"
};

// Empty when the options fit together, else a one-line reason.
std::string ValidateOptions(const AvatarOptions& options);

}  // namespace kelvaro::avatar
