#include "platform/render/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/texture_upload_unit.h"

namespace kelvaro::render {
namespace {

// How far below the casters receivers still get their shadow, in metres.
constexpr float kReceiverReach = 50.0f;

}  // namespace

// Needs a non-zero direction, since it is normalized. For a 2 by 2 by 2 box at the origin lit
// straight down, radius is about 1.73 and the eye sits 2.73 up; half comes to 1.1, worldSize to
// 2.2, and depth runs from about 1.63 to 53.73.
ShadowProjection FitShadowProjection(const glm::vec3& lightDirection, const Bounds& casters) {
    const glm::vec3 direction = glm::normalize(lightDirection);
    const glm::vec3 center = casters.center();
    const float radius = std::max(glm::length(casters.size()) * 0.5f, 0.01f);
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // uses the z axis instead.
    const glm::vec3 up =
        std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    // The eye stands one unit outside the sphere around the box, which keeps every corner in front
    // of it.
    const glm::mat4 view = glm::lookAt(center - direction * (radius + 1.0f), center, up);

    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the index picks min or max on one axis: corner 5 is max x, min y, max z.
        const glm::vec3 p((corner & 1) ? casters.max.x : casters.min.x,
                          (corner & 2) ? casters.max.y : casters.min.y,
                          (corner & 4) ? casters.max.z : casters.min.z);
        const glm::vec3 v = glm::vec3(view * glm::vec4(p, 1.0f));
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // A square map keeps the soft edge as wide across as along; a small margin keeps edges off the border.
    const glm::vec2 middle = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
    const float half = std::max(high.x - low.x, high.y - low.y) * 0.5f * 1.05f + 0.05f;
    // View space looks down negative z, so high.z belongs to the nearest corner and low.z to the
    // farthest; negating them gives distances.
    const float nearDepth = std::max(-high.z - 0.1f, 0.01f);
    const float farDepth = -low.z + kReceiverReach;
    const glm::mat4 projection =
        glm::ortho(middle.x - half, middle.x + half, middle.y - half, middle.y + half, nearDepth, farDepth);

    ShadowProjection fitted;
    fitted.viewProjection = projection * view;
    // The scale applies first, then the shift, taking clip values -1, 0 and 1 to 0, 0.5 and 1.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    fitted.textureMatrix = toTexture * fitted.viewProjection;
    fitted.worldSize = 2.0f * half;
    fitted.depthRange = farDepth - nearDepth;
    return fitted;
}

RenderStatus ShadowMap::Allocate(int size) {
    if (size == size_ && depth_) return {};
    depth_ = NewGlTexture();
    BindTextureForUpload(GL_TEXTURE_2D, depth_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    compared_ = NewGlSampler();
    glSamplerParameteri(compared_.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(compared_.id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(compared_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(compared_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(compared_.id(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(compared_.id(), GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    // Depth textures are not filterable on OpenGL ES 3.0 when read as plain values.
    plain_ = NewGlSampler();
    glSamplerParameteri(plain_.id(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(plain_.id(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(plain_.id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(plain_.id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    framebuffer_ = NewGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        depth_.Reset();
        framebuffer_.Reset();
        size_ = 0;
        return RenderError{RenderErrorCode::FramebufferIncomplete,
                           "the shadow map's framebuffer is incomplete"};
    }
    size_ = size;
    return {};
}

void ShadowMap::BindForReading(int comparedUnit, int depthUnit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + comparedUnit));
    glBindTexture(GL_TEXTURE_2D, depth_.id());
    // A sampler object overrides the texture's own parameters on its unit, so the two units must
    // differ for both readings to work at once.
    glBindSampler(GLuint(comparedUnit), compared_.id());
    glActiveTexture(GLenum(GL_TEXTURE0 + depthUnit));
    glBindTexture(GL_TEXTURE_2D, depth_.id());
    glBindSampler(GLuint(depthUnit), plain_.id());
}

// A sampler left bound would go on overriding the settings of whatever texture uses that unit
// next. The depth texture itself stays bound.
void ShadowMap::Unbind(int comparedUnit, int depthUnit) const {
    glBindSampler(GLuint(comparedUnit), 0);
    glBindSampler(GLuint(depthUnit), 0);
}

void ShadowMap::BeginCasterPass(const ShadowMapRegion& region) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, size_, size_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x, region.y, region.width, region.height);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::EndCasterPass() const {
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace kelvaro::render
