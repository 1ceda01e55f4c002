#include "platform/render/gpu_mesh.h"

#include <algorithm>

#include "platform/render/texture_upload_unit.h"

namespace kelvaro::render {
namespace {

// Leaves the new buffer bound to `target`. For GL_ELEMENT_ARRAY_BUFFER that binding belongs to the
// current vertex array, so the right one must be bound before the call.
template <class T>
GlBuffer UploadArray(GLenum target, const std::vector<T>& data) {
    GlBuffer buffer = NewGlBuffer();
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    return buffer;
}

void PointFloatAttribute(GLuint slot, const GlBuffer& buffer, GLint components) {
    // glVertexAttribPointer captures whichever buffer is bound to GL_ARRAY_BUFFER, so the bind
    // must come first. Stride 0 means tightly packed values.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

template <class T>
std::string StreamLengthProblem(const char* stream, const std::vector<T>& data, size_t vertexCount) {
    // An empty stream counts as absent, not as a mismatch.
    if (data.empty() || data.size() == vertexCount) return {};
    return std::string(stream) + " has " + std::to_string(data.size()) + " entries for " +
           std::to_string(vertexCount) + " vertices";
}

// Two texels per vertex per shape: the position delta, then the normal delta.
GlTexture UploadMorphTargets(const Mesh& mesh, int width, int height) {
    const size_t n = mesh.vertexCount();
    // Zeros stand for the streams a shape lacks and fill the unused end of the last row.
    std::vector<glm::vec3> texels(size_t(width) * size_t(height), glm::vec3(0.0f));
    for (size_t s = 0; s < mesh.blendShapes.size(); ++s) {
        const BlendShape& shape = mesh.blendShapes[s];
        for (size_t v = 0; v < n; ++v) {
            // With 100 vertices, shape 2 and vertex 5 give (200 + 5) * 2 = 410, so the position
            // delta is in texel 410 and the normal delta in 411.
            const size_t first = (s * n + v) * 2;
            if (shape.positionDeltas.size() == n) texels[first] = shape.positionDeltas[v];
            if (shape.normalDeltas.size() == n) texels[first + 1] = shape.normalDeltas[v];
        }
    }
    GlTexture texture = NewGlTexture();
    BindTextureForUpload(GL_TEXTURE_2D, texture.id());
    // The default minifying filter expects mipmaps, and this texture has one level, so it would be
    // incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A texel takes 12 bytes, so every row is a multiple of 4 and this alignment adds no padding.
    // It is set here because pixel-store state persists between uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, width, height, 0, GL_RGB, GL_FLOAT, texels.data());
    return texture;
}

// The first sub-mesh up to `s` whose indices share sub-mesh s's storage (s itself when none before does).
size_t FirstSharing(const Mesh& mesh, size_t s) {
    size_t first = 0;
    while (first < s && !mesh.subMeshes[first].indices.SharesStorageWith(mesh.subMeshes[s].indices)) ++first;
    return first;
}

}  // namespace

std::string FindMeshProblem(const Mesh& mesh) {
    const size_t n = mesh.vertexCount();
    if (n == 0) return "it has no vertices";
    if (n > (size_t(1) << 24)) return "it has more than 16 777 216 vertices";
    for (std::string problem : {StreamLengthProblem("the normal stream", mesh.normals, n),
                                StreamLengthProblem("the UV stream", mesh.uv0, n),
                                StreamLengthProblem("the second UV stream", mesh.uv1, n),
                                StreamLengthProblem("the tangent stream", mesh.tangents, n),
                                StreamLengthProblem("the colour stream", mesh.colors, n),
                                StreamLengthProblem("the joint stream", mesh.joints, n),
                                StreamLengthProblem("the weight stream", mesh.weights, n)}) {
        if (!problem.empty()) return problem;
    }
    if (mesh.joints.empty() != mesh.weights.empty())
        return "it has joints without weights, or weights without joints";
    for (const glm::u16vec4& j : mesh.joints) {
        if (std::max({j.x, j.y, j.z, j.w}) >= mesh.bindPoses.size())
            return "a vertex names a joint with no bind pose";
    }
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const IndexList& indices = mesh.subMeshes[s].indices;
        if (FirstSharing(mesh, s) != s) continue;  // checked already
        if (indices.size() % 3 != 0) return "sub-mesh " + std::to_string(s) + " is not a list of triangles";
        for (std::uint32_t index : indices) {
            if (index >= n) return "sub-mesh " + std::to_string(s) + " uses a vertex past the last one";
        }
    }
    for (const BlendShape& shape : mesh.blendShapes) {
        const std::string positions =
            StreamLengthProblem("blend shape position deltas", shape.positionDeltas, n);
        if (!positions.empty()) return "\"" + shape.name + "\": " + positions;
        const std::string normals = StreamLengthProblem("blend shape normal deltas", shape.normalDeltas, n);
        if (!normals.empty()) return "\"" + shape.name + "\": " + normals;
    }
    return {};
}

std::unique_ptr<GpuMesh> UploadMesh(const Mesh& mesh, const GpuLimits& limits) {
    auto gpu = std::make_unique<GpuMesh>();
    gpu->vertexCount = static_cast<int>(mesh.vertexCount());
    gpu->skinned = mesh.IsSkinned();
    gpu->extent = MeshExtent::Of(mesh);
    if (mesh.normals.empty()) gpu->generatedNormals = mesh.SmoothNormals();

    gpu->vertexArray = NewGlVertexArray();
    glBindVertexArray(gpu->vertexArray.id());
    gpu->positions = UploadArray(GL_ARRAY_BUFFER, mesh.positions);
    PointFloatAttribute(kPositionSlot, gpu->positions, 3);
    gpu->normals = UploadArray(GL_ARRAY_BUFFER, mesh.normals.empty() ? gpu->generatedNormals : mesh.normals);
    PointFloatAttribute(kNormalSlot, gpu->normals, 3);
    if (!mesh.uv0.empty()) gpu->uvs = UploadArray(GL_ARRAY_BUFFER, mesh.uv0);
    if (!mesh.colors.empty()) gpu->colors = UploadArray(GL_ARRAY_BUFFER, mesh.colors);
    if (!mesh.tangents.empty()) gpu->tangents = UploadArray(GL_ARRAY_BUFFER, mesh.tangents);
    if (!mesh.uv1.empty()) gpu->uvs1 = UploadArray(GL_ARRAY_BUFFER, mesh.uv1);
    BindSurfaceStreams(*gpu);
    if (gpu->skinned) {
        gpu->joints = UploadArray(GL_ARRAY_BUFFER, mesh.joints);
        glEnableVertexAttribArray(kJointsSlot);
        glVertexAttribIPointer(kJointsSlot, 4, GL_UNSIGNED_SHORT, 0, nullptr);
        gpu->weights = UploadArray(GL_ARRAY_BUFFER, mesh.weights);
        PointFloatAttribute(kWeightsSlot, gpu->weights, 4);
    }

    // Sub-meshes sharing their indices (one glTF index accessor) draw from one copy of them.
    std::vector<std::uint32_t> allIndices;
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        const IndexList& indices = mesh.subMeshes[s].indices;
        if (const size_t first = FirstSharing(mesh, s); first != s) {
            gpu->subMeshes.push_back(gpu->subMeshes[first]);
            continue;
        }
        gpu->subMeshes.push_back({allIndices.size() * sizeof(std::uint32_t), GLsizei(indices.size())});
        allIndices.insert(allIndices.end(), indices.begin(), indices.end());
    }
    gpu->indices = UploadArray(GL_ELEMENT_ARRAY_BUFFER, allIndices);  // recorded by the vertex array
    glBindVertexArray(0);

