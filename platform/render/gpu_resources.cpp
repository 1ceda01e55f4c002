/*
 * Turns shared meshes and images into GPU copies through three caches, each given an upload
 * function that runs only when its entry is missing or stale. That function logs why a source is
 * refused and returns null, which the cache stores like any other result. Uploads and releases
 * call GL, so the context must be current.
 */
#include "platform/render/gpu_resources.h"

#include "platform/engine/log.h"

namespace kelvaro::render {

GpuResources::GpuResources(const GpuLimits& limits)
    : limits_(limits), white_(SolidTexture(255, 255, 255, 255)), black_(SolidTexture(0, 0, 0, 255)) {}

// The result stays owned by the cache: a new revision replaces it, and ReleaseUnused may free it
// once the mesh has no owner left.
const GpuMesh* GpuResources::Mesh(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    // `render::Mesh` is spelled out because plain `Mesh` names this method inside the class.
    return meshes_.Get(mesh, [this](const render::Mesh& source) -> std::unique_ptr<GpuMesh> {
        const std::string problem = FindMeshProblem(source);
        if (!problem.empty()) {
            LogWarning("mesh \"" + source.name + "\" is not drawn: " + problem);
            return nullptr;
        }
        return UploadMesh(source, limits_);
    });
}

GLuint GpuResources::Texture(const TexturePtr& image, GLuint fallback) {
    if (!image) return fallback;
    const auto upload = [this](const render::Texture& source) -> std::unique_ptr<GpuTexture> {
        if (!source.IsValid()) {
            LogWarning("texture \"" + source.name + "\" is not used: its " +
                       std::to_string(source.rgba.size()) + " bytes of pixels do not match its size of " +
                       std::to_string(source.width) + " x " + std::to_string(source.height));
            return nullptr;
        }
        GlTexture texture = UploadTexture(source, limits_);
        if (!texture) {
            LogWarning("texture \"" + source.name + "\" is not used: it is larger than this GPU's " +
                       std::to_string(limits_.maxTextureSize) + " pixels a side");
            return nullptr;
        }
        return std::make_unique<GpuTexture>(GpuTexture{std::move(texture), 0});
    };
    const GpuTexture* copy = textures_.Get(image, upload);
    // The fallback is chosen outside the cache, so one failed image can give white to one caller
    // and black to another.
    return copy != nullptr ? copy->texture.id() : fallback;
}

const GpuTexture* GpuResources::Lut(const TexturePtr& strip) {
    if (!strip) return nullptr;
    // Tables have their own cache because entries are keyed by source alone; the same image may
    // also be in use as an ordinary texture.
    return luts_.Get(strip, [](const render::Texture& source) -> std::unique_ptr<GpuTexture> {
        GpuTexture lut = UploadLut(source);
        if (!lut.texture) {
            // For N = 16 the strip is 256 x 16 pixels.
            LogWarning("lookup table \"" + source.name +
                       "\" is not used: a table is N*N x N pixels, N from 2 to 64");
            return nullptr;
        }
        return std::make_unique<GpuTexture>(std::move(lut));
    });
}

void GpuResources::ReleaseUnused() {
    meshes_.ReleaseUnused();
    textures_.ReleaseUnused();
    luts_.ReleaseUnused();
}

}  // namespace kelvaro::render
