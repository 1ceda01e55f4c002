// What the current GL context can do, asked once when the renderer is made: texture sizes, multisampling,
// and whether half-float colour buffers can be rendered to (always on desktop GL 3.3; on OpenGL ES 3.0 only
// with EXT_color_buffer_float or EXT_color_buffer_half_float, which WebGL 2 browsers nearly all offer).
#pragma once

#include "platform/render/shader_program.h"

namespace kelvaro::render {

struct GpuLimits {
    GlslDialect dialect = GlslDialect::Glsl330Core;
    int maxTextureSize = 2048;
    int maxSamples = 1;
    bool halfFloatColorBuffers = false;

    static GpuLimits Query();
};

}  // namespace kelvaro::render
