#include "platform/render/shadow_reach.h"

#include <cmath>
#include <string>

#include "platform/render/shader_sources.h"

namespace kelvaro::render {
namespace {

// Texels a tap reaches past its point: the compared reading filters between neighbouring texels.
constexpr float kTapTexels = 2.0f;

RenderResult<ShaderProgram> BuildReachPass(const char* name, GlslDialect dialect, bool spread) {
    ShaderSources sources;
    sources.vertex = {shaders::kFullscreenVert};
    sources.fragment = {shaders::kCommonGlsl, shaders::kShadowReachFrag};
    sources.defines = {"SHADOW_TILE " + std::to_string(kShadowTileTexels)};
    if (spread) sources.defines.emplace_back("SPREAD");
    KELVARO_TRY(ShaderProgram program, ShaderProgram::Build(name, dialect, sources));
    program.SetSamplerUnit("uSource", 0);
    return program;
}

// Limits drawing to the tiles `first` to `last` (inclusive).
void ScissorTiles(glm::ivec2 first, glm::ivec2 last) {
    glScissor(first.x, first.y, last.x - first.x + 1, last.y - first.y + 1);
}

}  // namespace

RenderResult<ShadowReach> ShadowReach::Build(GlslDialect dialect) {
    ShadowReach reach;
    KELVARO_TRY(reach.gather_, BuildReachPass("shadow reach", dialect, false));
    KELVARO_TRY(reach.spread_, BuildReachPass("shadow reach spread", dialect, true));
    reach.spreadTiles_ = reach.spread_.Uniform("uSpread");
    reach.spreadStep_ = reach.spread_.Uniform("uStep");
    reach.emptyVertexArray_ = NewGlVertexArray();
    return reach;
}

RenderStatus ShadowReach::Update(GLuint depthMap, int size, float searchRadius,
                                 const ShadowMapRegion& drawn) {
    const int tiles = (size + kShadowTileTexels - 1) / kShadowTileTexels;
    const bool resized = !reach_.Matches(tiles, tiles, GL_RGBA8, false);
    for (RenderTarget* target : {&tiles_, &across_, &reach_}) {
        KELVARO_TRY_VOID(target->Allocate(tiles, tiles, GL_RGBA8, false));
    }
    // The tiles the drawn texels touch; their depths spread `spread` tiles each way.
    glm::ivec2 first(drawn.x / kShadowTileTexels, drawn.y / kShadowTileTexels);
    glm::ivec2 last((drawn.x + drawn.width - 1) / kShadowTileTexels,
                    (drawn.y + drawn.height - 1) / kShadowTileTexels);
    if (resized || drawn.width <= 0 || drawn.height <= 0) {
        first = glm::ivec2(0);
        last = glm::ivec2(tiles - 1);
    }
    // A point anywhere in its tile reaches this far; the tiles it may touch lie within `spread` of its own.
    const float reachTexels = searchRadius * float(size) + kTapTexels;
    const int spread = int(std::ceil(reachTexels / float(kShadowTileTexels)));
    const glm::ivec2 lastTile(tiles - 1);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(emptyVertexArray_.id());
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);

    tiles_.Bind();
    ScissorTiles(first, last);
    gather_.Use();
    glBindTexture(GL_TEXTURE_2D, depthMap);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    spread_.Use();
    glUniform1i(spreadTiles_, spread);
    const glm::ivec2 acrossFirst = glm::max(first - glm::ivec2(spread, 0), glm::ivec2(0));
    const glm::ivec2 acrossLast = glm::min(last + glm::ivec2(spread, 0), lastTile);
    Spread(tiles_, across_, 1, 0, acrossFirst, acrossLast);
    Spread(across_, reach_, 0, 1, glm::max(first - spread, glm::ivec2(0)), glm::min(last + spread, lastTile));
    glDisable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    return {};
}

void ShadowReach::Spread(const RenderTarget& from, RenderTarget& to, int stepX, int stepY, glm::ivec2 first,
                         glm::ivec2 last) const {
    to.Bind();
    ScissorTiles(first, last);
    glUniform2i(spreadStep_, stepX, stepY);
    glBindTexture(GL_TEXTURE_2D, from.color());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kelvaro::render
