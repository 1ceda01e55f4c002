// Owning handles for OpenGL objects: each deletes its object when it goes, and can be moved but not copied.
// They must be destroyed while the context that made them is current (the renderer owns them all).
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace kelvaro::render {

// Ties one GL object name to one owner, with the deleter type choosing which glDelete call ends
// it. Because the deleter is part of the type, a buffer handle cannot be assigned to a texture
// handle although both hold a GLuint. Name 0 means empty throughout: default handles start there,
// a move leaves the source there, and Reset skips it. The New functions below generate a name and
// wrap it at once, so the caller receives it already owned.
template <class Deleter>
class GlHandle {
public:
    GlHandle() = default;
    // Takes ownership of `id`. Wrapping the same name in two handles would delete it twice.
    explicit GlHandle(GLuint id) : id_(id) {}
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        // Without this test, moving a handle onto itself would delete its object and leave it
        // empty.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Reset(); }

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ != 0) Deleter{}(id_);
        // Clearing the name makes a second Reset, or the destructor after a Reset, do nothing.
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

struct DeleteGlBuffer {
    void operator()(GLuint id) const { glDeleteBuffers(1, &id); }
};
struct DeleteGlTexture {
    void operator()(GLuint id) const { glDeleteTextures(1, &id); }
};
struct DeleteGlFramebuffer {
    void operator()(GLuint id) const { glDeleteFramebuffers(1, &id); }
};
struct DeleteGlRenderbuffer {
    void operator()(GLuint id) const { glDeleteRenderbuffers(1, &id); }
};
struct DeleteGlVertexArray {
    void operator()(GLuint id) const { glDeleteVertexArrays(1, &id); }
};
struct DeleteGlSampler {
    void operator()(GLuint id) const { glDeleteSamplers(1, &id); }
};
struct DeleteGlProgram {
    void operator()(GLuint id) const { glDeleteProgram(id); }
};

using GlBuffer = GlHandle<DeleteGlBuffer>;
using GlTexture = GlHandle<DeleteGlTexture>;
using GlFramebuffer = GlHandle<DeleteGlFramebuffer>;
using GlRenderbuffer = GlHandle<DeleteGlRenderbuffer>;
using GlVertexArray = GlHandle<DeleteGlVertexArray>;
using GlSampler = GlHandle<DeleteGlSampler>;
using GlProgram = GlHandle<DeleteGlProgram>;

// glGenBuffers only reserves a name; the buffer object itself comes into being when the name is
// first bound.
inline GlBuffer NewGlBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlTexture NewGlTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}
inline GlFramebuffer NewGlFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}
inline GlRenderbuffer NewGlRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return GlRenderbuffer(id);
}
inline GlSampler NewGlSampler() {
    GLuint id = 0;
    glGenSamplers(1, &id);
    return GlSampler(id);
}
inline GlVertexArray NewGlVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}

}  // namespace kelvaro::render
