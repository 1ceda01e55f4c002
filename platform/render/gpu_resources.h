// The GPU copies of meshes, images and lookup tables, made on first use and remade when the CPU data's
// `revision` changes.
//
// Copies are found by the shared object they were made from (its ownership, not its address), and each
// entry watches that object: once the last owner lets it go, ReleaseUnused frees the copy. A source that
// cannot be uploaded is remembered as failed for that revision, so it is reported once, not every frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/render/gpu_limits.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace kelvaro::render {

// GPU copies of one kind of source data, keyed by the source's ownership.
template <class Source, class Copy>
class UploadCache {
public:
    // The copy of `source`, made with upload(const Source&) -> std::unique_ptr<Copy> when missing or stale;
    // nullptr when upload failed.
    template <class Upload>
    const Copy* Get(const std::shared_ptr<Source>& source, Upload&& upload) {
        auto it = entries_.find(source);
        if (it == entries_.end()) {
            it = entries_.emplace(std::weak_ptr<Source>(source), Entry{}).first;
        } else if (it->second.revision == source->revision) {
            return it->second.copy.get();
        }
        it->second.revision = source->revision;
        it->second.copy = upload(*source);
        return it->second.copy.get();
    }

    void ReleaseUnused() {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    struct Entry {
        std::uint64_t revision = 0;
        std::unique_ptr<Copy> copy;
    };
    std::map<std::weak_ptr<Source>, Entry, std::owner_less<>> entries_;
};

class GpuResources {
public:
    explicit GpuResources(const GpuLimits& limits);
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    const GpuLimits& limits() const { return limits_; }
    // nullptr for a mesh that cannot be drawn (reported once per revision).
    const GpuMesh* Mesh(const MeshPtr& mesh);
    // The image's texture, or `fallback` when there is none or it cannot be uploaded.
    GLuint Texture(const TexturePtr& image, GLuint fallback);
    // nullptr when there is no table or it is not a strip (reported once per revision).
    const GpuTexture* Lut(const TexturePtr& strip);

    GLuint white() const { return white_.id(); }
    GLuint black() const { return black_.id(); }

    void ReleaseUnused();

private:
    GpuLimits limits_;
    UploadCache<render::Mesh, GpuMesh> meshes_;
    UploadCache<render::Texture, GpuTexture> textures_;
    UploadCache<render::Texture, GpuTexture> luts_;
    GlTexture white_;
    GlTexture black_;
};

}  // namespace kelvaro::render
