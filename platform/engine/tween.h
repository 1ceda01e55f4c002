// Tweens: a value driven from where it was to a target over a duration along an easing curve
// (easing.h), advanced by the scene's tween pass after LateUpdate. The Scene owns one TweenRunner.
//
//   scene.tweens().MoveTo(camera, avatarPosition, 0.35f, EaseType::InOutQuart);
//   scene.tweens().TweenFloat(group, get, set, 0.0f, 0.7f, Ease::Flash(5));
//   scene.tweens().TweenFloat(icon, get, set, 0.2f, 1.0f, ease).SetLoops(-1, LoopType::Yoyo);
//
// Every tween is bound to a target scene object (a moved object, a fade group): IsTweening, Kill and
// Restart act on all tweens of one target, and a tween whose target is destroyed is dropped without a
// word (and without its completion callback). The start value is read when the tween is made; Restart
// goes back to it. A tween made (or restarted) during a frame is first advanced in the next frame, by
// that frame's time step; after `duration` seconds of frames it sets exactly its end value.
// Loops: SetLoops(count) plays the tween count times (-1: endlessly); with LoopType::Yoyo every second
// play runs backwards, from the end value to the start value along the reversed curve.
// Several tweens may drive one target at once; each writes in its turn, the newest last.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/frame_time.h"

namespace kelvaro {

class GameObject;
class SceneObject;

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState;
}

// A handle to one tween; it outlives the tween harmlessly (every call on a finished tween does nothing).
class Tween {
public:
    Tween() = default;

    // Made and not yet completed, killed or dropped.
    bool IsActive() const;
    // Plays the tween `count` times in all (-1: endlessly; 0 counts as 1).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Holds the tween at its start value for this long first.
    Tween& SetDelay(float seconds);
    // Runs once, after the tween has set its final value.
    Tween& OnComplete(std::function<void()> callback);
    // Stops the tween where it is.
    void Kill();

private:
    friend class TweenRunner;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<detail::TweenState> state_;
};

class TweenRunner {
public:
    explicit TweenRunner(const FrameTime& clock);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Moves the object to a world position; the target is the object.
    Tween MoveTo(GameObject& object, const glm::vec3& worldPosition, float duration, Ease ease);
    // Drives any float: get reads the start value now, set writes each new value.
    Tween TweenFloat(SceneObject& target, std::function<float()> get, std::function<void(float)> set,
                     float to, float duration, Ease ease);

    bool IsTweening(const SceneObject& target) const;
    void Kill(const SceneObject& target);
    // Sends every active tween of the target back to its start, delay included, and plays it again.
    void Restart(const SceneObject& target);

    // Whether a tween is still to move (or wait out its delay) in a later frame.
    bool HasActive() const;
    // The tween pass: advances every tween by the frame's time step.
    void Advance();

private:
    Tween Add(SceneObject& target, std::function<void(float progress)> apply, float duration, Ease ease);

    const FrameTime& clock_;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;  // in the order they were made
};

}  // namespace kelvaro
