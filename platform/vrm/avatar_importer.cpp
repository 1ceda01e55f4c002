#include "platform/vrm/avatar_importer.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <glm/gtc/constants.hpp>
#include <new>
#include <set>
#include <utility>
#include <variant>

#include "platform/engine/warning_tally.h"
#include "platform/vrm/look_at_setup.h"
#include "platform/vrm/material_builder.h"
#include "platform/vrm/node_tree_builder.h"
#include "platform/vrm/spring_bone_rig.h"
#include "platform/vrm/texture_builder.h"
#include "platform/vrm/vrm_blend_shape_proxy.h"
#include "platform/vrm/vrm_humanoid.h"
#include "platform/vrm/vrm_meta.h"
#include "platform/vrm/vrm_node_constraint.h"
#include "platform/vrm/vrm_spring_bone.h"

namespace kelvaro::vrm {
namespace {

std::string RootName(const ParsedModel& model) {
    if (model.sourcePath.empty()) return "Model";
    // The file name without its folder or last extension: "models/hero.vrm" gives "hero".
    return std::filesystem::path(model.sourcePath).stem().string();
}

// The image's URI names a file beside the model (not a data: URI, not a buffer view).
bool ComesFromAFile(const tinygltf::Image& image) {
    return !image.uri.empty() && image.uri.rfind("data:", 0) != 0;
}

// `image 2 "Skin" (skin%20tone.png)`: the index, then the name and the file's URI where the file gives them.
std::string NamedImage(const tinygltf::Image& image, size_t index) {
    std::string named = "image " + std::to_string(index);
    if (!image.name.empty()) named += " \"" + ShownUri(image.name) + "\"";
    if (ComesFromAFile(image)) named += " (" + ShownUri(image.uri) + ")";
    return named;
}

// Why an image has nothing to decode, or its decoder's reason.
std::string WhyLeftOut(const ParsedModel& model, size_t index, const LoadError& decodeError) {
    if (ComesFromAFile(model.gltf.images[index]) && EncodedImageBytes(model, index).empty())
        return "its file is not beside the model";
    return decodeError.message;
}

// The images some texture uses; the others are never decoded.
std::vector<bool> UsedImages(const tinygltf::Model& gltf) {
    std::vector<bool> used(gltf.images.size(), false);
    for (const tinygltf::Texture& texture : gltf.textures) {
        if (texture.source >= 0 && static_cast<size_t>(texture.source) < used.size()) {
            used[static_cast<size_t>(texture.source)] = true;
        }
    }
    return used;
}

// The pixels the textures will hold: one copy of an image per sampler it is used with.
LoadResult<void> CheckPixelBudget(const ParsedModel& model, const std::vector<bool>& used) {
    std::vector<std::uint64_t> pixels(used.size(), 0);
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) continue;
        const LoadResult<ImageSize> size =
            ReadImageSize(EncodedImageBytes(model, i), model.limits.maxImageDimension);
        if (size)
            pixels[i] = static_cast<std::uint64_t>(size->width) * static_cast<std::uint64_t>(size->height);
    }
    std::set<std::pair<int, int>> copies;
    std::uint64_t total = 0;
    for (const tinygltf::Texture& texture : model.gltf.textures) {
        if (texture.source < 0 || static_cast<size_t>(texture.source) >= pixels.size()) continue;
        if (copies.insert({texture.source, texture.sampler}).second)
            total += pixels[static_cast<size_t>(texture.source)];
    }
    if (total <= model.limits.maxTotalPixels) return {};
    return LoadError{LoadErrorCode::OverLimit, "the textures hold " + std::to_string(total) +
                                                   " pixels, above the limit of " +
                                                   std::to_string(model.limits.maxTotalPixels)};
}

// Decodes every used image, spread over the pool (and the calling thread), once the headers show that
// they fit the load's pixel budget.
LoadResult<DecodedImageList> DecodeUsedImages(JobPool& jobs, const ParsedModel& model) {
    const std::vector<bool> used = UsedImages(model.gltf);
    KELVARO_TRY_VOID(CheckPixelBudget(model, used));
    DecodedImageList decoded(used.size());
    jobs.ParallelFor(used.size(), [&](size_t i) {
        if (used[i]) decoded[i] = DecodeImage(EncodedImageBytes(model, i), model.limits.maxImageDimension);
    });
    return decoded;
}

// The texture that shows a VRM 1.0 thumbnail image (the file names an image, not a texture), or null.
render::TexturePtr ThumbnailTexture(const tinygltf::Model& gltf, const AvatarParts& parts, int image) {
    if (image < 0) return nullptr;
    for (size_t t = 0; t < gltf.textures.size() && t < parts.textures.size(); ++t) {
        if (gltf.textures[t].source == image && parts.textures[t]) return parts.textures[t];
    }
    return nullptr;
}

