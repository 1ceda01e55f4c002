// Base of components that receive pointer events from the EventSystem.
//
// The EventSystem finds the object under the pointer (an interface graphic, or a 3D object's collider)
// and sends events to the PointerTargets of objects, never by name:
//   - enter / exit to every object from the one under the pointer up to the root, as the pointer comes
//     onto or leaves it (a list hears enter while the pointer is over any of its items);
//   - down / up / click to the pressed target: the nearest object, from the one under the pointer
//     upwards, that carries a PointerTarget; click only when the release is over that same target;
//   - begin drag / drag / end drag to the nearest target upwards that ReceivesDrag(). A drag that goes to
//     another target than the pressed one (a scroll list under a button) starts after the pointer has
//     moved dragThreshold pixels, and cancels the click;
//   - scroll, on a frame the wheel turns, to the nearest target upwards that ReceivesScroll(), so the
//     wheel over a button inside a scroll list reaches the list.
// Only active, enabled targets hear anything.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace kelvaro::ui {

struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // movement since the previous frame
    glm::vec2 pressPosition{0.0f};  // where the current press began
    glm::vec2 scrollDelta{0.0f};    // wheel turns this frame, notches, +y away from the user
};

class PointerTarget : public Component {
public:
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}

    virtual bool ReceivesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    virtual bool ReceivesScroll() const { return false; }
    virtual void OnScroll(const PointerEventData&) {}

protected:
    PointerTarget() = default;
};

}  // namespace kelvaro::ui
