// The web build's stand-in for libepoxy's <epoxy/gl.h>: the OpenGL ES 3.0 functions of emscripten's
// WebGL 2 (linked directly, no loader), and the two questions the renderer asks libepoxy, answered for
// that context: it is never desktop GL, and an extension is there when the context lists it (emscripten
// enables every WebGL extension it knows when the context is made, and names each with and without
// "GL_"). Only the web build's include path has this folder.
#pragma once

#include <GLES3/gl3.h>

#include <cstring>

inline bool epoxy_is_desktop_gl() {
    return false;
}

inline bool epoxy_has_gl_extension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    const char* bare = std::strncmp(name, "GL_", 3) == 0 ? name + 3 : name;
    for (GLint i = 0; i < count; ++i) {
        const auto* listed = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        if (listed == nullptr) continue;
        const char* listedBare = std::strncmp(listed, "GL_", 3) == 0 ? listed + 3 : listed;
        if (std::strcmp(listedBare, bare) == 0) return true;
    }
    return false;
}
