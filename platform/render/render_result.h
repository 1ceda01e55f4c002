// Errors of the rendering and GL-context modules: a stable code and a one-line message, and a
// value-or-error result. GPU set-up failures (no context, a shader the driver rejects, an incomplete
// framebuffer) and bad image data come back as values; nothing here throws.
#pragma once

#include <string>

#include "platform/engine/result.h"

namespace kelvaro::render {

enum class RenderErrorCode {
    NoDisplay,      // EGL found no display to render on
    NoContext,      // the driver refused an OpenGL context of the needed version
    ShaderCompile,  // a shader did not compile or link
    FramebufferIncomplete,
    BadSize,   // a frame, image or rectangle of impossible size
    BadImage,  // pixel data that does not match its size
    PngEncode,
};

struct RenderError {
    RenderErrorCode code;
    std::string message;
};

template <class T>
using RenderResult = Result<T, RenderError>;

// The result of an operation that yields nothing but can fail.
using RenderStatus = RenderResult<void>;

}  // namespace kelvaro::render