    if (!mesh.blendShapes.empty()) {
        const std::int64_t texels = std::int64_t(mesh.blendShapes.size()) * gpu->vertexCount * 2;
        const int width = std::min(limits.maxTextureSize, 4096);
        const std::int64_t height = (texels + width - 1) / width;
        gpu->morphsOnGpu = texels <= kMorphTexelBudget && height <= limits.maxTextureSize;
        if (gpu->morphsOnGpu) gpu->morphTargets = UploadMorphTargets(mesh, width, int(height));
    }
    return gpu;
}

void BindSurfaceStreams(const GpuMesh& gpu) {
    // Streams a mesh lacks read the constant attribute values the renderer sets once (UV 0, colour white,
    // no tangent).
    const struct {
        GLuint slot;
        const GlBuffer& buffer;
        GLint components;
    } streams[] = {{kUvSlot, gpu.uvs, 2},
                   {kColorSlot, gpu.colors, 4},
                   {kTangentSlot, gpu.tangents, 4},
                   {kUv1Slot, gpu.uvs1, 2}};
    for (const auto& stream : streams) {
        if (stream.buffer) {
            PointFloatAttribute(stream.slot, stream.buffer, stream.components);
        } else {
            glDisableVertexAttribArray(stream.slot);
        }
    }
}

}  // namespace kelvaro::render
