/*
 * Once per frame the pointer state is turned into calls on the components of the objects it
 * concerns. Process first forgets targets that are gone, then finds what lies under the pointer
 * and handles hover, press, drag, release and scroll in that order, and last lets the selected
 * control read the input. Hover chain, press target, drag target and selection are shared between
 * these steps. Since a callback may hide or destroy objects, targets are held as Ref and checked
 * again before each call.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/raycast.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_raycaster.h"

namespace kelvaro::ui {
namespace {

bool Present(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The live components of type T on the object, as references that survive what the calls do.
template <class T>
std::vector<Ref<T>> LiveComponents(const GameObject& object) {
    std::vector<Ref<T>> found;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* c = dynamic_cast<T*>(&object.component(i)); c != nullptr && c->isActiveAndEnabled()) {
            found.emplace_back(c);
        }
    }
    return found;
}

// The components are collected before the first call, so a callback that adds or removes
// components does not disturb the loop. Each one is tested again just before its turn, because an
// earlier callback may have disabled or destroyed it.
template <class T, class Call>
void SendTo(const Ref<GameObject>& object, Call call) {
    if (!Present(object)) return;
    for (const Ref<T>& target : LiveComponents<T>(*object)) {
        if (target && target->isActiveAndEnabled()) call(*target);
    }
}

void SendPointer(const Ref<GameObject>& object, void (PointerTarget::*event)(const PointerEventData&),
                 const PointerEventData& data) {
    SendTo<PointerTarget>(object, [&](PointerTarget& target) { (target.*event)(data); });
}

// The nearest object, from `from` upwards, with a live PointerTarget that passes `accepts`.
template <class Accepts>
Ref<GameObject> NearestTarget(const Ref<GameObject>& from, Accepts accepts) {
    // An inactive start yields no target. Disabled targets on the way up are passed over, so a
    // press on a disabled one goes to the next live target above it.
    if (!Present(from)) return {};
    for (GameObject* at = from.Get(); at != nullptr; at = at->parent()) {
        for (const Ref<PointerTarget>& target : LiveComponents<PointerTarget>(*at)) {
            if (accepts(*target)) return at;
        }
    }
    return {};
}

Ref<GameObject> PressTargetFor(const Ref<GameObject>& from) {
    return NearestTarget(from, [](const PointerTarget&) { return true; });
}

// The object itself comes first and the root last; hovered() relies on that order by returning the
// front.
std::vector<Ref<GameObject>> ChainFrom(const Ref<GameObject>& object) {
    std::vector<Ref<GameObject>> chain;
    if (!Present(object)) return chain;
    for (GameObject* at = object.Get(); at != nullptr; at = at->parent()) chain.emplace_back(at);
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

EventSystem::EventSystem(Scene& scene, const Input& input)
    : scene_(scene),
      input_(input),
      stage_(scene.AddStageCallback(FrameStage::Input, [this] { Process(); })) {}

// This casts afresh at the touch's position instead of using the result Process stored, and it
// asks only about interface graphics, not about 3D objects.
bool EventSystem::IsPointerOverUI(int fingerId) const {
    const Touch* touch = input_.FindTouch(fingerId);
    return touch != nullptr && RaycastGraphics(scene_, touch->position) != nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    const Ref<GameObject> next(object);
    if (next == selected_) return;
    const Ref<GameObject> previous = selected_;
    // The new selection is stored before either callback runs, so a callback that asks for the
    // current selection gets the new one. The local copies keep both ends of the change even if a
    // callback selects something else.
    selected_ = next;
    SendTo<Selectable>(previous, [](Selectable& s) { s.OnDeselect(); });
    SendTo<Selectable>(next, [](Selectable& s) { s.OnSelect(); });
}

bool EventSystem::IsHovered(const GameObject& object) const {
    return std::any_of(hoverChain_.begin(), hoverChain_.end(),
                       [&](const Ref<GameObject>& at) { return at.Get() == &object; });
}

SelectionState EventSystem::StateOf(const Selectable& control) const {
    const GameObject& object = control.gameObject();
    // The order of the tests is the priority. A selected control that is held but no longer under
    // the pointer fails the Pressed test and shows as Selected.
    if (!control.IsInteractable()) return SelectionState::Disabled;
    if (pressTarget_.Get() == &object && IsHovered(object)) return SelectionState::Pressed;
    if (selected_.Get() == &object) return SelectionState::Selected;
    if (IsHovered(object)) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool EventSystem::WantsTextInput() const {
    // Selection alone is not enough: an InputField gains focus in OnPointerDown and loses it on
    // Return while it may still be selected.
    if (!Present(selected_)) return false;
    const auto* field = selected_->GetComponent<InputField>();
    return field != nullptr && field->isFocused();
}

EventSystem::Hit EventSystem::HitAt(glm::vec2 screenPoint) const {
    // The interface is asked first, so a graphic that takes the hit hides any 3D object behind it.
    if (Graphic* graphic = RaycastGraphics(scene_, screenPoint)) return {&graphic->gameObject(), true};
    if (!worldCamera_) return {};
    const std::optional<CameraGeometry> camera = worldCamera_();
    if (!camera) return {};
    const std::vector<RaycastHit> hits = Raycast(scene_, camera->ScreenPointToRay(screenPoint));
    if (hits.empty()) return {};
    return {hits.front().gameObject, false};
}

void EventSystem::DropVanished() {
    std::erase_if(hoverChain_, [](const Ref<GameObject>& at) { return !Present(at); });
    // Clearing the target also withdraws the click, so an object that reappears before the release
    // is not clicked. None of the resets here sends an exit, up, end-drag or deselect call.
    if (!Present(pressTarget_)) {
        pressTarget_.Reset();
        clickAllowed_ = false;
    }
    if (!Present(dragTarget_)) {
        dragTarget_.Reset();
        dragging_ = false;
    }
    if (!Present(selected_)) selected_.Reset();
}

void EventSystem::Process() {
    DropVanished();
    const PointerState& pointer = input_.pointer();
    const PointerEventData data{pointer.position, pointer.delta, pressPosition_, pointer.scrollDelta};
    // The frame of the release counts as engaged although nothing is held any more; without it a
    // lifted finger would hit nothing and could not click.
    const bool engaged = pointer.hovers || pointer.held || pointer.releasedThisFrame;

    const Hit hit = engaged ? HitAt(pointer.position) : Hit{};
    pointerOverUI_ = hit.onInterface;
    UpdateHover(hit.object, data);
    // A press and its release can come in one frame (Input keeps them in that order).
    if (pointer.pressedThisFrame) {
        Press(hit.object, {pointer.position, pointer.delta, pointer.position, pointer.scrollDelta});
    }
    if (pointer.delta != glm::vec2(0.0f)) {
        // pressPosition_ is read again because Press may have changed it since data was built.
        Drag({pointer.position, pointer.delta, pressPosition_, pointer.scrollDelta});
    }
    if (pointer.releasedThisFrame) Release(hit.object, data, pointer.releaseWasCancel);
    if (pointer.scrollDelta != glm::vec2(0.0f)) Scroll(hit.object, data);
    // This comes after Release, so a tapped control hears up and click before its exit.
    if (!pointer.hovers && !pointer.held) UpdateHover({}, data);  // a lifted finger is over nothing

    // Running last lets a field that was pressed in this frame already take the text typed in it.
    SendTo<Selectable>(selected_, [&](Selectable& s) { s.OnUpdateSelected(input_); });
}

void EventSystem::UpdateHover(const Ref<GameObject>& over, const PointerEventData& data) {
    std::vector<Ref<GameObject>> next = ChainFrom(over);
    const std::vector<Ref<GameObject>> previous = std::move(hoverChain_);
    // The chain is replaced before any callback, so StateOf already answers for the new position.
    // Exits go out before enters, and objects in both chains hear nothing: moving from one button
    // to another in the same list leaves the list's hover undisturbed.
    hoverChain_ = next;
    for (const Ref<GameObject>& left : previous) {
        if (!Contains(next, left)) SendPointer(left, &PointerTarget::OnPointerExit, data);
    }
    for (const Ref<GameObject>& entered : next) {
        if (!Contains(previous, entered)) SendPointer(entered, &PointerTarget::OnPointerEnter, data);
    }
}

void EventSystem::Press(const Ref<GameObject>& over, const PointerEventData& data) {
    pressPosition_ = data.position;
    pressTarget_ = PressTargetFor(over);
    dragTarget_ = NearestTarget(over, [](const PointerTarget& t) { return t.ReceivesDrag(); });
    clickAllowed_ = static_cast<bool>(pressTarget_);
    dragging_ = false;

    const Selectable* control = Present(pressTarget_) ? pressTarget_->GetComponent<Selectable>() : nullptr;
    // Selection changes before OnPointerDown is sent, so a field that was being edited ends its
    // edit before the new target reacts.
    SetSelected(control != nullptr && control->IsInteractable() ? pressTarget_.Get() : nullptr);

    SendPointer(pressTarget_, &PointerTarget::OnPointerDown, data);
    if (dragTarget_ && dragTarget_ == pressTarget_) {
        dragging_ = true;  // a slider follows the pointer from the first pixel
        SendPointer(dragTarget_, &PointerTarget::OnBeginDrag, data);
    }
}

void EventSystem::Drag(const PointerEventData& data) {
    if (!Present(dragTarget_)) return;
    if (!dragging_) {
        // The comparison is strict: at a threshold of 10, a move of (6, 7) is about 9.2 pixels and
        // waits, while (6, 8) is exactly 10 and starts the drag. Requiring held keeps movement on
        // the release frame from starting one.
        if (!input_.pointer().held || glm::distance(data.position, pressPosition_) < dragThreshold) return;
        dragging_ = true;
        // Another target takes the gesture over: the pressed one is let go and will not be clicked.
        SendPointer(pressTarget_, &PointerTarget::OnPointerUp, data);
        // With the press target cleared, Release has nobody to send a second OnPointerUp to.
        pressTarget_.Reset();
        clickAllowed_ = false;
        SendPointer(dragTarget_, &PointerTarget::OnBeginDrag, data);
    }
    SendPointer(dragTarget_, &PointerTarget::OnDrag, data);
}

void EventSystem::Release(const Ref<GameObject>& over, const PointerEventData& data, bool cancelled) {
    // The targets are copied and the state cleared before any callback, so handlers find no press
    // or drag in progress. A cancelled release still sends up and end drag; only the click is
    // dropped.
    const Ref<GameObject> released = pressTarget_;
    const Ref<GameObject> dragged = dragging_ ? dragTarget_ : Ref<GameObject>();
    const bool click = clickAllowed_ && !cancelled;
    pressTarget_.Reset();
    dragTarget_.Reset();
    dragging_ = false;
    clickAllowed_ = false;

    SendPointer(released, &PointerTarget::OnPointerUp, data);
    // Targets are compared, not the objects hit, so pressing a button's label and releasing on its
    // icon still clicks. Present is asked again because OnPointerUp may have hidden the object.
    if (click && Present(released) && PressTargetFor(over) == released) {
        SendPointer(released, &PointerTarget::OnPointerClick, data);
    }
    SendPointer(dragged, &PointerTarget::OnEndDrag, data);
}

void EventSystem::Scroll(const Ref<GameObject>& over, const PointerEventData& data) {
    SendPointer(NearestTarget(over, [](const PointerTarget& t) { return t.ReceivesScroll(); }),
                &PointerTarget::OnScroll, data);
}

}  // namespace kelvaro::ui