// A VRM 1.0 model faces +Z; half a turn of its top nodes makes its root face −Z as a VRM 0.x root does.
void TurnToFaceMinusZ(GameObject& root) {
    const glm::quat turn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
    for (size_t i = 0; i < root.childCount(); ++i) {
        Transform& top = root.child(i).transform();
        top.SetLocalPosition(turn * top.localPosition());
        top.SetLocalRotation(glm::normalize(turn * top.localRotation()));
    }
}

}  // namespace

AvatarImporter::AvatarImporter(Scene& scene, JobPool& jobs, ParsedModelPtr model,
                               std::optional<VrmDocument> vrm)
    : scene_(scene),
      jobs_(jobs),
      model_(std::move(model)),
      vrm_(std::move(vrm)),
      meshBudget_{model_->limits.maxVertices, model_->limits.maxMorphTargetVertices,
                  model_->limits.maxIndices} {}

AvatarImporter::~AvatarImporter() {
    const bool handedOver = result_.has_value() && result_->has_value();
    if (!handedOver && parts_.root) scene_.Destroy(*parts_.root);
}

LoadResult<LoadedAvatar> AvatarImporter::LoadNow() {
    // Set before stepping: it makes WaitForImages block instead of returning false, so the loop
    // does not spin, even if earlier steps were spread over frames.
    immediate_ = true;
    while (!Step()) {
    }
    return TakeResult();
}

LoadResult<LoadedAvatar> AvatarImporter::TakeResult() {
    assert(result_.has_value() && "TakeResult before the import has finished");
    // Returns a copy and keeps result_, so finished() stays true and the destructor still sees
    // that the import succeeded.
    return *result_;
}

bool AvatarImporter::Step() {
    LoadResult<void> outcome;
    try {
        outcome = RunStep();
    } catch (const std::bad_alloc&) {
        outcome = NotEnoughMemory();
    }
    if (!outcome) Fail(std::move(outcome).error());
    return finished();
}

LoadResult<void> AvatarImporter::RunStep() {
    LoadResult<void> outcome;
    switch (stage_) {
        case Stage::StartDecoding:
            StartDecoding();
            stage_ = Stage::WaitForImages;
            break;
        case Stage::WaitForImages:
            if (decoding_) {
                if (!immediate_ && !decoding_.IsDone()) return {};
                // Loading at once after steps spread over frames: the caller joins in until it is over.
                if (!decoding_.IsDone()) jobs_.WaitIdle();
                decoded_ = decoding_.Get();
            }
            if (!decoded_) return std::move(decoded_).error();
            outcome = TakeDecodedImages();
            stage_ = Stage::Textures;
            break;
        case Stage::Textures:
            parts_.textures = BuildTextures(model_->gltf, images_);
            images_.clear();
            stage_ = Stage::Materials;
            break;
        case Stage::Materials:
            if (const Vrm1Data* vrm1 = vrm_ ? std::get_if<Vrm1Data>(&*vrm_) : nullptr) {
                parts_.materials = BuildMaterials(model_->gltf, vrm1->mtoon, parts_.textures);
            } else {
                const Vrm0Data* vrm0 = vrm_ ? std::get_if<Vrm0Data>(&*vrm_) : nullptr;
                parts_.materials =
                    BuildMaterials(model_->gltf, vrm0 ? &vrm0->materialProperties : nullptr, parts_.textures);
            }
            defaultMaterial_ = MakeDefaultMaterial();
            meshUses_ = ListMeshUses(model_->gltf);
            stage_ = Stage::Meshes;
            break;
        case Stage::Meshes:
            if (nextMesh_ < meshUses_.size()) {
                outcome = BuildNextMesh();
            } else {
                stage_ = Stage::Nodes;
            }
            break;
        case Stage::Nodes:
            outcome = BuildNodes();
            stage_ = Stage::Renderers;
            break;
        case Stage::Renderers:
            outcome = AttachRenderers(parts_, model_->gltf, meshes_, defaultMaterial_);
            meshes_.clear();
            stage_ = vrm_ ? Stage::Meta : Stage::Activate;
            break;
        case Stage::Meta:
        case Stage::Humanoid:
        case Stage::BlendShapes:
        case Stage::LookAt:
        case Stage::Constraints:
        case Stage::SpringBones:
            std::visit([this](const auto& vrm) { RunVrmStage(stage_, vrm); }, *vrm_);
            stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
            break;
        case Stage::Activate:
            Succeed();
            break;
        case Stage::Done:
            break;
    }
    return outcome;
}

void AvatarImporter::StartDecoding() {
    if (immediate_) {
        decoded_ = DecodeUsedImages(jobs_, *model_);
        return;
    }
    // Spread over frames the decoding is a job of its own, which owns what it decodes until taken.
    decoding_ = jobs_.Submit([&jobs = jobs_, model = model_] { return DecodeUsedImages(jobs, *model); });
}

