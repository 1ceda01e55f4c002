#include "platform/render/stage_fingerprint.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/fingerprint.h"
#include "platform/render/light.h"
#include "platform/render/post_process.h"
#include "platform/render/render_registry.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace kelvaro::render {
namespace {

void AddMatrix(Fingerprint& f, const glm::mat4& m) {
    f.AddFloats(glm::value_ptr(m), 16);
}
void AddVector(Fingerprint& f, const glm::vec4& v) {
    f.AddFloats(glm::value_ptr(v), 4);
}
void AddColor(Fingerprint& f, const Color& c) {
    AddVector(f, c.ToVec4());
}

void AddTexture(Fingerprint& f, const TexturePtr& texture) {
    f.Add(texture.get());
    if (texture) f.Add(texture->revision);
}

void AddMaterial(Fingerprint& f, const Material* material) {
    f.Add(material);
    if (material == nullptr) return;
    f.AddText(material->shaderName);
    f.Add(material->renderQueue);
    for (const auto& [name, value] : material->floats) {
        f.AddText(name);
        f.Add(value);
    }
    for (const auto& [name, value] : material->colors) {
        f.AddText(name);
        AddVector(f, value);
    }
    for (const auto& [name, texture] : material->textures) {
        f.AddText(name);
        AddTexture(f, texture);
    }
    for (const auto& [name, transform] : material->uvTransforms) {
        f.AddText(name);
        f.AddFloats(glm::value_ptr(transform.offset), 2);
        f.Add(transform.rotation);
        f.AddFloats(glm::value_ptr(transform.scale), 2);
        f.Add(transform.uvSet);
    }
}

void AddProfile(Fingerprint& f, const PostProcessProfile& profile) {
    const BloomSettings& bloom = profile.bloom;
    f.Add(bloom.active);
    f.Add(bloom.threshold);
    f.Add(bloom.softKnee);
    f.Add(bloom.intensity);
    const ColorGradingSettings& grading = profile.colorGrading;
    f.Add(grading.active);
    f.Add(grading.mode);
    AddTexture(f, grading.externalLut);
    AddTexture(f, grading.lowDefinitionRangeLut);
    f.Add(grading.lowDefinitionRangeContribution);
    const VignetteSettings& vignette = profile.vignette;
    f.Add(vignette.active);
    f.Add(vignette.intensity);
    f.Add(vignette.smoothness);
    AddColor(f, vignette.color);
    const DepthOfFieldSettings& depth = profile.depthOfField;
    f.Add(depth.active);
    f.Add(depth.focusDistance);
    f.Add(depth.aperture);
    f.Add(depth.focalLength);
}

void AddCamera(Fingerprint& f, const Camera& camera) {
    AddMatrix(f, camera.transform().localToWorldMatrix());
    f.Add(camera.fieldOfView);
    f.Add(camera.nearClipPlane);
    f.Add(camera.farClipPlane);
    AddColor(f, camera.clearColor);
    const auto* layer = camera.gameObject().GetComponent<PostProcessLayer>();
    const bool layerOn = layer != nullptr && layer->isActiveAndEnabled();
    const PostProcessVolume* volume = layerOn ? layer->volume.Get() : nullptr;
    const bool effectsOn = volume != nullptr && volume->isActiveAndEnabled();
    f.Add(effectsOn);
    if (effectsOn) AddProfile(f, volume->profile);
}

void AddSettings(Fingerprint& f, const RendererSettings& settings) {
    f.Add(settings.msaaSamples);
    f.Add(settings.edgeFilter);
    f.Add(settings.shadowMapSize);
    f.Add(settings.shadowFilter);
    AddColor(f, settings.ambientSky);
    AddColor(f, settings.ambientGround);
    f.Add(settings.deformation);
}

}  // namespace

void AddRenderer(Fingerprint& f, const Renderer& renderer) {
    f.Add(&renderer);
    f.Add(renderer.mesh.get());
    if (renderer.mesh) f.Add(renderer.mesh->revision);
    f.Add(renderer.shadowCastingMode);
    f.Add(renderer.receiveShadows);
    AddMatrix(f, renderer.transform().localToWorldMatrix());
    for (const MaterialPtr& material : renderer.materials) AddMaterial(f, material.get());
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (skinned == nullptr) return;
    for (const Ref<GameObject>& bone : skinned->bones) {
        if (const GameObject* object = bone.Get()) AddMatrix(f, object->transform().localToWorldMatrix());
    }
    f.AddFloats(skinned->blendShapeWeights().data(), skinned->blendShapeWeights().size());
}

void AddLight(Fingerprint& f, const Light* light) {
    f.Add(light);
    if (light == nullptr) return;
    AddMatrix(f, light->transform().localToWorldMatrix());
    AddColor(f, light->color);
    f.Add(light->intensity);
    f.Add(light->shadows);
    f.Add(light->shadowStrength);
    f.Add(light->shadowSoftness);
}

std::uint64_t StageFingerprint(const Scene& scene, const Camera& camera, const RendererSettings& settings,
                               glm::ivec2 pictureSize) {
    Fingerprint f;
    f.Add(pictureSize.x);
    f.Add(pictureSize.y);
    AddSettings(f, settings);
    AddCamera(f, camera);
    if (const RenderRegistry* registry = RenderRegistry::Find(scene)) {
        AddLight(f, registry->FirstLight());
        for (const Renderer* renderer : registry->renderers().InSceneOrder()) AddRenderer(f, *renderer);
    }
    return f.value();
}

}  // namespace kelvaro::render
