// The order in which surfaces are drawn: by render queue (opaque, then cut-out, then see-through), opaque
// queues nearest first (to skip hidden pixels early), see-through queues farthest first (so blending layers
// the right way); ties keep the order in which surfaces were added.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/material.h"

namespace kelvaro::render {

struct DrawItem {
    size_t object = 0;  // index of the prepared renderer
    size_t subMesh = 0;
    const Material* material = nullptr;
    int queue = 2000;
    float distance = 0.0f;  // from the camera to the object's box centre
    size_t sequence = 0;    // order of addition
};

void SortDrawItems(std::vector<DrawItem>& items);

}  // namespace kelvaro::render
