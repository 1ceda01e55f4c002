// The directional light's shadow map: a square depth texture seen from the light, fitted around the
// shadow casters and reaching far past them, so floors and other receivers below them are covered.
//
// Receivers read it twice over (shaders/lighting.glsl): as plain depth, to find the casters near a point,
// and with hardware depth comparison, to filter its soft edge; two sampler objects give the two readings
// of the one texture.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/bounds.h"
#include "platform/render/gl_handle.h"
#include "platform/render/render_result.h"

namespace kelvaro::render {

struct ShadowProjection {
    glm::mat4 viewProjection{1.0f};  // world to the light's clip space
    glm::mat4 textureMatrix{1.0f};   // world to shadow-map texture space (0–1 in x, y and depth)
    float worldSize = 1.0f;          // width of the square the map covers, in metres
    float depthRange = 1.0f;         // metres from the near to the far plane
};

// A rectangle of the map's texels, from its first texel.
struct ShadowMapRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Overlaps(const ShadowMapRegion& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

// lightDirection: the way the light travels. casters: the box of everything that casts a shadow.
ShadowProjection FitShadowProjection(const glm::vec3& lightDirection, const Bounds& casters);

class ShadowMap {
public:
    // Makes the depth texture (again, when the size changes).
    RenderStatus Allocate(int size);
    // Binds the map as the render target and clears `region`; draws reach only it until EndCasterPass.
    void BeginCasterPass(const ShadowMapRegion& region) const;
    void EndCasterPass() const;
    // Puts the map on the two texture units receivers read it from; Unbind takes the samplers off again.
    void BindForReading(int comparedUnit, int depthUnit) const;
    void Unbind(int comparedUnit, int depthUnit) const;
    int size() const { return size_; }
    GLuint depthTexture() const { return depth_.id(); }

private:
    GlTexture depth_;
    GlFramebuffer framebuffer_;
    GlSampler compared_;
    GlSampler plain_;
    int size_ = 0;
};

}  // namespace kelvaro::render
