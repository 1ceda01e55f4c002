/*
 * Turns the flat node array of a glTF model into scene objects in two passes. The first reads just
 * the child lists, filling a parent table and refusing bad indices and second parents before an
 * object exists. The second walks down from the parentless nodes, turns each node's transform into
 * a local placement and creates its object under the parent's. Excess depth, non-finite transforms
 * and cycles show up during or after that walk, so those errors can be returned when objects have
 * already been created.
 */
#include "platform/vrm/node_tree_builder.h"

#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <utility>

namespace kelvaro::vrm {
namespace {

LoadError BadNode(size_t node, const std::string& why) {
    return {LoadErrorCode::ParseError, "node " + std::to_string(node) + ": " + why};
}

struct LocalPlacement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// A TRS matrix taken apart (no shear); a mirroring matrix keeps its mirror in the x scale.
LocalPlacement Decompose(const glm::mat4& m) {
    LocalPlacement placement;
    placement.position = glm::vec3(m[3]);
    // The first three columns are the rotated axes times their scales, so their lengths give the
    // scales without sign.
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    placement.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A negative triple product means left-handed axes, which no rotation can produce. Negating
    // the x scale turns the first axis back in the division below: a matrix with diagonal (-2, 3,
    // 4) gives scale (-2, 3, 4) and no rotation.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0.0f) placement.scale.x = -placement.scale.x;
    for (int i = 0; i < 3; ++i) {
        // A zero axis stays as it is, since 0 / 0 would put NaN into the matrix that quat_cast
        // reads.
        if (placement.scale[i] != 0.0f) axes[i] /= placement.scale[i];
    }
    placement.rotation = glm::normalize(glm::quat_cast(glm::mat3(axes[0], axes[1], axes[2])));
    return placement;
}

LocalPlacement PlacementOf(const tinygltf::Node& node) {
    // A full matrix takes precedence; the separate translation, rotation and scale are then not
    // read.
    if (node.matrix.size() == 16) {
        float values[16];
        for (size_t i = 0; i < 16; ++i) values[i] = static_cast<float>(node.matrix[i]);
        return Decompose(glm::make_mat4(values));
    }
    LocalPlacement placement;
    if (node.translation.size() == 3) {
        placement.position = {node.translation[0], node.translation[1], node.translation[2]};
    }
    if (node.rotation.size() == 4) {
        // glTF stores x, y, z, w.
        const glm::quat q(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                          static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        // An all-zero quaternion cannot be normalised, so the identity stays.
        if (glm::length(q) > 0.0f) placement.rotation = glm::normalize(q);
    }
    if (node.scale.size() == 3) placement.scale = {node.scale[0], node.scale[1], node.scale[2]};
    return placement;
}

bool IsFinite(const LocalPlacement& p) {
    auto finite = [](float v) { return std::isfinite(v); };
    for (int i = 0; i < 3; ++i) {
        if (!finite(p.position[i]) || !finite(p.scale[i])) return false;
    }
    return finite(p.rotation.x) && finite(p.rotation.y) && finite(p.rotation.z) && finite(p.rotation.w);
}

}  // namespace

LoadResult<std::vector<Ref<GameObject>>> BuildNodeTree(Scene& scene, GameObject& root,
                                                       const tinygltf::Model& gltf,
                                                       const LoadLimits& limits) {
    const size_t count = gltf.nodes.size();
    std::vector<int> parent(count, -1);
    for (size_t n = 0; n < count; ++n) {
        for (const int child : gltf.nodes[n].children) {
            if (child < 0 || static_cast<size_t>(child) >= count)
                return BadNode(n, "names a child that does not exist");
            if (static_cast<size_t>(child) == n) return BadNode(n, "is its own child");
            // One parent per node is what lets the walk below visit a node at most once. A child
            // listed twice by the same node is refused here too.
            if (parent[static_cast<size_t>(child)] != -1) {
                return BadNode(static_cast<size_t>(child), "has more than one parent");
            }
            parent[static_cast<size_t>(child)] = static_cast<int>(n);
        }
    }

    std::vector<Ref<GameObject>> objects(count);
    // Depth first, children in file order; an explicit stack keeps deep chains off the call stack.
    struct Pending {
        size_t node;
        GameObject* parent;
        size_t depth;
    };
    std::vector<Pending> pending;
    // Pushed from last to first because the stack pops from its end: roots 0 and 4 go in as 4, 0
    // and are created as 0, 4.
    for (size_t n = count; n-- > 0;) {
        if (parent[n] == -1) pending.push_back({n, &root, 1});
    }
    size_t built = 0;
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        // Roots are level 1, so a limit of 2 allows their children but not their grandchildren.
        if (next.depth > limits.maxNodeDepth) {
            return LoadError{LoadErrorCode::OverLimit, "the node hierarchy is deeper than the limit of " +
                                                           std::to_string(limits.maxNodeDepth) + " levels"};
        }
        const tinygltf::Node& node = gltf.nodes[next.node];
        const LocalPlacement placement = PlacementOf(node);
        // Tested before CreateObject, so a node with a bad transform gets no object.
        if (!IsFinite(placement)) return BadNode(next.node, "has a transform that is not finite");
        GameObject& object = scene.CreateObject(
            node.name.empty() ? "Node" + std::to_string(next.node) : node.name, next.parent);
        object.transform().SetLocalPosition(placement.position);
        object.transform().SetLocalRotation(placement.rotation);
        object.transform().SetLocalScale(placement.scale);
        objects[next.node] = object;
        ++built;
        for (size_t c = node.children.size(); c-- > 0;) {
            pending.push_back({static_cast<size_t>(node.children[c]), &object, next.depth + 1});
        }
    }
    // Every node has at most one parent, so the unreached ones form cycles.
    if (built != count) return LoadError{LoadErrorCode::ParseError, "the node hierarchy contains a cycle"};
    return objects;
}

}  // namespace kelvaro::vrm
