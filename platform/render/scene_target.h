// Where the scene is drawn: a multisampled colour and depth buffer (when more than one sample is asked for),
// resolved afterwards into plain textures that the post effects read. With one sample the scene is drawn
// straight into those textures.
#pragma once

#include "platform/render/gl_handle.h"
#include "platform/render/render_result.h"
#include "platform/render/render_target.h"

namespace kelvaro::render {

class SceneTarget {
public:
    RenderStatus Allocate(int width, int height, int samples, GLenum colorFormat);
    void Bind() const;
    // Averages the samples into resolved(); nothing to do with one sample.
    void Resolve() const;
    const RenderTarget& resolved() const { return resolved_; }
    int samples() const { return samples_; }

private:
    RenderTarget resolved_;
    GlFramebuffer multisampled_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    int samples_ = 1;
};

}  // namespace kelvaro::render
