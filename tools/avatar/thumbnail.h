// The thumbnail: a portrait of the avatar (head and shoulders, from the front) drawn by a small
// software rasteriser with two-tone toon lighting and inverted-hull outlines, over a soft background.
// It draws the rest pose with the neutral face; it is not a general renderer.
#pragma once

#include "tools/avatar/avatar_document.h"
#include "tools/avatar/image.h"

namespace kelvaro::avatar {

// A 512 x 512 picture.
Image RenderThumbnail(const AvatarDocument& document);

}  // namespace kelvaro::avatar
