// The hair texture: a warm brown with fine strands along each lock, a deeper tone near the scalp,
// lighter tips and a shine band round the crown. v follows model height (hair_mesh.h), so the band
// lines up across all locks; u runs across a lock.
#pragma once

#include "tools/avatar/image.h"

namespace kelvaro::avatar {

// 512 x 512 texels times `scale`.
Image PaintHairTexture(JobPool& jobs, int scale);

}  // namespace kelvaro::avatar
