// The touch reading that the viewer's orbit camera (OrbitCamera) and the AR turn of all avatars
// (ArPivotTurn) share: one finger or the mouse drags, two fingers pinch, and a slow automatic turn
// can run until the first touch.
//
// Every frame, in the pass after animation (LateUpdate), so that it acts on the pose of this frame:
//   1. automatic turn, while isAutoRotate is on;
//   2. with exactly one touch and no drag yet, or when the primary pointer was pressed this frame, a drag
//      starts at the pointer and the automatic turn goes off for good. Otherwise, with exactly two
//      touches: when either lifted (ended or cancelled) the next movement starts a new pinch; else, when
//      either moved, a pinch step runs, and the first step of a pinch records basePinchDistance. Every
//      two-touch frame ends the drag and the automatic turn;
//   3. a pointer release ends the drag; otherwise, while dragging, a drag step runs with the pointer's
//      travel since the last step (zero in the frame the drag started) and the pointer becomes the base.
// What a turn, a pinch and a drag step do belongs to the subclass. Touches are read raw: the interface
// switches these controls off where it wants the fingers for itself. A disabled control does nothing per
// frame and keeps its state.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/input/input.h"

namespace kelvaro {

class ObservationGesture : public Component {
public:
    // The scene's touches and pointer.
    explicit ObservationGesture(const Input& input) : input_(input) {}

    // Tuning settings.
    bool isAutoRotate = false;      // slow automatic turn; any touch clears it
    float swipeTurnSpeed = 30.0f;   // degrees of turn per 100 pixels of drag
    float autoRotateSpeed = 20.0f;  // degrees per second

    glm::vec3 baseMousePos{0.0f};    // pointer at the previous drag step, pixels (z unused)
    float basePinchDistance = 0.0f;  // pixels between the fingers when the current pinch began
    bool isMouseDown = false;        // a one-finger drag is in progress
    bool isPinchStart = true;        // the next two-finger movement starts a new pinch

protected:
    // Drag travel in pixels times swipeTurnSpeed gives hundredths of a degree.
    static constexpr float kTurnPerPixel = 0.01f;

    void LateUpdate() override;

    virtual void AutoTurn(float seconds) = 0;
    // A new pinch begins; basePinchDistance already holds its finger distance.
    virtual void BeginPinch() = 0;
    virtual void PinchStep(float fingerDistance) = 0;
    // travel: pointer movement in pixels since the previous drag step, +x right, +y up.
    virtual void DragStep(glm::vec2 travel) = 0;

private:
    void StartDragOrPinch(const Input& touches);
    void StepPinch(const Touch& first, const Touch& second);
    void EndOrStepDrag(const Input& touches);

    const Input& input_;
};

}  // namespace kelvaro
