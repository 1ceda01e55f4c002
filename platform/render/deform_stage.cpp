#include "platform/render/deform_stage.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture_upload_unit.h"

namespace kelvaro::render {
namespace {

constexpr int kJointTextureWidth = 1024;  // texels: 256 joints per row

// The inverse transpose keeps normals perpendicular to the surface under uneven scale: with scale
// (2, 1, 1) the x part of a normal is halved, not doubled.
glm::mat3 NormalMatrix(const glm::mat4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

}  // namespace

// The program that owns the locations in u must be in use, since glUniform calls act on the
// current program. The vertex array stays bound for the draw call.
void PreparedRenderer::Bind(const SurfaceUniforms& u) const {
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1i(u.skinned, gpuSkinning ? 1 : 0);
    glActiveTexture(GL_TEXTURE0 + kJointMatricesUnit);
    glBindTexture(GL_TEXTURE_2D, jointTexture);
    const auto count = static_cast<GLsizei>(gpuMorphs.size());
    glUniform1i(u.activeMorphCount, count);
    glActiveTexture(GL_TEXTURE0 + kMorphTargetsUnit);
    // Binding 0 when no shape is active keeps the morph texture of an earlier draw off this unit.
    glBindTexture(GL_TEXTURE_2D, count > 0 ? gpu->morphTargets.id() : 0);
    if (count > 0) {
        glUniform1i(u.morphVertexCount, gpu->vertexCount);
        glUniform1iv(u.morphIndex, count, gpuMorphs.indices.data());
        glUniform1fv(u.morphWeight, count, gpuMorphs.weights.data());
    }
    glBindVertexArray(vertexArray);
}

// Hands the pooled slots out again from the start without freeing them. Whatever was prepared
// before this call must be drawn by then, because its textures and buffers get overwritten.
void DeformStage::BeginFrame() {
    jointTexturesUsed_ = 0;
    cpuVerticesUsed_ = 0;
}

bool DeformStage::Prepare(const Renderer& renderer, GpuResources& resources, const RendererSettings& settings,
                          PreparedRenderer& prepared) {
    ActiveMorphs morphBuffers = std::move(prepared.gpuMorphs);  // a reused entry keeps its storage
    prepared = PreparedRenderer{};
    prepared.gpuMorphs = std::move(morphBuffers);
    prepared.gpuMorphs.Collect({}, 0);
    const GpuMesh* gpu = resources.Mesh(renderer.mesh);
    if (gpu == nullptr) return false;
    const Mesh& mesh = *renderer.mesh;
    prepared.renderer = &renderer;
    prepared.gpu = gpu;

    jointMatrices_.clear();
    morphs_.Collect({}, 0);
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        morphs_.Collect(skinned->blendShapeWeights(), mesh.blendShapes.size());
        if (gpu->skinned) ComputeJointMatrices(*skinned, jointMatrices_);
    }
    const bool skinning = !jointMatrices_.empty();
    const bool morphing = morphs_.size() > 0;
    prepared.worldBounds = WorldBounds(renderer, gpu->extent, jointMatrices_);

    // Skinned vertices come out in world space; rigid ones are placed by the object's matrix.
    const glm::mat4& world = renderer.transform().localToWorldMatrix();
    prepared.model = skinning ? glm::mat4(1.0f) : world;
    prepared.normalMatrix = skinning ? glm::mat3(1.0f) : NormalMatrix(world);

    const bool cpu = (settings.deformation == DeformationPath::Cpu && (skinning || morphing)) ||
                     (morphing && (!gpu->morphsOnGpu || morphs_.size() > size_t(kMaxActiveMorphs)));
    if (cpu) {
        positions_.resize(mesh.vertexCount());
        normals_.resize(mesh.vertexCount());
        tangents_.resize(mesh.tangents.size());
        const CpuDeformJob job{
            &mesh, gpu->RestNormals(mesh), &morphs_, jointMatrices_, positions_, normals_, tangents_};
        if (!job.Validate()) {
            LogWarning("mesh \"" + mesh.name +
                       "\" is not drawn: its renderer does not match its deformation data");
            return false;
        }
        job.Run();
        prepared.vertexArray = UploadDeformedVertices(*gpu);
        return true;
    }
    prepared.vertexArray = gpu->vertexArray.id();
    if (skinning) {
        prepared.gpuSkinning = true;
        prepared.jointTexture = UploadJoints(jointMatrices_);
    }
    prepared.gpuMorphs = morphs_;
    return true;
}

// Pass jointMatrices_ itself: the count is read from the argument, but the padding and the upload
// use the member.
GLuint DeformStage::UploadJoints(const std::vector<glm::mat4>& jointMatrices) {
    if (jointTexturesUsed_ == jointTextures_.size()) jointTextures_.push_back({NewGlTexture(), 0});
    JointTexture& slot = jointTextures_[jointTexturesUsed_++];
    // Each matrix is four RGBA texels (its columns); rows are padded to the full width.
    const int height = int((jointMatrices.size() * 4 + kJointTextureWidth - 1) / kJointTextureWidth);
    // 300 joints need 1200 texels, so 2 rows, and the list grows to 512 matrices. Without the
    // padding OpenGL would read past the end of the vector.
    jointMatrices_.resize(size_t(height) * kJointTextureWidth / 4, glm::mat4(0.0f));
    BindTextureForUpload(GL_TEXTURE_2D, slot.texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (slot.height != height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kJointTextureWidth, height, 0, GL_RGBA, GL_FLOAT,
                     glm::value_ptr(jointMatrices_[0]));
        // The default minifying filter expects mipmaps, and this texture has none. The setting
        // stays with the texture, so it is made only when storage is allocated; a new slot has
        // height 0 and therefore passes through here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        slot.height = height;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kJointTextureWidth, height, GL_RGBA, GL_FLOAT,
                        glm::value_ptr(jointMatrices_[0]));
    }
    return slot.texture.id();
}

GLuint DeformStage::UploadDeformedVertices(const GpuMesh& gpu) {
    if (cpuVerticesUsed_ == cpuVertices_.size()) {
        cpuVertices_.push_back({NewGlVertexArray(), NewGlBuffer(), NewGlBuffer(), NewGlBuffer()});
    }
    CpuVertices& slot = cpuVertices_[cpuVerticesUsed_++];
    glBindVertexArray(slot.vertexArray.id());
    const auto bytes = static_cast<GLsizeiptr>(positions_.size() * sizeof(glm::vec3));
    glBindBuffer(GL_ARRAY_BUFFER, slot.positions.id());
    glBufferData(GL_ARRAY_BUFFER, bytes, positions_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, slot.normals.id());
    glBufferData(GL_ARRAY_BUFFER, bytes, normals_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    BindSurfaceStreams(gpu);
    if (!tangents_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, slot.tangents.id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tangents_.size() * sizeof(glm::vec4)),
                     tangents_.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(kTangentSlot);
        glVertexAttribPointer(kTangentSlot, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.id());
    glBindVertexArray(0);
    return slot.vertexArray.id();
}

}  // namespace kelvaro::render
