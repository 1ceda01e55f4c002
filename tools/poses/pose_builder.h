// Builds a full muscle-space pose from body parts, in degrees and in the words one would use to pose a
// person: "thigh 90° forward", "knee bent 90°", "arm 80° down", "elbow bent 30°".
//
// A builder starts as a person standing at ease (legs straight, arms hanging at the sides, elbows and
// fingers softly bent, head level); each call sets one body part and leaves the rest alone, so later
// calls win. Angles are measured from standing straight with the arms held out sideways (the T-pose):
// that is where every angle below is 0. The builder turns them into muscle values through each muscle's
// range and zero pose, so the pose reads the same on every avatar; muscle values stay within [-1, 1].
//
// The gestures (pose_gestures.cpp) are fixed arrangements of several parts: a hand on the hip, arms
// crossed, kneeling, lying on the back, and so on.
//
// Where the body stands is not decided here: body position and height come from placing the pose on an
// avatar (pose_placement.h); the builder only says how the body is turned and, for poses in the air, how
// high above the floor it should float.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/humanoid/human_pose.h"
#include "platform/humanoid/muscles.h"

namespace kelvaro::poses {

enum class Side { Left, Right };

inline Side Other(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

// Finger arrangements of one hand.
enum class HandShape {
    Relaxed,  // fingers softly curled
    Open,     // fingers straight and a little apart
    Flat,     // fingers straight and together (a salute, a palm pressed on something)
    Fist,
    Point,  // index straight, the others curled
    Peace,  // index and middle straight and apart
    Grip,   // curled around a handle
};

class PoseBuilder {
public:
    PoseBuilder();

    // The pose, with body position (0, 1, 0); placement sets the real height.
    HumanPose Build() const;
    float liftMetres() const { return lift_; }
    // The muscles whose current value was asked to go beyond [-1, 1] and was held at the limit.
    std::vector<std::string> clampedMuscles() const;

    // --- Whole body ---
    // Turns the whole body, as its hips are turned (the legs follow the hips, the trunk bends from
    // them): pitch leans it forward (positive) or back, yaw turns it to its left, roll tips it towards
    // its left side. Applied yaw, then pitch, then roll.
    PoseBuilder& Body(float pitchForward, float yawLeft = 0.0f, float rollLeft = 0.0f);
    // For poses in the air: the lowest point of the body this far above the floor.
    PoseBuilder& Lift(float metres);
    // A standing pose whose other foot is off the floor on purpose. Without it, placement brings both
    // feet of a standing pose down onto the floor.
    PoseBuilder& OnOneFoot(Side side);
    std::optional<Side> oneFoot() const { return oneFoot_; }
    // A pose of a category that rests on the floor (a bow among kneeling poses) that stands on its
    // feet: placement treats it as a standing pose.
    PoseBuilder& OnFeet();
    bool onFeet() const { return onFeet_ || oneFoot_.has_value(); }

    // --- Trunk and head --- (spread over spine, chest and upper chest; over neck and head)
    PoseBuilder& Trunk(float bendForward, float bendLeft = 0.0f, float turnLeft = 0.0f);
    PoseBuilder& Head(float nodDown, float turnLeft = 0.0f, float tiltLeft = 0.0f);

    // --- Arms ---
    // raise: 0 held out sideways, −90 hanging down, +60 raised high; forward: swung forward of the
    // shoulder line (negative: back); twistOut turns the arm about its length, thumb up and back. The
    // two swings combine into one turn, so an arm swung far forward needs a lower raise to stay level
    // (ReachForward knows how).
    PoseBuilder& Arm(Side side, float raise, float forward, float twistOut = 0.0f);
    PoseBuilder& Shoulder(Side side, float up, float forward = 0.0f);
    // bend: 0 straight, 90 a right angle; twistOut turns the forearm palm up (negative: palm down).
    PoseBuilder& Elbow(Side side, float bend, float twistOut = 0.0f);
    // bendPalmward: the hand folds towards the palm; towardsThumb: sideways.
    PoseBuilder& Wrist(Side side, float bendPalmward, float towardsThumb = 0.0f);
    PoseBuilder& Fingers(Side side, HandShape shape);

    // --- Legs ---
    // forward: the thigh swung forward (negative: back); out: spread sideways; twistOut: knee turned out.
    PoseBuilder& Thigh(Side side, float forward, float out = 0.0f, float twistOut = 0.0f);
    PoseBuilder& Knee(Side side, float bend, float twistOut = 0.0f);
    // pointDown: the toes down (negative: pulled up); rollOut: the sole turned outwards.
    PoseBuilder& Foot(Side side, float pointDown, float rollOut = 0.0f);
    // The foot turned so that its sole lies level, as it does standing straight, whatever the body's
    // pitch, the thigh and the knee end up as (the angle is worked out when the pose is built);
    // heelRaise lifts the heel (the toes down) by that much more. Foot() undoes it.
    PoseBuilder& FlatFoot(Side side, float heelRaise = 0.0f);
    // Bends the knee this much more and the thigh half as much, so the foot comes up and stays below
    // the hip. Placement uses it to bring both feet down together.
    PoseBuilder& BendLeg(Side side, float degrees);
    PoseBuilder& Toes(Side side, float bendUp);

    // --- Both sides alike ---
    PoseBuilder& Arms(float raise, float forward, float twistOut = 0.0f);
    PoseBuilder& Elbows(float bend, float twistOut = 0.0f);
    PoseBuilder& Wrists(float bendPalmward, float towardsThumb = 0.0f);
    PoseBuilder& Hands(HandShape shape);
    PoseBuilder& Thighs(float forward, float out = 0.0f, float twistOut = 0.0f);
    PoseBuilder& Knees(float bend, float twistOut = 0.0f);
    PoseBuilder& Feet(float pointDown, float rollOut = 0.0f);
    PoseBuilder& FlatFeet(float heelRaise = 0.0f);

    // --- Gestures (pose_gestures.cpp) ---
    // One arm:
    PoseBuilder& ArmDown(Side side);         // hanging at the side, elbow soft
    PoseBuilder& HandOnHip(Side side);       // elbow out
    PoseBuilder& HandBehindBack(Side side);  // at the small of the back
    PoseBuilder& HandOnChest(Side side);     // over the heart
    PoseBuilder& HandToChin(Side side);      // thinking
    PoseBuilder& HandToMouth(Side side);     // fingertips at the lips
    PoseBuilder& HandToCheek(Side side);
    PoseBuilder& HandBehindHead(Side side);  // elbow up and out
    PoseBuilder& Salute(Side side);
    PoseBuilder& Wave(Side side);       // open hand up by the head
    PoseBuilder& PeaceSign(Side side);  // by the face
    PoseBuilder& PointForward(Side side);
    PoseBuilder& ReachForward(Side side, float belowLevel);  // straight ahead, open hand
    PoseBuilder& ArmUp(Side side);                           // straight up
    // Both arms:
    PoseBuilder& ArmsCrossed();        // forearms folded over the chest
    PoseBuilder& HandsClaspedFront();  // hands together below the waist
    PoseBuilder& HandsOnBelly();
    PoseBuilder& PrayerHands();  // palms together before the chest
    PoseBuilder& FistsAtChin();
    // Legs and the whole body:
    PoseBuilder& WeightOn(Side side);            // standing on this leg, the other knee soft
    PoseBuilder& Step(Side side, float length);  // this leg forward, the other back
    PoseBuilder& Kneel();                        // upright on both knees, shins on the floor
    PoseBuilder& SitOnFloor();                   // legs straight ahead
    PoseBuilder& SitCrossLegged();               // shins crossed before the body, back upright
    PoseBuilder& SitOnChair();                   // thighs level, shins down
    // Lying flat, first turned to the left by yawLeft (so the head points the other way).
    PoseBuilder& LieOnBack(float yawLeft = 0.0f);
    PoseBuilder& LieOnFront(float yawLeft = 0.0f);
    PoseBuilder& LieOnSide(Side side, float yawLeft = 0.0f);

private:
    // Sets one muscle, held to [-1, 1].
    PoseBuilder& Muscle(Muscle_TYPE muscle, float value);
    // This builder with the flat feet turned level.
    PoseBuilder Finished() const;
    // The muscle value that turns this muscle's bone `degrees` from its zero pose (positive towards the
    // muscle's +1 end).
    void SetAngle(Muscle_TYPE muscle, float degreesFromZero);
    static Muscle_TYPE Sided(Muscle_TYPE leftMuscle, Side side);

    // The leg angles as last asked for, which FlatFoot and BendLeg build on.
    struct LegAngles {
        float thighForward = 0.0f, thighOut = 0.0f, thighTwist = 0.0f;
        float kneeBend = 0.0f, kneeTwist = 0.0f;
        float footPoint = 0.0f, footRoll = 0.0f;
        std::optional<float> flatFootHeelRaise;
    };
    LegAngles& Leg(Side side) { return legs_[side == Side::Left ? 0 : 1]; }

    HumanPose pose_;
    std::array<bool, kMuscleCount> clamped_{};
    std::array<LegAngles, 2> legs_{};
    float bodyPitch_ = 0.0f;
    float lift_ = 0.0f;
    std::optional<Side> oneFoot_;
    bool onFeet_ = false;
};

}  // namespace kelvaro::poses
