#include "tools/avatar/avatar_options.h"

namespace kelvaro::avatar {

std::string ValidateOptions(const AvatarOptions& options) {
    if (options.noFace && options.faceNodeBaked) {
        return "--no-face cannot be combined with --face-baked";
    }
    if (options.noFace && options.faceWithoutMesh) {
        return "--no-face cannot be combined with --face-without-mesh";
    }
    if (options.vrm1 && options.noVrmExtension) return "--vrm1 cannot be combined with --no-vrm";
    return {};
}

}  // namespace kelvaro::avatar
