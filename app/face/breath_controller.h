// Breathing: on an avatar's root, next to its animation component, it adds a small bend to the spine,
// chest, neck and head every frame after the pose has been applied, following an eased cycle of
// breathing in, breathing out and a short rest. The shoulders (the upper arms on a rig without shoulder
// bones) keep their orientation, so the arms do not swing with the chest.
//
// At start each bone's bend axis is chosen once, with the root turned straight: of the bone's forward,
// right and up axes, the one closest to the root's left–right line (the smallest 1 − |d|, forward before
// right before up on a tie) carries the bend, and the sign of d makes a positive angle bend every bone the
// same way whichever way its axes point. A positive angle bends the bone's top towards the avatar's front
// (the avatar faces −Z, so that is a negative turn about the right-pointing axis in this right-handed space).
//
// Each ease starts where the last ended: breathing in eases to the inhale angles over the inhale time
// (sine-out or quadratic in-out), breathing out to the exhale angles over the exhale time (quadratic
// in-out), then the rest holds the exhale angles. All times are stretched by durationRate at once, the
// angles scaled by effectRate from the next ease on. The defaults make a 3.8 s cycle.
//
// Breathing is slow, small motion, and a window draws only changed frames: given a screen measure
// (SetScreenMeasure: how many pixels apart two world points appear), each ease is cut into equal steps of
// its angles, as many as the pixels by which its whole change moves the trunk on screen (the farthest of
// the chest, the neck, the head, the crown and the shoulders) or, where more, the degrees by which it turns
// a bone; the bend changes only when the eased angles reach the next step, and between steps the bones are
// left as they are, so no frame is drawn for a movement below a pixel or a turn below a degree. The measure
// is read when each ease begins. The steps fall on the ease's own curve and the phases keep their times
// exactly; NextDueTime tells when the next step (or phase) comes. Without a measure every frame bends the
// bones.
//
// It does nothing without an animation controller on the avatar (a warning, once). The bend goes onto the
// pose of the frame: a bone that nothing has written since the last bend first gets that bend taken back,
// so bends never pile up, even while the animation writes no pose. While the animation component is off
// (someone else holds the pose) or this one is disabled (breath_switch.h), the last bend is taken back
// and the bones are left alone. A missing trunk bone is skipped, a side without a shoulder or upper arm
// holds nothing.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_bones.h"

namespace kelvaro {

class BreathController : public Component {
public:
    enum class Phase { Inhaling, Exhaling, Rest };
    enum class InhaleEasing { EaseOutSine, EaseInOutQuad };

    // Degrees for the angles, seconds for the times.
    struct Settings {
        float durationRate = 1.0f;
        float effectRate = 1.0f;
        float inhaleSeconds = 1.2f;
        float exhaleSeconds = 2.4f;
        float restSeconds = 0.2f;
        float spineInhale = 2.0f;
        float spineExhale = -2.0f;
        float chestInhale = -3.0f;
        float chestExhale = 3.0f;
        float neckInhale = 0.5f;
        float neckExhale = -0.5f;
        float headInhale = 0.5f;
        float headExhale = -0.5f;
        InhaleEasing inhaleEasing = InhaleEasing::EaseOutSine;
    };

    // The eased angle about one local axis of one bone.
    struct Ease {
        float inhale = 0.0f;  // the target at the end of breathing in
        float exhale = 0.0f;  // the target at the end of breathing out
        float inhaleSeconds = 0.0f;
        float exhaleSeconds = 0.0f;
        double startTime = 0.0;
        float startValue = 0.0f;
        float change = 0.0f;
        float seconds = 0.0f;  // the nominal length of the current ease
        float lastValue = 0.0f;
    };

    struct Segment {
        HumanBodyBones bone;
        Ref<GameObject> object;
        std::array<Ease, 3> axes;  // about the bone's local x, y and z
        // The last bend and the local rotation it left, to take it back from a pose nobody rewrote.
        glm::quat bend{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat bent{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Which Ease (0 x, 1 y, 2 z) of a bone carries the bend, given the dot products of its forward, right
    // and up axes with the left–right line, and the sign of that dot product (+1 for 0).
    struct BendAxis {
        size_t ease;
        float sign;
    };
    static BendAxis ChooseBendAxis(float forward, float right, float up);

    // How many pixels apart two world points appear on the screen the avatar is drawn on.
    using ScreenMeasure = std::function<float(const glm::vec3& from, const glm::vec3& to)>;

    // Public tuning values: the angles and the two phase times are read at start.
    Settings settings;

    BreathController() = default;
    explicit BreathController(const Settings& tuning) : settings(tuning) {}

    void SetScreenMeasure(ScreenMeasure measure) { measure_ = std::move(measure); }
    // The time of the next step of the bend, or of the end of the phase.
    double NextDueTime() const override;

    Phase phase() const { return phase_; }
    // The equal steps the current ease is cut into (0 without a screen measure: it follows every frame).
    int steps() const { return steps_; }
    // The segments built at start, spine to head; a missing bone's reads empty.
    const std::array<Segment, 4>& segments() const { return segments_; }

protected:
    void Start() override;
    void OnDisable() override { TakeBackBend(); }

private:
    void Step();
    void TakeBackBend();
    void StartEases();
    // The pixels by which the whole change of the eases just begun moves the trunk on screen.
    float ChangeInPixels() const;
    // Evaluates every ease and turns the bones; true once every ease is over.
    bool Bend();
    // The share of its change an ease has made `t` seconds into `length`, along the current phase's curve,
    // and the time at which it reaches a share.
    float Progress(float t, float length) const;
    float TimeAtProgress(float share, float length) const;
    float Evaluate(Ease& ease) const;
    bool IsOver(const Ease& ease) const;
    void Configure(Segment& segment, const Transform& root, float inhale, float exhale) const;
    Ref<GameObject> BoneObject(HumanBodyBones bone) const;
    double Now() const { return scene().time().time; }

    Ref<Animator> animator_;
    std::array<Segment, 4> segments_{};
    Ref<GameObject> leftShoulder_;
    Ref<GameObject> rightShoulder_;
    Phase phase_ = Phase::Inhaling;
    double restEnd_ = 0.0;
    ScreenMeasure measure_;
    double easeStart_ = 0.0;    // when the current eases began
    float easeSeconds_ = 0.0f;  // their nominal length
    int steps_ = 0;
    StageHandle stage_;
};

}  // namespace kelvaro
