// Pointer events of an object as events that code can listen to: pointer-down and pointer-up handlers
// on a slider row, enter and exit on a scrolling list. See pointer_target.h for who hears what.
#pragma once

#include "platform/ui/event.h"
#include "platform/ui/pointer_target.h"

namespace kelvaro::ui {

class EventTrigger : public PointerTarget {
public:
    Event<const PointerEventData&> onPointerEnter;
    Event<const PointerEventData&> onPointerExit;
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerClick;

    void OnPointerEnter(const PointerEventData& data) override { onPointerEnter.Invoke(data); }
    void OnPointerExit(const PointerEventData& data) override { onPointerExit.Invoke(data); }
    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(const PointerEventData& data) override { onPointerClick.Invoke(data); }
};

}  // namespace kelvaro::ui
