// A GL context with no window and no display server: Mesa's EGL "surfaceless" platform
// (EGL_MESA_platform_surfaceless). It renders with the machine's GPU driver, or with llvmpipe where there
// is none, into framebuffers the renderer creates; there is no default framebuffer to draw to.
//
// It does not present anything on screen (the desktop window is a separate host), and it is bound to the
// thread that created it.
#pragma once

#include <epoxy/egl.h>

#include <memory>

#include "platform/render/render_result.h"

namespace kelvaro::host {

// Which GL flavour the context speaks. The renderer's shaders compile for both.
enum class GlApi { OpenGL33Core, OpenGLES30 };

class HeadlessGlContext {
public:
    // Opens the surfaceless display and makes a new context current on this thread.
    static render::RenderResult<std::unique_ptr<HeadlessGlContext>> Create(GlApi api = GlApi::OpenGL33Core);

    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;
    ~HeadlessGlContext();

    // Makes this context current again (after another context was used on this thread).
    bool MakeCurrent() const;

private:
    HeadlessGlContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}

    EGLDisplay display_;
    EGLContext context_;
};

}  // namespace kelvaro::host
