// The one GL program that draws the interface, with its vertex and index buffers.
//
// Draw uploads a frame's vertices and issues one indexed draw call per batch over the bound
// framebuffer, with premultiplied-alpha blending ("over"), the batch's scissor rectangle, the batch's
// image on texture unit 0 and its glyph atlas page on unit 1. The shaders are written in the common
// subset of GLSL 3.30 and GLSL ES 3.00.
//
// GL state it leaves behind: blending, scissor, depth and culling tests off; no program, vertex array
// or buffer bound. It needs the context it was made in to be current whenever it is used or destroyed.
#pragma once

#include <glm/glm.hpp>
#include <span>

#include "platform/render/gl_handle.h"
#include "platform/render/render_result.h"
#include "platform/render/shader_program.h"
#include "platform/ui/draw/quad_batcher.h"
#include "platform/ui/draw/ui_vertex.h"

namespace kelvaro::ui {

class UiProgram {
public:
    static render::RenderResult<UiProgram> Create();

    // glyphPages[i] is the texture of atlas page i.
    void Draw(std::span<const UiVertex> vertices, std::span<const UiBatch> batches,
              glm::ivec2 framebufferSize, std::span<const GLuint> glyphPages);

private:
    explicit UiProgram(render::ShaderProgram program);
    // Makes the index buffer hold at least this many quads.
    void ReserveQuads(std::size_t quads);

    render::ShaderProgram program_;
    GLint framebufferSizeUniform_ = -1;
    render::GlVertexArray vertexArray_;
    render::GlBuffer vertexBuffer_;
    render::GlBuffer indexBuffer_;
    std::size_t indexedQuads_ = 0;
};

}  // namespace kelvaro::ui
