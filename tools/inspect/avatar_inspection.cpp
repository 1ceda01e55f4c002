#include "tools/inspect/avatar_inspection.h"

#include <optional>
#include <variant>

#include "platform/engine/scene.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_bones.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/look_at_bone_applier.h"
#include "platform/vrm/vrm_document.h"
#include "platform/vrm/vrm_look_at_head.h"
#include "platform/vrm/vrm_meta.h"
#include "platform/vrm/vrm_spring_bone.h"

namespace kelvaro::inspect {
namespace {

using nlohmann::json;

// Empty material slots are skipped, so a position in this array can be lower than the slot's index
// in the renderer.
json Materials(const render::Renderer& renderer) {
    json materials = json::array();
    for (const auto& material : renderer.materials) {
        if (!material) continue;
        json entry = {{"name", material->name}, {"shader", material->shaderName}};
        // The key is written only for materials that have the property, which keeps "no outline
        // setting" distinct from a width of 0.
        if (material->HasFloat("_OutlineWidth")) entry["outlineWidth"] = material->GetFloat("_OutlineWidth");
        materials.push_back(entry);
    }
    return materials;
}

json Mesh(const render::Renderer& renderer) {
    // A renderer without a mesh still gets an entry, with 0 vertices and an empty blend-shape
    // list, so readers can rely on both keys.
    json mesh = {{"vertices", renderer.mesh ? renderer.mesh->vertexCount() : 0}};
    const auto* skinned = dynamic_cast<const render::SkinnedMeshRenderer*>(&renderer);
    mesh["skinned"] = skinned != nullptr;
    json shapes = json::array();
    if (renderer.mesh) {
        for (const auto& shape : renderer.mesh->blendShapes) shapes.push_back(shape.name);
    }
    mesh["blendShapes"] = shapes;
    mesh["materials"] = Materials(renderer);
    return mesh;
}

// Recurses depth first, keeping the child order of the scene. The "mesh" and "children" keys are
// left out where there is no renderer or no child, so a reader has to test for them.
json Tree(const GameObject& object) {
    json node = {{"name", object.name()}};
    if (const auto* renderer = object.GetComponent<render::Renderer>()) node["mesh"] = Mesh(*renderer);
    if (object.childCount() > 0) {
        json children = json::array();
        for (size_t i = 0; i < object.childCount(); ++i) children.push_back(Tree(object.child(i)));
        node["children"] = children;
    }
    return node;
}

json HumanBones(const Animator& animator) {
    json bones = json::object();
    for (int b = 0; b < kHumanBoneCount; ++b) {
        const Transform* bone = animator.GetBoneTransform(BoneAt(b));
        // Bones the avatar does not map are left out. The JSON object sorts its keys, so the
        // output is alphabetical, not in bone-index order.
        if (bone != nullptr) bones[std::string(HumanBoneName(BoneAt(b)))] = bone->gameObject().name();
    }
    return bones;
}

json Meta(const vrm::VrmMeta& meta) {
    return {{"title", meta.title},
            {"version", meta.version},
            {"author", meta.author},
            {"contactInformation", meta.contactInformation},
            {"reference", meta.reference},
            {"allowedUser", static_cast<int>(meta.allowedUser)},
            {"violentUsage", static_cast<int>(meta.violentUsage)},
            {"sexualUsage", static_cast<int>(meta.sexualUsage)},
            {"commercialUsage", static_cast<int>(meta.commercialUsage)},
            {"otherPermissionUrl", meta.otherPermissionUrl},
            {"license", static_cast<int>(meta.license)},
            {"otherLicenseUrl", meta.otherLicenseUrl},
            {"thumbnail", meta.thumbnail
                              ? json{{"width", meta.thumbnail->width}, {"height", meta.thumbnail->height}}
                              : json(nullptr)}};
}

json Curve(const vrm::CurveMapper& curve) {
    return {{"inputRange", curve.inputRange}, {"outputMaximum", curve.outputMaximum}};
}

json Gaze(const GameObject& root) {
    const auto* head = root.GetComponent<vrm::VrmLookAtHead>();
    // Becomes a JSON null, so the "gaze" key exists even for an avatar without this component.
    if (head == nullptr) return nullptr;
    json gaze = {{"enabled", head->enabled()},
                 {"head", head->head ? json(head->head->name()) : json(nullptr)},
                 {"xAjustValue", head->xAjustValue},
                 {"yAjustValue", head->yAjustValue}};
    // Curve mappers belong to the bone-driven gaze component. Without it the key is absent, though
    // the rest of the gaze entry is still written.
    if (const auto* bones = root.GetComponent<vrm::VrmLookAtBoneApplier>()) {
        gaze["curveMappers"] = {{"horizontalOuter", Curve(bones->horizontalOuter)},
                                {"horizontalInner", Curve(bones->horizontalInner)},
                                {"verticalDown", Curve(bones->verticalDown)},
                                {"verticalUp", Curve(bones->verticalUp)}};
    }
    return gaze;
}

// Flattens the groups of every spring component found into one array, so an entry does not tell
// which component it came from.
json SpringGroups(const GameObject& root) {
    json groups = json::array();
    for (const vrm::VrmSpringBone* spring : root.GetComponentsInChildren<vrm::VrmSpringBone>(true)) {
        const vrm::SpringBoneRig& rig = spring->rig();
        for (size_t g = 0; g < rig.groups.size(); ++g) {
            size_t chains = 0;
            // Chains refer to their group by index, so they are counted by scanning the whole rig
            // for each group: chains with groups 0, 1, 0 give 2 for group 0 and 1 for group 1.
            for (const auto& chain : rig.chains) chains += chain.group == static_cast<int>(g) ? 1 : 0;
            const auto& group = rig.groups[g];
            groups.push_back({{"stiffness", group.stiffness},
                              {"gravityPower", group.gravityPower},
                              {"dragForce", group.dragForce},
                              {"hitRadius", group.hitRadius},
                              {"chains", chains},
                              {"colliderGroups", group.colliderGroups.size()}});
        }
    }
    return groups;
}

}  // namespace

Inspection InspectAvatarFile(JobPool& jobs, const std::string& path) {
    auto parsed = vrm::ParseModelFile(path);
    if (!parsed) {
        return {nullptr,
                std::string(vrm::LoadErrorCodeName(parsed.error().code)) + ": " + parsed.error().message};
    }
    auto vrmData = vrm::ReadVrm(*parsed.value());
    const bool isVrm0 = vrmData.has_value() && std::holds_alternative<vrm::Vrm0Data>(vrmData.value());
    std::optional<vrm::VrmDocument> data;
    if (vrmData.has_value()) data = std::move(vrmData).value();

    Scene scene;
    auto loaded = vrm::AvatarImporter(scene, jobs, parsed.value(), std::move(data)).LoadNow();
    if (!loaded) {
        return {nullptr,
                std::string(vrm::LoadErrorCodeName(loaded.error().code)) + ": " + loaded.error().message};
    }
    const GameObject& root = *loaded.value().root();
    json summary = {{"file", path}, {"vrm0", isVrm0}, {"tree", Tree(root)}};
    const auto* animator = root.GetComponent<Animator>();
    summary["humanoid"] = animator != nullptr && animator->avatar() ? HumanBones(*animator) : json(nullptr);
    const auto* meta = root.GetComponent<vrm::VrmMeta>();
    summary["meta"] = meta != nullptr ? Meta(*meta) : json(nullptr);
    summary["gaze"] = Gaze(root);
    summary["springBoneGroups"] = SpringGroups(root);
    return {summary, {}};
}

}  // namespace kelvaro::inspect
