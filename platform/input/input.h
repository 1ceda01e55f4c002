// The input state of one scene: touches, the primary pointer, keys and typed text, frame by frame.
//
// Screen coordinates are pixels with the origin at the bottom-left corner, +Y up.
//
// The host window (or a test, or a scenario run) queues raw events at any time with Queue(); at the
// Input stage of each frame the state steps on: touches that ended or were cancelled last frame are gone,
// the rest become Stationary, and the queued events are applied in order. A finger or the pointer that
// ended this frame cannot start again in the same frame: that event and the ones after it wait for the
// next frame, so "pressed" and "released" in one frame always mean a press followed by its release.
//
// The primary pointer is the mouse, or the first finger: the finger that goes down while no finger is the
// primary one leads the pointer until it lifts. A mouse hovers (its position means something while the
// button is up); a finger does not. Touches are listed in the order their fingers went down.
//
// The mouse's right and middle buttons do not press the pointer: pointer().rightHeld / middleHeld say
// whether each is down at the end of the frame and ...PressedThisFrame whether it went down in it; the
// pointer's position is where the mouse is. A finger never holds them.
//
// The wheel belongs to the pointer: pointer().scrollDelta is the sum of this frame's wheel turns, in
// notches (+y away from the user), and zero on a frame without any. It moves neither the pointer nor a
// touch; where it acts is the pointer's position.
//
// One Input per scene, passed to whoever reads it; there is no global instance.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/input/input_event.h"
#include "platform/input/key.h"
#include "platform/input/touch.h"

namespace kelvaro {

struct PointerState {
    glm::vec2 position{0.0f};  // pixels, origin bottom-left
    glm::vec2 delta{0.0f};     // movement since the previous frame
    bool held = false;         // pressed at the end of this frame
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool releaseWasCancel = false;  // this frame's release was the system cancelling the finger
    bool hovers = false;            // a mouse, not a finger
    glm::vec2 scrollDelta{0.0f};    // wheel turns this frame, notches, +y away from the user
    bool rightHeld = false;
    bool middleHeld = false;
    bool rightPressedThisFrame = false;
    bool middlePressedThisFrame = false;
};

class Input {
public:
    // Steps the state at the Input stage of every frame of this scene.
    explicit Input(Scene& scene);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Host events and injected ones alike; applied at the start of the next frame.
    void Queue(InputEvent event);

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at index in [0, touchCount()).
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    // The touch of this finger, or nullptr when it is not on the screen this frame.
    const Touch* FindTouch(int fingerId) const;

    const PointerState& pointer() const { return pointer_; }

    bool GetKey(Key key) const { return keysHeld_.contains(key); }
    // The key went down this frame (auto-repeat counts).
    bool GetKeyDown(Key key) const { return keysPressed_.contains(key); }
    // Text typed this frame, UTF-8.
    const std::string& typedText() const { return typedText_; }

private:
    void StepFrame();
    // Applies one event; false when it has to wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyEvent(const FingerDown& event);
    bool ApplyEvent(const FingerMove& event);
    bool ApplyEvent(const FingerUp& event);
    bool ApplyEvent(const FingerCancel& event);
    bool ApplyEvent(const MouseMove& event);
    bool ApplyEvent(const MouseButton& event);
    bool ApplyEvent(const Wheel& event);
    bool ApplyEvent(const KeyChange& event);
    bool ApplyEvent(const TextTyped& event);
    void ApplyFingerMove(int fingerId, glm::vec2 position);
    void ApplyFingerEnd(int fingerId, std::optional<glm::vec2> position, TouchPhase phase);
    void PressPointer(glm::vec2 position, bool hovers);
    void ReleasePointer(glm::vec2 position, bool cancel);
    Touch* FindLiveTouch(int fingerId);

    StageHandle stage_;
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::optional<int> primaryFinger_;
    PointerState pointer_;
    glm::vec2 pointerAtFrameStart_{0.0f};
    std::set<Key> keysHeld_;
    std::set<Key> keysPressed_;
    std::string typedText_;
};

}  // namespace kelvaro
