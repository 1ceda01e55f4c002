// Prepares each renderer for this frame's draws: finds its GPU mesh, computes its joint matrices and
// active blend shapes, and decides where they are applied.
//
// On the GPU path the joint matrices go into a float texture from a pool reused every frame, and the active
// blend shapes (at most kMaxActiveMorphs) become uniforms. A mesh beyond those limits (or every mesh, when
// the settings ask) is deformed on the CPU into vertex buffers from a second pool; it is then drawn like a
// rigid mesh in world space. Pools grow to the largest frame and are kept.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/deformation.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/surface_programs.h"

namespace kelvaro::render {

struct PreparedRenderer {
    const Renderer* renderer = nullptr;
    const GpuMesh* gpu = nullptr;
    GLuint vertexArray = 0;
    glm::mat4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    bool gpuSkinning = false;
    GLuint jointTexture = 0;
    ActiveMorphs gpuMorphs;  // applied in the vertex shader
    Bounds worldBounds;

    // Sets the placement and deformation uniforms, binds the textures they read and the vertex array.
    void Bind(const SurfaceUniforms& uniforms) const;
};

class DeformStage {
public:
    // Starts a frame: the pools are reused from the beginning.
    void BeginFrame();
    // False when the renderer has nothing drawable (no mesh, or one that cannot be uploaded). `prepared` may
    // be an entry of an earlier frame: it is overwritten, and its buffers are reused.
    bool Prepare(const Renderer& renderer, GpuResources& resources, const RendererSettings& settings,
                 PreparedRenderer& prepared);

private:
    struct JointTexture {
        GlTexture texture;
        int height = 0;
    };
    struct CpuVertices {
        GlVertexArray vertexArray;
        GlBuffer positions;
        GlBuffer normals;
        GlBuffer tangents;
    };

    GLuint UploadJoints(const std::vector<glm::mat4>& jointMatrices);
    GLuint UploadDeformedVertices(const GpuMesh& gpu);

    std::vector<JointTexture> jointTextures_;
    size_t jointTexturesUsed_ = 0;
    std::vector<CpuVertices> cpuVertices_;
    size_t cpuVerticesUsed_ = 0;
    // Scratch space kept between frames.
    std::vector<glm::mat4> jointMatrices_;
    ActiveMorphs morphs_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;  // empty for a mesh without tangents
};

}  // namespace kelvaro::render