LoadResult<void> AvatarImporter::TakeDecodedImages() {
    DecodedImageList& decoded = *decoded_;
    WarningTally warnings;
    images_.assign(decoded.size(), std::nullopt);
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (!decoded[i]) continue;
        LoadResult<DecodedImage>& result = *decoded[i];
        if (result.has_value()) {
            images_[i] = std::move(result).value();
            continue;
        }
        const std::string image = NamedImage(model_->gltf.images[i], i);
        if (result.error().code == LoadErrorCode::OverLimit) {
            return LoadError{LoadErrorCode::OverLimit, image + ": " + result.error().message};
        }
        const std::string source = model_->sourcePath.empty() ? "model" : model_->sourcePath;
        warnings.Add("image left out",
                     source + ": " + image + " is left out: " + WhyLeftOut(*model_, i, result.error()));
    }
    decoded_ = DecodedImageList();
    return {};
}

LoadResult<void> AvatarImporter::BuildNextMesh() {
    const MeshUse use = meshUses_[nextMesh_++];
    KELVARO_TRY(meshes_[use], BuildMesh(*model_, use.first, use.second, meshBudget_, indexLists_));
    return {};
}

LoadResult<void> AvatarImporter::BuildNodes() {
    GameObject& root = scene_.CreateObject(RootName(*model_));
    // Hidden while it is built: nothing on it wakes before the import has finished.
    root.SetActive(false);
    parts_.root = root;
    KELVARO_TRY(parts_.nodes, BuildNodeTree(scene_, root, model_->gltf, model_->limits));
    if (vrm_ && std::holds_alternative<Vrm1Data>(*vrm_)) TurnToFaceMinusZ(root);
    return {};
}

void AvatarImporter::RunVrmStage(Stage stage, const Vrm0Data& vrm) {
    switch (stage) {
        case Stage::Meta:
            AttachMeta(parts_, vrm.meta);
            break;
        case Stage::Humanoid:
            humanBones_ = ReadHumanBones(parts_, vrm.humanoid);
            AttachAnimator(parts_, humanBones_);
            break;
        case Stage::BlendShapes:
            blendShapes_ = AttachBlendShapeProxy(parts_, model_->gltf, vrm.blendShapeMaster);
            break;
        case Stage::LookAt:
            AttachLookAt(parts_, vrm.firstPerson, humanBones_, blendShapes_.Get());
            break;
        case Stage::SpringBones: {
            SpringBoneRig rig = BuildSpringBoneRig(parts_, vrm.secondaryAnimation);
            if (!rig.empty()) parts_.root->AddComponent<VrmSpringBone>(std::move(rig));
            break;
        }
        default:
            break;
    }
}

void AvatarImporter::RunVrmStage(Stage stage, const Vrm1Data& vrm) {
    switch (stage) {
        case Stage::Meta:
            AttachMeta(parts_, vrm.meta, ThumbnailTexture(model_->gltf, parts_, vrm.meta.thumbnailImage));
            break;
        case Stage::Humanoid:
            humanBones_ = ReadHumanBones(parts_, vrm.humanBones);
            AttachAnimator(parts_, humanBones_);
            break;
        case Stage::BlendShapes:
            blendShapes_ = AttachBlendShapeProxy(parts_, vrm.expressions);
            break;
        case Stage::LookAt:
            AttachLookAt(parts_, vrm.lookAt, humanBones_, blendShapes_.Get());
            break;
        case Stage::Constraints:
            AttachNodeConstraints(parts_, vrm.constraints);
            break;
        case Stage::SpringBones: {
            SpringBoneRig rig = BuildSpringBoneRig(parts_, vrm.springBone);
            if (!rig.empty()) parts_.root->AddComponent<VrmSpringBone>(std::move(rig));
            break;
        }
        default:
            break;
    }
}

void AvatarImporter::Fail(LoadError error) {
    if (parts_.root) scene_.Destroy(*parts_.root);
    // Clearing the parts also empties root, which keeps the destructor from destroying it again.
    parts_ = AvatarParts{};
    result_ = std::move(error);
    stage_ = Stage::Done;
}

void AvatarImporter::Succeed() {
    parts_.root->SetActive(true);
    std::vector<Ref<render::Renderer>> renderers;
    // nodeRenderers has an entry per node, so the empty ones are dropped here.
    for (const Ref<render::Renderer>& renderer : parts_.nodeRenderers) {
        if (renderer) renderers.push_back(renderer);
    }
    result_ = LoadedAvatar(parts_.root, std::move(renderers));
    stage_ = Stage::Done;
}

}  // namespace kelvaro::vrm
