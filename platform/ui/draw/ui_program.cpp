#include "platform/ui/draw/ui_program.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/draw/ui_shaders.h"

namespace kelvaro::ui {
namespace {

constexpr GLint kImageUnit = 0;
constexpr GLint kGlyphUnit = 1;

// Needs the vertex array and the vertex buffer bound: glVertexAttribPointer stores the buffer
// currently on GL_ARRAY_BUFFER. The offset is passed as a pointer because that is how GL takes it.
void SetAttribute(GLuint location, GLint components, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

render::RenderResult<UiProgram> UiProgram::Create() {
    const render::ShaderSources sources{{kUiVertexShader}, {kUiFragmentShader}, {}};
    return render::ShaderProgram::Build("interface", render::CurrentGlslDialect(), sources)
        .transform([](render::ShaderProgram program) { return UiProgram(std::move(program)); });
}

UiProgram::UiProgram(render::ShaderProgram program)
    : program_(std::move(program)),
      vertexArray_(render::NewGlVertexArray()),
      vertexBuffer_(render::NewGlBuffer()),
      indexBuffer_(render::NewGlBuffer()) {
    framebufferSizeUniform_ = program_.Uniform("uFramebufferSize");
    program_.SetSamplerUnit("uImage", kImageUnit);
    program_.SetSamplerUnit("uGlyphs", kGlyphUnit);
    glUseProgram(0);

    // Bound before the index buffer, whose binding is stored in the vertex array. It must also be
    // unbound before any other index buffer is bound, or that one would replace it.
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    SetAttribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
    SetAttribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, texCoord));
    SetAttribute(2, 2, GL_FLOAT, false, offsetof(UiVertex, local));
    // Normalized, so the four colour bytes reach the shader as 0 to 1, with 255 as 1.
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    SetAttribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    SetAttribute(5, 2, GL_FLOAT, false, offsetof(UiVertex, style));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Doubles from 256 until the request fits, so slow growth seldom rebuilds the buffer: 600 quads
// give 1024. It never shrinks.
void UiProgram::ReserveQuads(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    std::size_t capacity = indexedQuads_ > 0 ? indexedQuads_ : 256;
    while (capacity < quads) capacity *= 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    for (std::uint32_t quad = 0; quad < capacity; ++quad) {
        const std::uint32_t first = quad * 4;
        // Two triangles sharing the diagonal from the first corner to the third; quad 1 uses
        // vertices 4, 5, 6 and 6, 7, 4.
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    // The vertex array is bound: the index buffer binding belongs to it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    indexedQuads_ = capacity;
}

// With nothing to draw or an empty framebuffer it returns before touching any GL state. The
// viewport it sets is not restored.
void UiProgram::Draw(std::span<const UiVertex> vertices, std::span<const UiBatch> batches,
                     glm::ivec2 framebufferSize, std::span<const GLuint> glyphPages) {
    if (vertices.empty() || batches.empty() || framebufferSize.x <= 0 || framebufferSize.y <= 0) return;
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The source factor is one because the colours already carry their alpha; GL_SRC_ALPHA would
    // apply it twice and darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_.Use();
    glUniform2f(framebufferSizeUniform_, float(framebufferSize.x), float(framebufferSize.y));
    glBindVertexArray(vertexArray_.id());
    // Must follow the vertex array binding, since it fills whichever index buffer that array
    // holds.
    ReserveQuads(vertices.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);

    for (const UiBatch& batch : batches) {
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.clip->x, batch.clip->y, batch.clip->width, batch.clip->height);
        } else {
            // Needed for each batch without a clip, or the previous batch's scissor would still
            // cut it.
            glDisable(GL_SCISSOR_TEST);
        }
        // A batch with image 0 has no quad that samples an image, so whatever is bound on the unit
        // can stay.
        if (batch.image != 0) {
            glActiveTexture(GL_TEXTURE0 + kImageUnit);
            glBindTexture(GL_TEXTURE_2D, batch.image);
        }
        if (batch.glyphPage >= 0 && std::size_t(batch.glyphPage) < glyphPages.size()) {
            glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
            glBindTexture(GL_TEXTURE_2D, glyphPages[std::size_t(batch.glyphPage)]);
        }
        // The last argument is a byte offset into the index buffer: a batch starting at quad 10
        // begins at 10 * 6 * 4 = 240.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstQuad * 6 * sizeof(std::uint32_t)));
    }

    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

}  // namespace kelvaro::ui
