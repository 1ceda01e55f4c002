// An offscreen colour texture with its framebuffer, and optionally a depth texture: the building block of
// the frame's passes (resolved scene, depth of field, bloom levels, the final picture).
#pragma once

#include "platform/render/gl_handle.h"
#include "platform/render/render_result.h"

namespace kelvaro::render {

class RenderTarget {
public:
    // colorFormat: a sized internal format such as GL_RGBA16F or GL_RGBA8.
    RenderStatus Allocate(int width, int height, GLenum colorFormat, bool withDepth);
    void Bind() const;
    GLuint framebuffer() const { return framebuffer_.id(); }
    GLuint color() const { return color_.id(); }
    GLuint depth() const { return depth_.id(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool Matches(int width, int height, GLenum colorFormat, bool withDepth) const {
        return color_ && width == width_ && height == height_ && colorFormat == format_ &&
               withDepth == bool(depth_);
    }

private:
    GlFramebuffer framebuffer_;
    GlTexture color_;
    GlTexture depth_;
    int width_ = 0;
    int height_ = 0;
    GLenum format_ = 0;
};

}  // namespace kelvaro::render
