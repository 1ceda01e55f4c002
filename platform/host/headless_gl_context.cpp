#include "platform/host/headless_gl_context.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace kelvaro::host {
namespace {

using render::RenderError;
using render::RenderErrorCode;

std::string EglErrorText(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// The surfaceless display is one per process and shared by every context on it, and eglTerminate ends it for
// all of them. So it is terminated only when the last context of this process goes.
int displayUsers = 0;

void ReleaseDisplay(EGLDisplay display) {
    if (--displayUsers == 0) eglTerminate(display);
}

// Mesa unloads its GL driver ("*_dri.so") when EGL shuts down at exit, before a leak checker runs; the
// memory the driver's globals still point to would then be reported as leaked. Keeping the driver mapped
// until the process ends costs nothing (it is loaded for the whole run anyway) and keeps leak reports true.
void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

render::RenderResult<std::unique_ptr<HeadlessGlContext>> HeadlessGlContext::Create(GlApi api) {
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return RenderError{
            RenderErrorCode::NoDisplay,
            "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless); install libegl-mesa0"};
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        return RenderError{RenderErrorCode::NoDisplay, EglErrorText("eglGetPlatformDisplayEXT")};
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) == EGL_FALSE) {
        return RenderError{RenderErrorCode::NoDisplay, EglErrorText("eglInitialize")};
    }
    ++displayUsers;
    if (!epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context") ||
        !epoxy_has_egl_extension(display, "EGL_KHR_no_config_context")) {
        ReleaseDisplay(display);
        return RenderError{RenderErrorCode::NoContext,
                           "EGL display lacks EGL_KHR_surfaceless_context or EGL_KHR_no_config_context"};
    }

    const bool desktop = api == GlApi::OpenGL33Core;
    if (eglBindAPI(desktop ? EGL_OPENGL_API : EGL_OPENGL_ES_API) == EGL_FALSE) {
        ReleaseDisplay(display);
        return RenderError{RenderErrorCode::NoContext, EglErrorText("eglBindAPI")};
    }
    const EGLint desktopAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                          desktop ? desktopAttributes : esAttributes);
    if (context == EGL_NO_CONTEXT) {
        std::string message = EglErrorText(desktop ? "creating an OpenGL 3.3 core context"
                                                   : "creating an OpenGL ES 3.0 context");
        ReleaseDisplay(display);
        return RenderError{RenderErrorCode::NoContext, std::move(message)};
    }
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_FALSE) {
        std::string message = EglErrorText("eglMakeCurrent");
        eglDestroyContext(display, context);
        ReleaseDisplay(display);
        return RenderError{RenderErrorCode::NoContext, std::move(message)};
    }
    KeepGlDriverLoaded();
    return std::unique_ptr<HeadlessGlContext>(new HeadlessGlContext(display, context));
}

HeadlessGlContext::~HeadlessGlContext() {
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display_, context_);
    ReleaseDisplay(display_);
}

bool HeadlessGlContext::MakeCurrent() const {
    return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

}  // namespace kelvaro::host
