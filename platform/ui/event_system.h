// The one place that holds the interface's interaction state: what the pointer is over, what it
// pressed, what is being dragged and which element is selected. It turns the primary pointer of an
// Input into pointer events (see pointer_target.h) once per frame, at the Input stage right after the
// Input itself has stepped (construct it after the Input).
//
// The object under the pointer is the topmost interface graphic that takes the hit (ui_raycaster.h);
// where there is none and a world camera is set, the nearest sphere collider on the ray through the
// pointer, so taps reach 3D objects too. A finger is over things only while it is down (plus the frame
// it lifts); a mouse hovers. A control that disappears (destroyed or hidden) loses hover, press, drag
// and selection at once and hears nothing more. Pressing selects the nearest interactable Selectable
// upwards from what was pressed, or clears the selection when there is none. A turn of the wheel goes
// to the nearest target upwards from what the pointer is over that takes it (a scroll list), and to
// nothing when the pointer is over nothing.
//
// The stage should take the pointer only when IsPointerOverUI() is false: the interface comes first.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/input/camera_geometry.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/selectable.h"

namespace kelvaro::ui {

class EventSystem {
public:
    EventSystem(Scene& scene, const Input& input);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float dragThreshold = 10.0f;  // pixels a press must move before it drags another target

    // Where taps on 3D objects are cast from; an empty function (the default) leaves 3D objects out.
    void SetWorldCamera(std::function<std::optional<CameraGeometry>()> camera) {
        worldCamera_ = std::move(camera);
    }

    // The primary pointer is over an interface element this frame.
    bool IsPointerOverUI() const { return pointerOverUI_; }
    // This finger's touch is over an interface element (false when the finger is not down).
    bool IsPointerOverUI(int fingerId) const;

    GameObject* hovered() const { return hoverChain_.empty() ? nullptr : hoverChain_.front().Get(); }
    GameObject* pressed() const { return pressTarget_.Get(); }
    GameObject* currentSelected() const { return selected_.Get(); }
    // Selects an object (nullptr clears), telling the old and the new selection's Selectables.
    void SetSelected(GameObject* object);

    SelectionState StateOf(const Selectable& control) const;
    // An input field is being edited: the host should show a keyboard and deliver typed text.
    bool WantsTextInput() const;

private:
    struct Hit {
        Ref<GameObject> object;
        bool onInterface = false;
    };

    void Process();
    Hit HitAt(glm::vec2 screenPoint) const;
    void DropVanished();
    void UpdateHover(const Ref<GameObject>& over, const PointerEventData& data);
    void Press(const Ref<GameObject>& over, const PointerEventData& data);
    void Drag(const PointerEventData& data);
    void Release(const Ref<GameObject>& over, const PointerEventData& data, bool cancelled);
    void Scroll(const Ref<GameObject>& over, const PointerEventData& data);
    bool IsHovered(const GameObject& object) const;

    Scene& scene_;
    const Input& input_;
    StageHandle stage_;
    std::function<std::optional<CameraGeometry>()> worldCamera_;

    std::vector<Ref<GameObject>> hoverChain_;  // the object under the pointer, then its ancestors
    Ref<GameObject> pressTarget_;
    Ref<GameObject> dragTarget_;
    Ref<GameObject> selected_;
    glm::vec2 pressPosition_{0.0f};
    bool dragging_ = false;
    bool clickAllowed_ = false;
    bool pointerOverUI_ = false;
};

}  // namespace kelvaro::ui
