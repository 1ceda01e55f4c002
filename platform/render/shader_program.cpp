/*
 * Turns lists of source pieces into a linked GLSL program, or into an error that carries the
 * driver's log. Build puts one shared preamble before both stages, compiles vertex then fragment,
 * links them, and hands over the program only if every step succeeded. Sampler units are set
 * afterwards, since uniforms have locations only in a linked program.
 */
#include "platform/render/shader_program.h"

namespace kelvaro::render {
namespace {

// The same precision on both dialects: desktop GLSL accepts and ignores these lines.
constexpr std::string_view kPrecision =
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler3D;\n"
    "precision highp sampler2DShadow;\n";

// The #version line has to come first in a shader, and precision and defines must precede the code
// that relies on them. A define of "TAPS 8" becomes the line "#define TAPS 8".
std::string Preamble(GlslDialect dialect, const std::vector<std::string>& defines) {
    std::string text = dialect == GlslDialect::Essl300 ? "#version 300 es\n" : "#version 330 core\n";
    text += kPrecision;
    for (const std::string& define : defines) text += "#define " + define + "\n";
    return text;
}

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the terminating null. A length of 0 still gets a one-byte
    // buffer, which the trimming below reduces to an empty string.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// Compiles one stage; 0 and a message on failure.
GLuint CompileStage(GLenum stage, const std::string& preamble, const std::vector<std::string_view>& pieces,
                    std::string& error) {
    std::string text = preamble;
    for (std::string_view piece : pieces) text += piece;
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    // A null length array makes GL read up to the terminating null. GL copies the text during this
    // call, so the local string may go away afterwards.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlslDialect CurrentGlslDialect() {
    return epoxy_is_desktop_gl() ? GlslDialect::Glsl330Core : GlslDialect::Essl300;
}

RenderResult<ShaderProgram> ShaderProgram::Build(std::string_view name, GlslDialect dialect,
                                                 const ShaderSources& sources) {
    const std::string preamble = Preamble(dialect, sources.defines);
    std::string error;
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, preamble, sources.vertex, error);
    if (vertex == 0) {
        return RenderError{RenderErrorCode::ShaderCompile,
                           "vertex shader of " + std::string(name) + " did not compile: " + error};
    }
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, preamble, sources.fragment, error);
    if (fragment == 0) {
        // The vertex stage has already compiled by now, so it has to be released on this way out
        // as well.
        glDeleteShader(vertex);
        return RenderError{RenderErrorCode::ShaderCompile,
                           "fragment shader of " + std::string(name) + " did not compile: " + error};
    }
    GlProgram program(glCreateProgram());
    glAttachShader(program.id(), vertex);
    glAttachShader(program.id(), fragment);
    glLinkProgram(program.id());
    // A shader attached to a program is only marked for deletion here. GL frees it once the
    // program no longer holds it, so both link outcomes are covered.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        return RenderError{RenderErrorCode::ShaderCompile,
                           "program " + std::string(name) + " did not link: " + InfoLog(program.id(), true)};
    }
    return ShaderProgram(std::move(program));
}

void ShaderProgram::SetSamplerUnit(const char* name, int unit) const {
    const GLint location = Uniform(name);
    if (location < 0) return;
    // glUniform1i writes to the program in use, so this one is made current, and stays so on
    // return. The unit is a plain index such as 2, not GL_TEXTURE2.
    glUseProgram(program_.id());
    glUniform1i(location, unit);
}

}  // namespace kelvaro::render
