#include "platform/vrm/mesh_builder.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/warning_tally.h"
#include "platform/vrm/accessor_reader.h"
#include "platform/vrm/index_lists.h"
#include "platform/vrm/tangent_generator.h"

namespace kelvaro::vrm {
namespace {

LoadError Bad(int meshIndex, const std::string& why) {
    return {LoadErrorCode::ParseError, "mesh " + std::to_string(meshIndex) + ": " + why};
}

// −1 stands for an absent attribute; ReadAttribute turns it into an empty result.
int AttributeAccessor(const tinygltf::Primitive& primitive, const char* name) {
    const auto it = primitive.attributes.find(name);
    return it == primitive.attributes.end() ? -1 : it->second;
}

template <int N>
std::vector<glm::vec<N, float>> AsVectors(const std::vector<float>& flat) {
    // Integer division drops floats that do not fill a whole vector; the size check in
    // ReadAttribute leaves none.
    std::vector<glm::vec<N, float>> out(flat.size() / N);
    for (size_t i = 0; i < out.size(); ++i) {
        for (int c = 0; c < N; ++c) out[i][c] = flat[i * N + static_cast<size_t>(c)];
    }
    return out;
}

// Reads an optional vector attribute; nothing when the primitive lacks it.
template <int N>
LoadResult<std::optional<std::vector<glm::vec<N, float>>>> ReadAttribute(const ParsedModel& model,
                                                                         int accessor, size_t vertexCount) {
    using Result = std::optional<std::vector<glm::vec<N, float>>>;
    if (accessor < 0) return Result();
    KELVARO_TRY(const std::vector<float> flat, ReadFloats(model, accessor, N, vertexCount));
    if (flat.size() != vertexCount * N) {
        return LoadError{LoadErrorCode::ParseError,
                         "accessor " + std::to_string(accessor) + " does not have one element per vertex"};
    }
    return Result(AsVectors<N>(flat));
}

// Target names from extras.targetNames of the mesh, else of its first primitive that has them.
std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh) {
    auto namesIn = [](const std::string& extras) {
        std::vector<std::string> names;
        // With exceptions turned off, empty or broken JSON gives a discarded value, which is not
        // an object and so ends as "no names".
        const nlohmann::json parsed = nlohmann::json::parse(extras, nullptr, false);
        if (!parsed.is_object()) return names;
        const auto list = parsed.find("targetNames");
        if (list == parsed.end() || !list->is_array()) return names;
        // A non-string entry becomes an empty name instead of being skipped, so later names stay
        // with their targets: ["A", 5, "B"] gives "A", "", "B".
        for (const auto& name : *list)
            names.push_back(name.is_string() ? name.get<std::string>() : std::string());
        return names;
    };
    std::vector<std::string> names = namesIn(mesh.extras_json_string);
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (!names.empty()) break;
        names = namesIn(primitive.extras_json_string);
    }
    return names;
}

