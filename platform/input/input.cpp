#include "platform/input/input.h"

#include <algorithm>
#include <utility>

namespace kelvaro {
namespace {

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

Input::Input(Scene& scene) : stage_(scene.AddStageCallback(FrameStage::Input, [this] { StepFrame(); })) {}

void Input::Queue(InputEvent event) {
    queue_.push_back(std::move(event));
}

const Touch* Input::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

// Unlike FindTouch, this skips a touch that ended this frame but is still listed, so late moves or
// a second lift cannot alter it.
Touch* Input::FindLiveTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId && !HasEnded(t); });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::StepFrame() {
    std::erase_if(touches_, HasEnded);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    pointer_.pressedThisFrame = false;
    pointer_.releasedThisFrame = false;
    pointer_.releaseWasCancel = false;
    pointer_.scrollDelta = glm::vec2(0.0f);
    pointer_.rightPressedThisFrame = false;
    pointer_.middlePressedThisFrame = false;
    pointerAtFrameStart_ = pointer_.position;
    keysPressed_.clear();
    typedText_.clear();

    size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    pointer_.delta = pointer_.position - pointerAtFrameStart_;
}

bool Input::Apply(const InputEvent& event) {
    return std::visit([this](const auto& e) { return ApplyEvent(e); }, event);
}

bool Input::ApplyEvent(const FingerDown& event) {
    if (Touch* live = FindLiveTouch(event.fingerId)) {
        // Its lift was lost on the way: carry on with the touch we have.
        ApplyFingerMove(live->fingerId, event.position);
        return true;
    }
    const bool becomesPrimary = !pointer_.held;  // the mouse or another finger leads otherwise
    // Waits if this finger's ended touch is still listed, or if the finger would press a pointer
    // that was already released this frame. A finger that does not lead is unaffected by the
    // second condition.
    if (FindTouch(event.fingerId) != nullptr || (becomesPrimary && pointer_.releasedThisFrame)) return false;

    touches_.push_back({event.fingerId, event.position, glm::vec2(0.0f), TouchPhase::Began});
    if (becomesPrimary) {
        primaryFinger_ = event.fingerId;
        PressPointer(event.position, false);
    }
    return true;
}

bool Input::ApplyEvent(const FingerMove& event) {
    ApplyFingerMove(event.fingerId, event.position);
    return true;
}

bool Input::ApplyEvent(const FingerUp& event) {
    ApplyFingerEnd(event.fingerId, event.position, TouchPhase::Ended);
    return true;
}

bool Input::ApplyEvent(const FingerCancel& event) {
    ApplyFingerEnd(event.fingerId, std::nullopt, TouchPhase::Canceled);
    return true;
}

bool Input::ApplyEvent(const MouseMove& event) {
    if (!primaryFinger_) {
        pointer_.position = event.position;
        pointer_.hovers = true;
    }
    return true;
}

bool Input::ApplyEvent(const KeyChange& event) {
    if (event.down) {
        keysHeld_.insert(event.key);
        // Kept apart from keysHeld_ so that a tap that goes down and up within one frame still
        // shows in GetKeyDown, though GetKey is already false.
        keysPressed_.insert(event.key);
    } else {
        keysHeld_.erase(event.key);
    }
    return true;
}

bool Input::ApplyEvent(const TextTyped& event) {
    typedText_ += event.text;
    return true;
}

void Input::ApplyFingerMove(int fingerId, glm::vec2 position) {
    Touch* touch = FindLiveTouch(fingerId);
    if (touch == nullptr || touch->position == position) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that began this frame stays Began even if it moves, so readers do not miss its
    // start.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    if (primaryFinger_ == fingerId) pointer_.position = position;
}

void Input::ApplyFingerEnd(int fingerId, std::optional<glm::vec2> position, TouchPhase phase) {
    Touch* touch = FindLiveTouch(fingerId);
    if (touch == nullptr) return;
    // A cancel brings no position, so the touch ends at its last known place.
    if (position) {
        touch->deltaPosition += *position - touch->position;
        touch->position = *position;
    }
    touch->phase = phase;
    if (primaryFinger_ == fingerId) {
        // Other fingers still down do not take over; the pointer stays released until a new finger
        // or the mouse presses it.
        primaryFinger_.reset();
        ReleasePointer(touch->position, phase == TouchPhase::Canceled);
    }
}

bool Input::ApplyEvent(const MouseButton& event) {
    if (event.button != MouseButtonKind::Left) {
        const bool right = event.button == MouseButtonKind::Right;
        bool& held = right ? pointer_.rightHeld : pointer_.middleHeld;
        bool& pressed = right ? pointer_.rightPressedThisFrame : pointer_.middlePressedThisFrame;
        if (event.down && !held) pressed = true;
        held = event.down;
        if (!primaryFinger_) pointer_.position = event.position;
        return true;
    }
    if (primaryFinger_) return true;  // a finger leads the pointer
    if (event.down && !pointer_.held) {
        if (pointer_.releasedThisFrame) return false;
        PressPointer(event.position, true);
    } else if (!event.down && pointer_.held) {
        ReleasePointer(event.position, false);
    }
    return true;
}

bool Input::ApplyEvent(const Wheel& event) {
    pointer_.scrollDelta += event.delta;
    return true;
}

void Input::PressPointer(glm::vec2 position, bool hovers) {
    pointer_.position = position;
    pointer_.hovers = hovers;
    pointer_.held = true;
    pointer_.pressedThisFrame = true;
}

void Input::ReleasePointer(glm::vec2 position, bool cancel) {
    pointer_.position = position;
    pointer_.held = false;
    pointer_.releasedThisFrame = true;
    pointer_.releaseWasCancel = cancel;
}

}  // namespace kelvaro
