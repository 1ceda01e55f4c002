// A linked GLSL program, built from source pieces (shared chunks, then the stage's own code) behind a
// preamble that names the GLSL dialect: "#version 330 core" on desktop GL, "#version 300 es" on
// OpenGL ES 3.0 / WebGL 2. The pieces are written in the common subset of the two.
//
// Uniform locations are looked up once, when a program is built, by the code that owns the program;
// nothing looks them up by name while a frame is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl_handle.h"
#include "platform/render/render_result.h"

namespace kelvaro::render {

enum class GlslDialect { Glsl330Core, Essl300 };

// The dialect the current context compiles.
GlslDialect CurrentGlslDialect();

struct ShaderSources {
    std::vector<std::string_view> vertex;    // concatenated in order
    std::vector<std::string_view> fragment;  // concatenated in order
    std::vector<std::string> defines;        // "NAME" or "NAME VALUE", placed before both stages
};

class ShaderProgram {
public:
    ShaderProgram() = default;
    static RenderResult<ShaderProgram> Build(std::string_view name, GlslDialect dialect,
                                             const ShaderSources& sources);

    GLuint id() const { return program_.id(); }
    void Use() const { glUseProgram(program_.id()); }
    // -1 when the program has no such uniform (or the compiler dropped it as unused).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }
    // Points a sampler uniform at a texture unit; done once after building.
    void SetSamplerUnit(const char* name, int unit) const;

private:
    explicit ShaderProgram(GlProgram program) : program_(std::move(program)) {}
    GlProgram program_;
};

}  // namespace kelvaro::render
