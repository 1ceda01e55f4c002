#include "platform/render/render_target.h"

#include <string>

#include "platform/render/texture_upload_unit.h"

namespace kelvaro::render {
namespace {

// No pixels are uploaded, yet OpenGL ES still demands a type that fits the internal format.
// Formats other than GL_RGBA8 are taken as half float, so a new kind needs its own case.
GLenum TransferType(GLenum colorFormat) {
    return colorFormat == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT;
}

}  // namespace

RenderStatus RenderTarget::Allocate(int width, int height, GLenum colorFormat, bool withDepth) {
    if (Matches(width, height, colorFormat, withDepth)) return {};
    color_ = NewGlTexture();
    BindTextureForUpload(GL_TEXTURE_2D, color_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(colorFormat), width, height, 0, GL_RGBA, TransferType(colorFormat),
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    framebuffer_ = NewGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    depth_.Reset();
    if (withDepth) {
        depth_ = NewGlTexture();
        BindTextureForUpload(GL_TEXTURE_2D, depth_.id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Depth textures are not filterable on OpenGL ES 3.0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        color_.Reset();
        depth_.Reset();
        framebuffer_.Reset();
        return RenderError{RenderErrorCode::FramebufferIncomplete,
                           "a " + std::to_string(width) + " x " + std::to_string(height) +
                               " render target is incomplete on this GPU"};
    }
    width_ = width;
    height_ = height;
    format_ = colorFormat;
    return {};
}

// The viewport follows the target, as passes switch between sizes.
void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, width_, height_);
}

}  // namespace kelvaro::render