// Smooth normals, weighted by triangle area, for the vertices [first, end) of the mesh.
void ComputeNormals(render::Mesh& mesh, size_t first, size_t end,
                    const std::vector<std::uint32_t>& triangles) {
    for (size_t v = first; v < end; ++v) mesh.normals[v] = glm::vec3(0.0f);
    // The cross product's length is twice the triangle's area, so summing it unnormalised gives
    // the weighting. The indices are mesh-wide already, shifted by ReadTriangles.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const glm::vec3 n =
            glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        mesh.normals[a] += n;
        mesh.normals[b] += n;
        mesh.normals[c] += n;
    }
    for (size_t v = first; v < end; ++v) {
        const float length = glm::length(mesh.normals[v]);
        // A vertex in no triangle, or only in degenerate ones, has a zero sum; it gets the up
        // vector, since dividing by zero would give NaN.
        mesh.normals[v] = length > 0.0f ? mesh.normals[v] / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

// The UV set of the primitive's normal map, or nothing when its material has none.
std::optional<int> NormalMapUvSet(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
    if (primitive.material < 0 || static_cast<size_t>(primitive.material) >= gltf.materials.size())
        return std::nullopt;
    const tinygltf::NormalTextureInfo& normal =
        gltf.materials[static_cast<size_t>(primitive.material)].normalTexture;
    if (normal.index < 0) return std::nullopt;
    return normal.texCoord == 1 ? 1 : 0;
}

// The vertex streams of one primitive, appended to the mesh.
class MeshAssembler {
public:
    MeshAssembler(const ParsedModel& model, int meshIndex, size_t jointCount, MeshBudget& budget,
                  IndexLists& indexLists)
        : model_(model),
          gltf_(model.gltf),
          meshIndex_(meshIndex),
          jointCount_(jointCount),
          budget_(budget),
          indexLists_(indexLists) {}

    // Appends the primitive's vertices as a new vertex range; returns the range's number. normalMapUvSet:
    // of the normal map of some primitive drawn from the range, which then needs tangents.
    LoadResult<size_t> AppendVertices(const tinygltf::Primitive& primitive, size_t targetCount,
                                      std::optional<int> normalMapUvSet);
    // The primitive's triangles over vertex range `range`, each index checked; shared with the other
    // primitives of the load that name the same index accessor.
    LoadResult<render::IndexList> ReadTriangles(const tinygltf::Primitive& primitive, size_t range);
    // Called once all primitives are in: fills streams some primitives lacked, fixes up normals.
    void Finish();

    // Gives out the mesh itself, not a copy. BuildMesh sizes blendShapes through it before the
    // first AppendVertices, because AppendTargets indexes into that list.
    render::Mesh& mesh() { return mesh_; }

private:
    struct Range {
        size_t first = 0;
        size_t end = 0;
        bool hasNormals = false;
        bool hasTangents = false;
        std::optional<int> normalMapUvSet;
    };

    LoadResult<void> AppendTargets(const tinygltf::Primitive& primitive, size_t first, size_t count,
                                   size_t targetCount);

    const ParsedModel& model_;
    const tinygltf::Model& gltf_;
    int meshIndex_;
    size_t jointCount_;
    MeshBudget& budget_;
    IndexLists& indexLists_;
    render::Mesh mesh_;
    std::vector<Range> ranges_;
    std::vector<std::vector<render::IndexList>> rangeTriangles_;
    bool anyUv_ = false, anyUv1_ = false, anyColor_ = false, anySkin_ = false;
};

LoadResult<size_t> MeshAssembler::AppendVertices(const tinygltf::Primitive& primitive, size_t targetCount,
                                                 std::optional<int> normalMapUvSet) {
    const int positionAccessor = AttributeAccessor(primitive, "POSITION");
    if (positionAccessor < 0 || static_cast<size_t>(positionAccessor) >= gltf_.accessors.size()) {
        return Bad(meshIndex_, "a primitive has no POSITION");
    }
    const size_t count = gltf_.accessors[static_cast<size_t>(positionAccessor)].count;
    if (count > budget_.vertices) {
        return LoadError{LoadErrorCode::OverLimit, "the meshes have more vertices than the limit allows"};
    }
    budget_.vertices -= count;
    // Every morph target of the mesh gets deltas for these vertices, whether the primitive has it or not.
    if (targetCount > 0 && count > budget_.morphTargetVertices / targetCount) {
        return LoadError{LoadErrorCode::OverLimit,
                         "mesh " + std::to_string(meshIndex_) + ": " + std::to_string(targetCount) +
                             " morph targets over " + std::to_string(count) +
                             " vertices go above the limit of morph targets × vertices"};
    }
    budget_.morphTargetVertices -= count * targetCount;
    const size_t first = mesh_.positions.size();

    KELVARO_TRY(const auto& positions, ReadAttribute<3>(model_, positionAccessor, count));
    KELVARO_TRY(const auto& normals, ReadAttribute<3>(model_, AttributeAccessor(primitive, "NORMAL"), count));
    KELVARO_TRY(const auto& tangents,
                ReadAttribute<4>(model_, AttributeAccessor(primitive, "TANGENT"), count));
    KELVARO_TRY(const auto& uv, ReadAttribute<2>(model_, AttributeAccessor(primitive, "TEXCOORD_0"), count));
    KELVARO_TRY(const auto& uv1, ReadAttribute<2>(model_, AttributeAccessor(primitive, "TEXCOORD_1"), count));

    const int colorAccessor = AttributeAccessor(primitive, "COLOR_0");
    const bool colorHasAlpha = colorAccessor >= 0 &&
                               static_cast<size_t>(colorAccessor) < gltf_.accessors.size() &&
                               gltf_.accessors[static_cast<size_t>(colorAccessor)].type == TINYGLTF_TYPE_VEC4;
    std::optional<std::vector<glm::vec4>> colors;
    if (colorHasAlpha) {
        KELVARO_TRY(colors, ReadAttribute<4>(model_, colorAccessor, count));
    } else if (colorAccessor >= 0) {
        KELVARO_TRY(const auto& read, ReadAttribute<3>(model_, colorAccessor, count));
        colors.emplace();
        for (const glm::vec3& c : *read) colors->push_back(glm::vec4(c, 1.0f));
    }

    mesh_.positions.insert(mesh_.positions.end(), positions->begin(), positions->end());
    mesh_.normals.resize(mesh_.positions.size(), glm::vec3(0.0f));
    if (normals) std::copy(normals->begin(), normals->end(), mesh_.normals.begin() + first);
    mesh_.tangents.resize(mesh_.positions.size(), glm::vec4(0.0f));
    if (tangents) std::copy(tangents->begin(), tangents->end(), mesh_.tangents.begin() + first);
    mesh_.uv0.resize(mesh_.positions.size(), glm::vec2(0.0f));
    if (uv) {
        std::copy(uv->begin(), uv->end(), mesh_.uv0.begin() + first);
        anyUv_ = true;
    }
    mesh_.uv1.resize(mesh_.positions.size(), glm::vec2(0.0f));
    if (uv1) {
        std::copy(uv1->begin(), uv1->end(), mesh_.uv1.begin() + first);
        anyUv1_ = true;
    }
    mesh_.colors.resize(mesh_.positions.size(), glm::vec4(1.0f));
    if (colors) {
        std::copy(colors->begin(), colors->end(), mesh_.colors.begin() + first);
        anyColor_ = true;
    }

    mesh_.joints.resize(mesh_.positions.size(), glm::u16vec4(0));
    mesh_.weights.resize(mesh_.positions.size(), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    const int jointAccessor = AttributeAccessor(primitive, "JOINTS_0");
    const int weightAccessor = AttributeAccessor(primitive, "WEIGHTS_0");
    if (jointCount_ > 0 && jointAccessor >= 0 && weightAccessor >= 0) {
        KELVARO_TRY(const std::vector<std::uint32_t> joints, ReadUints(model_, jointAccessor, 4, count));
        KELVARO_TRY(const auto& weights, ReadAttribute<4>(model_, weightAccessor, count));
        if (joints.size() != count * 4)
            return Bad(meshIndex_, "JOINTS_0 does not have one element per vertex");
        for (size_t v = 0; v < count; ++v) {
            glm::vec4 w = glm::max((*weights)[v], glm::vec4(0.0f));
            glm::u16vec4 j(0);
            for (int c = 0; c < 4; ++c) {
                const std::uint32_t joint = joints[v * 4 + static_cast<size_t>(c)];
                if (joint >= jointCount_) {
                    if (w[c] > 0.0f)
                        return Bad(meshIndex_, "a vertex names a skin joint that does not exist");
                    continue;  // unused slot of a vertex with fewer than four joints
                }
                j[c] = static_cast<std::uint16_t>(joint);
            }
            const float sum = w.x + w.y + w.z + w.w;
            mesh_.joints[first + v] = j;
            mesh_.weights[first + v] = sum > 0.0f ? w / sum : glm::vec4(1.0f, 0.0f, 0.0f, 0.0f);
        }
        anySkin_ = true;
    }

    KELVARO_TRY_VOID(AppendTargets(primitive, first, count, targetCount));
    ranges_.push_back(
        {first, mesh_.positions.size(), normals.has_value(), tangents.has_value(), normalMapUvSet});
    rangeTriangles_.emplace_back();
    return ranges_.size() - 1;
}

LoadResult<void> MeshAssembler::AppendTargets(const tinygltf::Primitive& primitive, size_t first,
                                              size_t count, size_t targetCount) {
    for (size_t t = 0; t < targetCount; ++t) {
        render::BlendShape& shape = mesh_.blendShapes[t];
        shape.positionDeltas.resize(mesh_.positions.size(), glm::vec3(0.0f));
        shape.normalDeltas.resize(mesh_.positions.size(), glm::vec3(0.0f));
        if (t >= primitive.targets.size()) continue;
        const auto& target = primitive.targets[t];
        for (const char* attribute : {"POSITION", "NORMAL"}) {
            const auto it = target.find(attribute);
            if (it == target.end()) continue;
            KELVARO_TRY(const auto& deltas, ReadAttribute<3>(model_, it->second, count));
            auto& into =
                std::string_view(attribute) == "POSITION" ? shape.positionDeltas : shape.normalDeltas;
            std::copy(deltas->begin(), deltas->end(), into.begin() + static_cast<std::ptrdiff_t>(first));
        }
    }
    return {};
}

LoadResult<render::IndexList> MeshAssembler::ReadTriangles(const tinygltf::Primitive& primitive,
                                                           size_t range) {
    const size_t first = ranges_[range].first;
    const size_t vertexCount = ranges_[range].end - first;
    const bool indexed = primitive.indices >= 0;
    // The budget counts the indices every primitive draws, shared or not.
    const size_t count = !indexed ? vertexCount
                         : static_cast<size_t>(primitive.indices) < model_.gltf.accessors.size()
                             ? model_.gltf.accessors[static_cast<size_t>(primitive.indices)].count
                             : 0;
    if (count > budget_.indices) {
        return LoadError{LoadErrorCode::OverLimit,
                         "the meshes have more triangle indices than the limit allows"};
    }
    budget_.indices -= count;
    KELVARO_TRY(render::IndexList indices,
                indexLists_.Get(model_, meshIndex_, primitive.indices, first, vertexCount));
    // Kept only where normals or tangents are to be computed from the triangles; each list once.
    const Range& into = ranges_[range];
    std::vector<render::IndexList>& kept = rangeTriangles_[range];
    const bool keptAlready = std::any_of(kept.begin(), kept.end(), [&](const render::IndexList& list) {
        return list.SharesStorageWith(indices);
    });
    if ((!into.hasNormals || (into.normalMapUvSet && !into.hasTangents)) && !keptAlready)
        kept.push_back(indices);
    return indices;
}

void MeshAssembler::Finish() {
    bool anyNormalMap = false;
    for (size_t r = 0; r < ranges_.size(); ++r) {
        const Range& range = ranges_[r];
        std::vector<std::uint32_t> triangles;
        for (const render::IndexList& list : rangeTriangles_[r])
            triangles.insert(triangles.end(), list.begin(), list.end());
        if (!range.hasNormals) ComputeNormals(mesh_, range.first, range.end, triangles);
        if (!range.normalMapUvSet) continue;
        anyNormalMap = true;
        if (!range.hasTangents) {
            GenerateTangents(mesh_.positions, mesh_.normals,
                             *range.normalMapUvSet == 1 ? mesh_.uv1 : mesh_.uv0, triangles, range.first,
                             range.end, mesh_.tangents);
        }
    }
    // Only normal maps read tangents.
    if (!anyNormalMap) mesh_.tangents.clear();
    if (!anyUv_) mesh_.uv0.clear();
    if (!anyUv1_) mesh_.uv1.clear();
    if (!anyColor_) mesh_.colors.clear();
    if (!anySkin_) {
        mesh_.joints.clear();
        mesh_.weights.clear();
    }
    for (render::BlendShape& shape : mesh_.blendShapes) {
        const bool anyNormal = std::any_of(shape.normalDeltas.begin(), shape.normalDeltas.end(),
                                           [](const glm::vec3& d) { return d != glm::vec3(0.0f); });
        if (!anyNormal) shape.normalDeltas.clear();
    }
    mesh_.RecalculateBounds();
}

LoadResult<std::vector<glm::mat4>> ReadBindPoses(const ParsedModel& model, const tinygltf::Skin& skin) {
    std::vector<glm::mat4> poses(skin.joints.size(), glm::mat4(1.0f));
    if (skin.inverseBindMatrices < 0) return poses;
    KELVARO_TRY(const std::vector<float> flat,
                ReadFloats(model, skin.inverseBindMatrices, 16, skin.joints.size()));
    if (flat.size() < poses.size() * 16) {
        return LoadError{LoadErrorCode::ParseError, "a skin has fewer inverse bind matrices than joints"};
    }
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = glm::make_mat4(flat.data() + i * 16);
    return poses;
}

}  // namespace

LoadResult<BuiltMesh> BuildMesh(const ParsedModel& model, int meshIndex, int skinIndex, MeshBudget& budget,
                                IndexLists& indexLists) {
    const tinygltf::Model& gltf = model.gltf;
    if (meshIndex < 0 || static_cast<size_t>(meshIndex) >= gltf.meshes.size())
        return Bad(meshIndex, "does not exist");
    const tinygltf::Mesh& source = gltf.meshes[static_cast<size_t>(meshIndex)];
    const tinygltf::Skin* skin = nullptr;
    if (skinIndex >= 0) {
        if (static_cast<size_t>(skinIndex) >= gltf.skins.size())
            return Bad(meshIndex, "its node names a missing skin");
        skin = &gltf.skins[static_cast<size_t>(skinIndex)];
        if (skin->joints.size() > 65535)
            return Bad(meshIndex, "its skin has more joints than a vertex can address");
    }

    MeshAssembler assembler(model, meshIndex, skin != nullptr ? skin->joints.size() : 0, budget, indexLists);
    render::Mesh& mesh = assembler.mesh();
    mesh.name = source.name;
    size_t targetCount = 0;
    for (const tinygltf::Primitive& primitive : source.primitives)
        targetCount = std::max(targetCount, primitive.targets.size());
    const std::vector<std::string> names = TargetNames(source);
    mesh.blendShapes.resize(targetCount);
    for (size_t t = 0; t < targetCount; ++t)
        mesh.blendShapes[t].name = t < names.size() ? names[t] : std::to_string(t);

    BuiltMesh built;
    WarningTally warnings;
    // Primitives with the same vertex accessors share one vertex range (VRoid writes one per material).
    std::vector<std::pair<const tinygltf::Primitive*, size_t>> ranges;
    for (size_t p = 0; p < source.primitives.size(); ++p) {
        const tinygltf::Primitive& primitive = source.primitives[p];
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) {
            warnings.Add("not triangles", "mesh " + source.name + ": primitive " + std::to_string(p) +
                                              " is not a triangle list; skipped");
            continue;
        }
        const auto sharesVertices = [&](const tinygltf::Primitive& other) {
            return other.attributes == primitive.attributes && other.targets == primitive.targets;
        };
        std::optional<size_t> range;
        for (const auto& [other, number] : ranges) {
            if (sharesVertices(*other)) range = number;
        }
        if (!range) {
            std::optional<int> normalMapUvSet;
            for (size_t q = p; q < source.primitives.size() && !normalMapUvSet; ++q) {
                if (sharesVertices(source.primitives[q]))
                    normalMapUvSet = NormalMapUvSet(gltf, source.primitives[q]);
            }
            KELVARO_TRY(range, assembler.AppendVertices(primitive, targetCount, normalMapUvSet));
            ranges.emplace_back(&primitive, *range);
        }
        KELVARO_TRY(render::IndexList triangles, assembler.ReadTriangles(primitive, *range));
        mesh.subMeshes.push_back({std::move(triangles)});
        built.materialIndices.push_back(primitive.material);
    }
    assembler.Finish();
    if (skin != nullptr) {
        KELVARO_TRY(mesh.bindPoses, ReadBindPoses(model, *skin));
    }
    built.mesh = std::make_shared<render::Mesh>(std::move(mesh));
    return built;
}

}  // namespace kelvaro::vrm
