// The body texture: skin and the painted clothes (a white blouse with a navy sailor collar and cuffs,
// navy shorts under the skirt, knee socks), the pleated skirt, the shoes and the bow, each in its
// rectangle of the texture and in the surface coordinates of body_shape.h.
#pragma once

#include "tools/avatar/image.h"

namespace kelvaro::avatar {

// 1024 x 1024 texels times `scale`. With `shade`, every colour is its shadow colour instead (the toon
// material's shade texture: skin shades warm, cloth cool), at half the size: shadows need less detail.
Image PaintBodyTexture(JobPool& jobs, int scale, bool shade);

}  // namespace kelvaro::avatar
