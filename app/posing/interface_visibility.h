// Showing and hiding interface pieces that the scene may have left unset: an empty reference is skipped.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Shows or hides the object that carries the component.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace kelvaro
