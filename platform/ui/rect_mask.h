// Clips its subtree to its own rectangle: what lies outside is neither drawn nor hit. The viewport of a
// scroll list carries one, so items scrolled out of view cannot be tapped.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace kelvaro {
class GameObject;
}

namespace kelvaro::ui {

class RectMask : public Component {};

// The point is inside the rectangle of every enabled mask on the object and its ancestors.
bool InsideMasks(const GameObject& object, glm::vec2 screenPoint);

}  // namespace kelvaro::ui
