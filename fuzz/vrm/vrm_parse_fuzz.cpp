// libFuzzer target for the avatar loader: parses the input as a GLB/VRM, a .gltf or a .zip (told
// apart by its first bytes, so real avatar files serve as seeds), reads its VRM data of either version,
// builds the avatar and runs two frames of its components (spring bones, node constraints, gaze). Small
// limits keep each run fast. seeds/ holds small VRM 1.0 humanoids (run: vrm_fuzz CORPUS fuzz/vrm/seeds).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm_document.h"

namespace {

kelvaro::vrm::ModelFileKind KindOf(const std::uint8_t* data, size_t size) {
    if (size >= 4 && std::memcmp(data, "glTF", 4) == 0) return kelvaro::vrm::ModelFileKind::Vrm;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') return kelvaro::vrm::ModelFileKind::Zip;
    return kelvaro::vrm::ModelFileKind::Gltf;
}

kelvaro::vrm::LoadLimits FuzzLimits() {
    kelvaro::vrm::LoadLimits limits;
    limits.maxFileBytes = 4u << 20;
    limits.maxBufferBytes = 4u << 20;
    limits.maxImageDimension = 512;
    limits.maxNodes = 512;
    limits.maxMeshes = 64;
    limits.maxVertices = 1u << 16;
    limits.maxTextures = 32;
    limits.maxZipEntries = 32;
    limits.maxZipUncompressedBytes = 8u << 20;
    return limits;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelvaro::SetLogLevel(kelvaro::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace kelvaro::vrm;
    LoadResult<ParsedModelPtr> parsed =
        ParseModelBytes(std::vector<std::uint8_t>(data, data + size), KindOf(data, size), FuzzLimits());
    if (!parsed) return 0;
    LoadResult<VrmDocument> vrm = ReadVrm(*parsed.value());
    std::optional<VrmDocument> vrmData;
    if (vrm) vrmData = std::move(vrm).value();

    // One pool for the whole run: threads are not started anew for each input.
    static kelvaro::JobPool jobs;
    kelvaro::Scene scene;
    LoadResult<LoadedAvatar> avatar =
        AvatarImporter(scene, jobs, parsed.value(), std::move(vrmData)).LoadNow();
    if (!avatar) return 0;
    avatar.value().ShowMeshes();
    scene.RunFrame(1.0f / 60.0f);
    scene.RunFrame(1.0f / 60.0f);
    return 0;
}
