// The face's painted textures: the head skin (with a soft blush, a hint of the nose and the eye
// openings cut out by alpha), the eye white with the lid's shadow, the iris with pupil and highlights, the
// lash line, the brow and the inside of the mouth. Each is painted in the coordinates its mesh part uses
// (face_layout.h).
#pragma once

#include "tools/avatar/head_shape.h"
#include "tools/avatar/image.h"

namespace kelvaro::avatar {

// `scale` multiplies the default sizes (1 for the default avatar).
Image PaintHeadSkin(JobPool& jobs, const HeadShape& head, int scale);
Image PaintEyeWhite(JobPool& jobs, int scale);
Image PaintIris(JobPool& jobs, int scale);
Image PaintEyeline(JobPool& jobs, int scale);
Image PaintBrow(JobPool& jobs, int scale);
Image PaintMouth(JobPool& jobs, int scale);

}  // namespace kelvaro::avatar
