// The shadow map's reach: for each tile of the shadow map (kShadowTileTexels square), the nearest and the
// farthest depth within a receiver's caster search of it, found again each time the map is drawn. A receiver
// nearer to the light than all of them is lit and one farther than all is in full shadow, whatever its
// search and filter would find, so the fast shadow filter (shaders/lighting.glsl) skips them there: away
// from a shadow's edge a lookup costs one texel. The reference (full) filter does not use it.
//
// Three passes over small pictures: one takes each tile's depths from the map, two spread them over the
// tiles within the search radius (along rows, then along columns). Needs a current GL context; draws nothing
// else.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/gl_handle.h"
#include "platform/render/render_result.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"
#include "platform/render/shadow_map.h"

namespace kelvaro::render {

// Must match SHADOW_TILE where the shaders are built.
inline constexpr int kShadowTileTexels = 16;

class ShadowReach {
public:
    static RenderResult<ShadowReach> Build(GlslDialect dialect);

    // Finds the reach of the depth texture `depthMap` (size × size texels) for a search radius of
    // `searchRadius` (a share of the map's width) again around `drawn`, the texels drawn again (all of it
    // after the map's size changed). Leaves the framebuffer and the viewport changed.
    RenderStatus Update(GLuint depthMap, int size, float searchRadius, const ShadowMapRegion& drawn);
    // The reach as an RGBA8 texture of one texel a tile; 0 before the first update.
    GLuint texture() const { return reach_.color(); }

private:
    // Spreads `from` into `to` along (stepX, stepY) within the tiles `first` to `last`, with the spread
    // program in use.
    void Spread(const RenderTarget& from, RenderTarget& to, int stepX, int stepY, glm::ivec2 first,
                glm::ivec2 last) const;

    ShaderProgram gather_;
    ShaderProgram spread_;
    GLint spreadTiles_ = -1;
    GLint spreadStep_ = -1;
    GlVertexArray emptyVertexArray_;
    RenderTarget tiles_;
    RenderTarget across_;  // spread along rows
    RenderTarget reach_;   // and along columns
};

}  // namespace kelvaro::render
