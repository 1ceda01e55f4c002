#include "tools/avatar/avatar_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tools/avatar/avatar_builder.h"
#include "tools/avatar/avatar_gltf.h"
#include "tools/avatar/vrm1_turn.h"

namespace kelvaro::avatar {

std::string WriteAvatarFile(JobPool& jobs, const std::string& path, const AvatarOptions& options) {
    if (std::string problem = ValidateOptions(options); !problem.empty()) return problem;
    // Open first, so an unwritable path fails before the avatar is built.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + path + " for writing: " + std::strerror(errno);
    AvatarDocument document = BuildAvatar(jobs, options);
    const GlbResult glb =
        WriteAvatarGlb(options.vrm1 ? TurnForVrm1(std::move(document)) : std::move(document));
    if (!glb.error.empty()) {
        out.close();
        std::remove(path.c_str());
        return glb.error;
    }
    out.write(reinterpret_cast<const char*>(glb.bytes.data()),
              static_cast<std::streamsize>(glb.bytes.size()));
    out.close();
    if (!out) return "cannot write " + path;
    return {};
}

}  // namespace kelvaro::avatar
