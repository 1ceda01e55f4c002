#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/game_object.h"
#include "platform/render/material_binding.h"
#include "platform/render/material_parameters.h"
#include "platform/render/render_registry.h"
#include "platform/render/stage_fingerprint.h"

namespace kelvaro::render {
namespace {

// Metres the shadow map's fit reaches past its casters, so that they may move that far before it is fitted
// (and drawn) again.
constexpr float kShadowFitMargin = 0.1f;

// Whether the fitted box still suits the casters: they lie inside it and it is not much larger.
bool FitHolds(const Bounds& fit, const Bounds& casters) {
    if (fit.empty) return false;
    const glm::vec3 spare = fit.size() - casters.size();
    return glm::all(glm::lessThanEqual(fit.min, casters.min)) &&
           glm::all(glm::greaterThanEqual(fit.max, casters.max)) &&
           glm::all(glm::lessThanEqual(spare, glm::vec3(4.0f * kShadowFitMargin)));
}

// Metres between caster and receiver beyond which a shadow's edge grows no softer.
constexpr float kWidestSoftEdgeGap = 2.5f;
// The narrowest outline drawn with one sample a pixel: one pixel wide covers a pixel centre in every row or
// column it crosses, so the line stays unbroken.
constexpr float kThinOutlinePixels = 1.0f;

// A shadow's soft edge, in shares of the shadow map's width.
struct SoftEdge {
    float softness = 0.0f;      // half-width per metre between caster and receiver
    float minRadius = 0.0f;     // where caster and receiver touch: 1.5 texels
    float searchRadius = 0.0f;  // the widest
};

SoftEdge SoftEdgeOf(const Light* light, const ShadowProjection& shadow, int mapSize) {
    SoftEdge edge;
    edge.softness = (light != nullptr ? std::max(light->shadowSoftness, 0.0f) : 0.0f) / shadow.worldSize;
    edge.minRadius = 1.5f / float(mapSize);
    edge.searchRadius = edge.minRadius + edge.softness * kWidestSoftEdgeGap;
    return edge;
}

// Colours are stored in sRGB while lighting is computed in linear light; alpha is dropped.
glm::vec3 LinearRgb(const Color& color) {
    return glm::vec3(SrgbToLinear(color.ToVec4()));
}

// A negative determinant means the transform reverses the winding of triangles, which culling must
// allow for. Scale (-1, 1, 1) is mirrored; (-1, -1, 1) is a half turn and is not.
bool Mirrored(const Renderer& renderer) {
    return glm::determinant(glm::mat3(renderer.transform().localToWorldMatrix())) < 0.0f;
}

// A renderer may have fewer materials than its mesh has sub-meshes. The surplus ones get null,
// which the callers skip.
const Material* MaterialOf(const Renderer& renderer, size_t subMesh) {
    return subMesh < renderer.materials.size() ? renderer.materials[subMesh].get() : nullptr;
}

// A shadow floor only receives: it neither casts nor widens the shadow map around the casters.
bool CastsShadow(const PreparedRenderer& p) {
    if (p.renderer->shadowCastingMode == ShadowCastingMode::Off) return false;
    // One casting sub-mesh is enough for a yes, so the shadow pass has to test the materials again
    // for each sub-mesh.
    for (size_t s = 0; s < p.gpu->subMeshes.size(); ++s) {
        const Material* material = MaterialOf(*p.renderer, s);
        if (material != nullptr && FamilyOf(*material) != ShaderFamily::ShadowFloor) return true;
    }
    return false;
}

// No transposing, because glm stores matrices by column as GL expects. The upload goes to the
// program in use, so Use() must come first.
void SetMatrix(GLint location, const glm::mat4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void SetVector(GLint location, const glm::vec3& v) {
    glUniform3fv(location, 1, glm::value_ptr(v));
}

// The pointer argument is a byte offset into the bound index buffer, so the mesh must be bound
// through PreparedRenderer::Bind beforehand.
void DrawSubMesh(const GpuMesh& gpu, size_t subMesh) {
    const GpuSubMesh& range = gpu.subMeshes[subMesh];
    glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.byteOffset));
}

}  // namespace

