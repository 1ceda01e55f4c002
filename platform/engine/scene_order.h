// The scene walk order of components: top objects in order, each object's components in the order they were
// added, then its children depth first, earlier siblings before later ones. It is the order in which
// GetComponentsInChildren over the top objects finds them, decided from two components without a walk.
#pragma once

#include "platform/engine/component.h"

namespace kelvaro {

// Both components must be on objects in the same scene's hierarchy.
bool ComesBeforeInScene(const Component& a, const Component& b);

}  // namespace kelvaro
