#include "platform/render/scene_target.h"

namespace kelvaro::render {

RenderStatus SceneTarget::Allocate(int width, int height, int samples, GLenum colorFormat) {
    const bool same = resolved_.Matches(width, height, colorFormat, true) && samples == samples_;
    if (same) return {};
    KELVARO_TRY_VOID(resolved_.Allocate(width, height, colorFormat, true));
    samples_ = samples;
    multisampled_.Reset();
    color_.Reset();
    depth_.Reset();
    if (samples <= 1) return {};

    color_ = NewGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, color_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, width, height);
    depth_ = NewGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    multisampled_ = NewGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        multisampled_.Reset();
        samples_ = 1;
        return RenderError{RenderErrorCode::FramebufferIncomplete,
                           "the multisampled scene buffer is incomplete"};
    }
    return {};
}

void SceneTarget::Bind() const {
    if (samples_ <= 1) {
        resolved_.Bind();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.id());
    glViewport(0, 0, resolved_.width(), resolved_.height());
}

void SceneTarget::Resolve() const {
    if (samples_ <= 1) return;
    const int w = resolved_.width();
    const int h = resolved_.height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer());
    // Source and destination rectangles are identical because a multisampled blit cannot scale.
    // Depth accepts only GL_NEAREST.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace kelvaro::render