SceneRenderer::SceneRenderer(const RendererSettings& settings, const GpuLimits& limits)
    : settings_(settings), resources_(limits) {}

RenderResult<std::unique_ptr<SceneRenderer>> SceneRenderer::Create(const RendererSettings& settings) {
    const GpuLimits limits = GpuLimits::Query();
    std::unique_ptr<SceneRenderer> renderer(new SceneRenderer(settings, limits));
    KELVARO_TRY(renderer->programs_, SurfacePrograms::Build(limits.dialect, settings.shadowFilter));
    KELVARO_TRY(renderer->postEffects_, PostEffectStack::Build(limits.dialect));
    KELVARO_TRY(renderer->shadowReach_, ShadowReach::Build(limits.dialect));
    // A shadow map always exists, so every shadow sampler has a depth texture behind it.
    KELVARO_TRY_VOID(renderer->shadowMap_.Allocate(std::max(settings.shadowMapSize, 16)));
    // Streams a mesh lacks read these: UV 0, white vertex colour, no tangent, second UV 0, joints 0 (an
    // integer value for the integer input: WebGL refuses to draw with a float one there).
    glVertexAttrib2f(kUvSlot, 0.0f, 0.0f);
    glVertexAttrib4f(kColorSlot, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib4f(kTangentSlot, 0.0f, 0.0f, 0.0f, 1.0f);
    glVertexAttrib2f(kUv1Slot, 0.0f, 0.0f);
    glVertexAttribI4ui(kJointsSlot, 0, 0, 0, 0);
    return renderer;
}

RenderStatus SceneRenderer::Render(const Scene& scene, const Camera& camera, int width, int height) {
    const GpuLimits& limits = resources_.limits();
    if (width < 1 || height < 1 || width > limits.maxTextureSize || height > limits.maxTextureSize) {
        return RenderError{RenderErrorCode::BadSize, "a frame of " + std::to_string(width) + " x " +
                                                         std::to_string(height) +
                                                         " pixels cannot be drawn here"};
    }
    const GLenum workFormat = limits.halfFloatColorBuffers ? GL_RGBA16F : GL_RGBA8;
    const int samples = std::clamp(settings_.msaaSamples, 1, std::max(limits.maxSamples, 1));
    KELVARO_TRY_VOID(sceneTarget_.Allocate(width, height, samples, workFormat));
    // With depth: the edge filter marks pixels in it.
    KELVARO_TRY_VOID(output_.Allocate(width, height, GL_RGBA8, true));
    KELVARO_TRY_VOID(shadowMap_.Allocate(std::max(settings_.shadowMapSize, 16)));
    if (programs_.shadowFilter != settings_.shadowFilter) {
        KELVARO_TRY(programs_, SurfacePrograms::Build(limits.dialect, settings_.shadowFilter));
    }

    const RenderRegistry* registry = RenderRegistry::Find(scene);
    PrepareRenderers(registry);
    KELVARO_TRY(const FrameLighting lighting,
                DrawShadowMap(registry != nullptr ? registry->FirstLight() : nullptr));
    const bool thinOutlines = samples == 1;
    SetFrameUniforms(camera, lighting, width, height, thinOutlines);

    sceneTarget_.Bind();
    const Color& clear = camera.clearColor;
    const glm::vec3 background = LinearRgb(clear);
    const float alpha = std::clamp(clear.a, 0.0f, 1.0f);
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawSurfaces(camera, lighting, thinOutlines);
    shadowMap_.Unbind(kShadowMapUnit, kShadowDepthUnit);
    glBindVertexArray(0);
    sceneTarget_.Resolve();

    const DepthRange depthRange{camera.nearClipPlane, camera.farClipPlane};
    auto status = postEffects_->Run(FindProfile(camera), sceneTarget_.resolved(), depthRange, workFormat,
                                    settings_.edgeFilter, resources_, output_);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    resources_.ReleaseUnused();
    return status;
}

void SceneRenderer::PrepareRenderers(const RenderRegistry* registry) {
    deformStage_.BeginFrame();
    preparedCount_ = 0;
    if (registry == nullptr) return;
    for (const Renderer* renderer : registry->renderers().InSceneOrder()) {
        if (!renderer->mesh) continue;
        // The entries are kept between frames, so their buffers are reused.
        if (preparedCount_ == prepared_.size()) prepared_.emplace_back();
        PreparedRenderer& entry = prepared_[preparedCount_];
        if (deformStage_.Prepare(*renderer, resources_, settings_, entry)) ++preparedCount_;
    }
}

// Null if the layer or its volume is missing or inactive. The pointer leads into the volume itself
// and is used within the same frame.
const PostProcessProfile* SceneRenderer::FindProfile(const Camera& camera) {
    const auto* layer = camera.gameObject().GetComponent<PostProcessLayer>();
    if (layer == nullptr || !layer->isActiveAndEnabled()) return nullptr;
    const PostProcessVolume* volume = layer->volume.Get();
    if (volume == nullptr || !volume->isActiveAndEnabled()) return nullptr;
    return &volume->profile;
}

RenderResult<SceneRenderer::FrameLighting> SceneRenderer::DrawShadowMap(const Light* light) {
    FrameLighting lighting;
    lighting.light = light;
    if (light == nullptr || !light->shadows || light->shadowStrength <= 0.0f) return lighting;
    Bounds casters;
    casterRecords_.clear();
    for (const PreparedRenderer& p : prepared()) {
        if (!CastsShadow(p)) continue;
        casters.Encapsulate(p.worldBounds);
        Fingerprint placed;
        AddRenderer(placed, *p.renderer);
        casterRecords_.push_back({p.renderer, placed.value(), p.worldBounds});
    }
    if (casters.empty) return lighting;
    lighting.shadows = true;
    Fingerprint setUp;
    setUp.Add(shadowMap_.size());
    setUp.Add(settings_.shadowFilter);  // only the fast filter reads the map's reach
    AddLight(setUp, light);
    // The map keeps its fit while the casters stay inside it and fill most of it, so that a caster moving a
    // little redraws only its own part of the map.
    const bool refit = shadowMapSetUp_ != setUp.value() || !FitHolds(shadowFit_, casters);
    if (refit) {
        shadowFit_ = casters;
        shadowFit_.Grow(kShadowFitMargin);
    }
    lighting.shadow = FitShadowProjection(light->direction(), shadowFit_);
    const std::optional<ShadowMapRegion> region =
        refit || casterRecords_.size() != mapCasters_.size() ? WholeMap() : ChangedRegion(lighting.shadow);
    shadowMapSetUp_ = setUp.value();
    std::swap(mapCasters_, casterRecords_);
    // The map still holds these casters as this light sees them (the camera alone moved, say).
    if (!region) return lighting;

    shadowMap_.BeginCasterPass(*region);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Slope-scaled offset keeps lit surfaces from shadowing themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // Opaque surfaces first, with the program that reads no texture; then those with see-through texels.
    for (const SurfaceProgram* caster : {&programs_.opaqueShadowCaster, &programs_.shadowCaster}) {
        const bool opaque = caster == &programs_.opaqueShadowCaster;
        caster->program.Use();
        SetMatrix(caster->uniforms.viewProjection, lighting.shadow.viewProjection);
        for (const PreparedRenderer& p : prepared()) {
            if (!CastsShadow(p) || !MapRegionOf(p.worldBounds, lighting.shadow).Overlaps(*region)) continue;
            p.Bind(caster->uniforms);
            for (size_t s = 0; s < p.gpu->subMeshes.size(); ++s) {
                const Material* material = MaterialOf(*p.renderer, s);
                if (material == nullptr || FamilyOf(*material) == ShaderFamily::ShadowFloor) continue;
                if ((BlendModeOf(*material) == BlendMode::Opaque) != opaque) continue;
                BindShadowCaster(caster->uniforms, *material, resources_);
                // Double-sided surfaces must block light from both sides; others cull as they are drawn.
                const CullMode cull = static_cast<int>(material->GetFloat("_CullMode", 2.0f)) == 0
                                          ? CullMode::Off
                                          : CullMode::Back;
                ApplyBlendAndCull(BlendMode::Opaque, cull, Mirrored(*p.renderer));
                DrawSubMesh(*p.gpu, s);
            }
        }
    }
    shadowMap_.EndCasterPass();
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (settings_.shadowFilter == ShadowFilter::Fast) {
        const SoftEdge edge = SoftEdgeOf(light, lighting.shadow, shadowMap_.size());
        KELVARO_TRY_VOID(
            shadowReach_.Update(shadowMap_.depthTexture(), shadowMap_.size(), edge.searchRadius, *region));
    }
    return lighting;
}

ShadowMapRegion SceneRenderer::WholeMap() const {
    return {0, 0, shadowMap_.size(), shadowMap_.size()};
}

ShadowMapRegion SceneRenderer::MapRegionOf(const Bounds& box, const ShadowProjection& shadow) const {
    glm::vec2 low(1.0f);
    glm::vec2 high(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
        const glm::vec2 t = glm::vec2(shadow.textureMatrix * glm::vec4(p, 1.0f));
        low = glm::min(low, t);
        high = glm::max(high, t);
    }
    // A texel of margin each way: rasterising takes texels whose centres the box's edge passes near.
    const float size = float(shadowMap_.size());
    const int x0 = std::clamp(int(std::floor(low.x * size)) - 1, 0, shadowMap_.size());
    const int y0 = std::clamp(int(std::floor(low.y * size)) - 1, 0, shadowMap_.size());
    const int x1 = std::clamp(int(std::ceil(high.x * size)) + 1, 0, shadowMap_.size());
    const int y1 = std::clamp(int(std::ceil(high.y * size)) + 1, 0, shadowMap_.size());
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

std::optional<ShadowMapRegion> SceneRenderer::ChangedRegion(const ShadowProjection& shadow) const {
    Bounds changed;
    for (size_t i = 0; i < mapCasters_.size(); ++i) {
        const CasterRecord& before = mapCasters_[i];
        const CasterRecord& now = casterRecords_[i];
        if (now.renderer == before.renderer && now.placement == before.placement) continue;
        changed.Encapsulate(now.bounds);
        changed.Encapsulate(before.bounds);
    }
    if (changed.empty) return std::nullopt;
    return MapRegionOf(changed, shadow);
}

void SceneRenderer::SetFrameUniforms(const Camera& camera, const FrameLighting& lighting, int width,
                                     int height, bool thinOutlines) const {
    const float aspect = float(width) / float(height);
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix(aspect);
    const glm::mat4 viewProjection = projection * view;
    const Light* light = lighting.light;
    const glm::vec3 towardsLight =
        light != nullptr ? -glm::normalize(light->direction()) : glm::vec3(0, 1, 0);
    const glm::vec3 lightColor =
        light != nullptr ? LinearRgb(light->color) * light->intensity : glm::vec3(0.0f);
    const float mapTexel = lighting.shadow.worldSize / float(shadowMap_.size());
    // Soft edges in map units: from 1.5 texels where caster and receiver touch, widening with their distance.
    const SoftEdge edge = SoftEdgeOf(light, lighting.shadow, shadowMap_.size());
    const glm::vec3 ambientSky = LinearRgb(settings_.ambientSky);
    const glm::vec3 ambientGround = LinearRgb(settings_.ambientGround);

    programs_.ForEach([&](const SurfaceProgram& surface) {
        const SurfaceUniforms& u = surface.uniforms;
        surface.program.Use();
        if (&surface != &programs_.shadowCaster && &surface != &programs_.opaqueShadowCaster) {
            SetMatrix(u.viewProjection, viewProjection);
        }
        SetMatrix(u.view, view);
        SetMatrix(u.projection, projection);
        glUniform1f(u.aspect, float(height) / float(width));
        SetVector(u.cameraPosition, camera.transform().position());
        SetVector(u.cameraUp, camera.transform().up());
        SetVector(u.lightDirection, towardsLight);
        SetVector(u.lightColor, lightColor);
        SetVector(u.ambientSky, ambientSky);
        SetVector(u.ambientGround, ambientGround);
        SetMatrix(u.shadowMatrix, lighting.shadow.textureMatrix);
        glUniform1f(u.shadowDepthRange, lighting.shadow.depthRange);
        glUniform1f(u.shadowSoftness, edge.softness);
        glUniform1f(u.shadowSearchRadius, edge.searchRadius);
        glUniform1f(u.shadowMinRadius, edge.minRadius);
        glUniform1f(u.shadowNormalOffset, 1.5f * mapTexel);
        glUniform2f(u.viewportSize, float(width), float(height));
        glUniform1f(u.outlineMinimumPixels, thinOutlines ? kThinOutlinePixels : 0.0f);
    });
    shadowMap_.BindForReading(kShadowMapUnit, kShadowDepthUnit);
    glActiveTexture(GL_TEXTURE0 + kShadowReachUnit);
    glBindTexture(GL_TEXTURE_2D, shadowReach_.texture());
}

void SceneRenderer::DrawSurfaces(const Camera& camera, const FrameLighting& lighting, bool thinOutlines) {
    drawItems_.clear();
    const glm::vec3 eye = camera.transform().position();
    for (size_t i = 0; i < preparedCount_; ++i) {
        const PreparedRenderer& p = prepared_[i];
        if (p.renderer->shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        const float distance = glm::distance(eye, p.worldBounds.center());
        for (size_t s = 0; s < p.gpu->subMeshes.size(); ++s) {
            const Material* material = MaterialOf(*p.renderer, s);
            if (material == nullptr) continue;
            drawItems_.push_back({i, s, material, RenderQueueOf(*material), distance, drawItems_.size()});
        }
    }
    SortDrawItems(drawItems_);
    // Faded outlines blend over what lies behind them, so the solid surfaces' ones wait until every solid
    // surface is drawn.
    const auto seeThrough = std::find_if(drawItems_.begin(), drawItems_.end(),
                                         [](const DrawItem& item) { return IsTransparentQueue(item.queue); });
    for (auto item = drawItems_.begin(); item != seeThrough; ++item) {
        DrawSurface(*item, lighting);
        if (!thinOutlines) DrawOutline(*item, lighting, false);
    }
    if (thinOutlines) {
        for (auto item = drawItems_.begin(); item != seeThrough; ++item) DrawOutline(*item, lighting, true);
    }
    for (auto item = seeThrough; item != drawItems_.end(); ++item) {
        DrawSurface(*item, lighting);
        DrawOutline(*item, lighting, thinOutlines);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::UseSurfaceProgram(const SurfaceProgram& surface, const PreparedRenderer& p,
                                      const FrameLighting& lighting) const {
    const float shadowStrength = lighting.shadows && p.renderer->receiveShadows
                                     ? std::clamp(lighting.light->shadowStrength, 0.0f, 1.0f)
                                     : 0.0f;
    surface.program.Use();
    glUniform1f(surface.uniforms.shadowStrength, shadowStrength);
    p.Bind(surface.uniforms);
}

void SceneRenderer::DrawSurface(const DrawItem& item, const FrameLighting& lighting) {
    const PreparedRenderer& p = prepared_[item.object];
    const Material& material = *item.material;
    const bool mirrored = Mirrored(*p.renderer);
    switch (FamilyOf(material)) {
        case ShaderFamily::MToon: {
            const MToonParameters parameters = MToonParameters::From(material);
            UseSurfaceProgram(programs_.mtoon, p, lighting);
            BindMToon(programs_.mtoon.uniforms, parameters, material, resources_);
            ApplyBlendAndCull(parameters.blendMode, parameters.cullMode, mirrored);
            DrawSubMesh(*p.gpu, item.subMesh);
            return;
        }
        case ShaderFamily::Standard:
        case ShaderFamily::Unlit: {
            const StandardParameters parameters = StandardParameters::From(material);
            const SurfaceProgram& surface =
                FamilyOf(material) == ShaderFamily::Unlit ? programs_.unlit : programs_.standard;
            UseSurfaceProgram(surface, p, lighting);
            BindStandard(surface.uniforms, parameters, material, resources_);
            ApplyBlendAndCull(parameters.blendMode, parameters.cullMode, mirrored);
            DrawSubMesh(*p.gpu, item.subMesh);
            return;
        }
        case ShaderFamily::ShadowFloor: {
            UseSurfaceProgram(programs_.shadowFloor, p, lighting);
            BindShadowFloor(programs_.shadowFloor.uniforms, ShadowFloorParameters::From(material));
            ApplyBlendAndCull(BlendMode::Transparent, CullMode::Off, mirrored);
            DrawSubMesh(*p.gpu, item.subMesh);
            return;
        }
    }
}

void SceneRenderer::DrawOutline(const DrawItem& item, const FrameLighting& lighting, bool thinOutlines) {
    const Material& material = *item.material;
    if (FamilyOf(material) != ShaderFamily::MToon) return;
    const MToonParameters parameters = MToonParameters::From(material);
    if (!parameters.DrawsOutline()) return;
    const PreparedRenderer& p = prepared_[item.object];
    UseSurfaceProgram(programs_.mtoonOutline, p, lighting);
    BindMToon(programs_.mtoonOutline.uniforms, parameters, material, resources_);
    BindMToonOutline(programs_.mtoonOutline.uniforms, parameters);
    ApplyBlendAndCull(parameters.blendMode, parameters.OutlineCullMode(), Mirrored(*p.renderer));
    if (thinOutlines) {
        // Faded, a solid outline still writes depth, so its own layers hide each other.
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    DrawSubMesh(*p.gpu, item.subMesh);
}

RenderStatus SceneRenderer::ReadPixels(const PixelRect& source, Texture& image, int destX, int destY) const {
    const bool sourceInside = source.x >= 0 && source.y >= 0 && source.width > 0 && source.height > 0 &&
                              source.x + source.width <= output_.width() &&
                              source.y + source.height <= output_.height();
    const bool destinationInside = image.IsValid() && destX >= 0 && destY >= 0 &&
                                   destX + source.width <= image.width &&
                                   destY + source.height <= image.height;
    if (!sourceInside || !destinationInside) {
        return RenderError{RenderErrorCode::BadSize,
                           "the rectangle to read lies outside the last frame or does not fit the image"};
    }
    std::vector<std::uint8_t> rows(size_t(source.width) * size_t(source.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, output_.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom; pictures count them from the top.
    glReadPixels(source.x, output_.height() - source.y - source.height, source.width, source.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const size_t rowBytes = size_t(source.width) * 4;
    for (int row = 0; row < source.height; ++row) {
        const std::uint8_t* from = &rows[size_t(source.height - 1 - row) * rowBytes];
        std::uint8_t* to = &image.rgba[(size_t(destY + row) * size_t(image.width) + size_t(destX)) * 4];
        std::memcpy(to, from, rowBytes);
    }
    return {};
}

RenderResult<Texture> SceneRenderer::ReadFrame() const {
    Texture image;
    image.name = "frame";
    image.width = output_.width();
    image.height = output_.height();
    image.mipmaps = false;
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    KELVARO_TRY_VOID(ReadPixels({0, 0, image.width, image.height}, image, 0, 0));
    return image;
}

void SceneRenderer::DrawOver(const std::function<void()>& draw) const {
    output_.Bind();
    draw();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::PresentTo(GLuint framebuffer, int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, output_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, output_.width(), output_.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kelvaro::render
