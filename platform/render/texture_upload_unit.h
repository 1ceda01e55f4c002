// The texture unit where textures are bound while they are made or filled, and nowhere else.
//
// Textures are made on first use, in the middle of a frame: between binding one sampler's texture and the
// next, or while a post effect's inputs are bound. Binding the new texture on whichever unit happens to be
// active would replace a texture the next draw samples, so that draw alone would read the wrong image. No
// program samples this unit, so making a texture here leaves every sampled unit as it was. It does not
// restore the active unit: code that binds for drawing always selects its unit first.
#pragma once

#include <epoxy/gl.h>

namespace kelvaro::render {

// The last unit OpenGL ES 3.0 guarantees (32 combined units); the programs sample far lower ones.
inline constexpr int kTextureUploadUnit = 31;

// Binds `texture` to `target` on the upload unit, to make or fill it.
inline void BindTextureForUpload(GLenum target, GLuint texture) {
    glActiveTexture(GLenum(GL_TEXTURE0 + kTextureUploadUnit));
    glBindTexture(target, texture);
}

}  // namespace kelvaro::render
