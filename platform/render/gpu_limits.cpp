/*
 * Fills a GpuLimits from the GL context that is current at the call, so one must be current before
 * Query runs.
 */
#include "platform/render/gpu_limits.h"

namespace kelvaro::render {

GpuLimits GpuLimits::Query() {
    GpuLimits limits;
    limits.dialect = CurrentGlslDialect();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.maxTextureSize);
    glGetIntegerv(GL_MAX_SAMPLES, &limits.maxSamples);
    // Desktop GL is accepted on its dialect alone, without an extension lookup.
    limits.halfFloatColorBuffers = limits.dialect == GlslDialect::Glsl330Core ||
                                   epoxy_has_gl_extension("GL_EXT_color_buffer_float") ||
                                   epoxy_has_gl_extension("GL_EXT_color_buffer_half_float");
    return limits;
}

}  // namespace kelvaro::render
