#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Queues the events, then runs one frame.
    void Frame(std::vector<InputEvent> events = {}) {
        // The list is the function's own copy, so its events can be moved out. An empty list still
        // runs a frame, which is how tests let one-frame state expire.
        for (auto& e : events) input.Queue(std::move(e));
        scene.RunFrame(1.0f / 60.0f);
    }

    // The scene must be declared before the input: members are built in this order and destroyed
    // in reverse, so the scene exists for the input's whole life.
    Scene scene;
    Input input{scene};
};

TEST_F(InputTest, TouchPhasesStepAcrossFrames) {
    struct Step {
        std::vector<InputEvent> events;
        TouchPhase phase;
        glm::vec2 position;
        glm::vec2 delta;
    };
    // Delta is measured from the position at the end of the previous frame, however many moves
    // arrive. Two moves ending at (15, 30) after (10, 20) give (5, 10), not the last step's (2,
    // 6), and the lift at (16, 30) still adds (1, 0).
    const std::vector<Step> steps = {
        {{FingerDown{7, {10, 20}}}, TouchPhase::Began, {10, 20}, {0, 0}},
        {{}, TouchPhase::Stationary, {10, 20}, {0, 0}},
        {{FingerMove{7, {13, 24}}, FingerMove{7, {15, 30}}}, TouchPhase::Moved, {15, 30}, {5, 10}},
        {{FingerMove{7, {15, 30}}}, TouchPhase::Stationary, {15, 30}, {0, 0}},  // same place: no move
        {{FingerUp{7, {16, 30}}}, TouchPhase::Ended, {16, 30}, {1, 0}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        // Stops the test here if the touch is missing, before GetTouch(0) asks for it.
        ASSERT_EQ(input.touchCount(), 1) << "frame " << i;
        const Touch& touch = input.GetTouch(0);
        EXPECT_EQ(touch.fingerId, 7);
        EXPECT_EQ(touch.phase, steps[i].phase) << "frame " << i;
        EXPECT_EQ(touch.position, steps[i].position) << "frame " << i;
        EXPECT_EQ(touch.deltaPosition, steps[i].delta) << "frame " << i;
    }
    // An ended touch stays listed for the frame in which it ends and is dropped on the next.
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, CancelledTouchIsReportedOnceAndDoesNotCountAsAPlainRelease) {
    Frame({FingerDown{1, {5, 5}}});
    Frame({FingerCancel{1}});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    // A cancel still sets the release flag, so code that acts on a release has to look at
    // releaseWasCancel as well.
    EXPECT_TRUE(input.pointer().releasedThisFrame);
    EXPECT_TRUE(input.pointer().releaseWasCancel);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FirstFingerLeadsThePrimaryPointerUntilItLifts) {
    Frame({FingerDown{3, {100, 100}}});
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    EXPECT_TRUE(input.pointer().held);
    EXPECT_FALSE(input.pointer().hovers);
    EXPECT_EQ(input.pointer().position, glm::vec2(100, 100));

    Frame({FingerDown{4, {300, 300}}, FingerMove{4, {310, 300}}});
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_FALSE(input.pointer().pressedThisFrame);
    EXPECT_EQ(input.pointer().position, glm::vec2(100, 100));

    Frame({FingerMove{3, {120, 90}}});
    EXPECT_EQ(input.pointer().position, glm::vec2(120, 90));
    // From (100, 100) to (120, 90); the other finger's moves add nothing.
    EXPECT_EQ(input.pointer().delta, glm::vec2(20, -10));

    Frame({FingerUp{3, {120, 90}}});
    EXPECT_TRUE(input.pointer().releasedThisFrame);
    EXPECT_FALSE(input.pointer().held);

    // The second finger is now touch 0 but does not take over the pointer; a new finger does.
    Frame({FingerMove{4, {320, 300}}, FingerDown{5, {50, 60}}});
    // Finger 3 was listed as ended in the last frame and is gone now, so the remaining finger
    // moves up to index 0.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 4);
    EXPECT_EQ(input.GetTouch(1).fingerId, 5);
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    EXPECT_EQ(input.pointer().position, glm::vec2(50, 60));
}

TEST_F(InputTest, RightAndMiddleButtonsAreHeldWithoutPressingThePointer) {
    Frame({MouseMove{{300, 400}}, MouseButton{true, {310, 400}, MouseButtonKind::Right}});
    EXPECT_TRUE(input.pointer().rightHeld);
    EXPECT_TRUE(input.pointer().rightPressedThisFrame);
    EXPECT_FALSE(input.pointer().held) << "only the left button presses the pointer";
    EXPECT_FALSE(input.pointer().pressedThisFrame);
    EXPECT_EQ(input.pointer().position, glm::vec2(310, 400));

    Frame({MouseButton{true, {310, 400}, MouseButtonKind::Middle}, MouseMove{{330, 380}}});
    EXPECT_TRUE(input.pointer().rightHeld);
    EXPECT_FALSE(input.pointer().rightPressedThisFrame);
    EXPECT_TRUE(input.pointer().middlePressedThisFrame);
    EXPECT_EQ(input.pointer().delta, glm::vec2(20, -20));

    Frame({MouseButton{false, {330, 380}, MouseButtonKind::Right},
           MouseButton{false, {330, 380}, MouseButtonKind::Middle}});
    EXPECT_FALSE(input.pointer().rightHeld);
    EXPECT_FALSE(input.pointer().middleHeld);
    EXPECT_FALSE(input.pointer().releasedThisFrame);
}

TEST_F(InputTest, TapWithinOneFrameIsPressedAndReleased) {
    Frame({FingerDown{0, {40, 40}}, FingerUp{0, {40, 40}}});
    // Press and release both show in the one frame although held is already false, so polling held
    // alone would miss the tap. The touch likewise shows only its final phase.
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    EXPECT_TRUE(input.pointer().releasedThisFrame);
    EXPECT_FALSE(input.pointer().held);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, PressAfterAReleaseInTheSameFrameWaitsForTheNextFrame) {
    Frame({FingerDown{0, {40, 40}}});
    // Unlike a press followed by its release, a release followed by a press does not fit in one
    // frame. The press is held back, and so is everything queued behind it, including the key.
    Frame({FingerUp{0, {40, 40}}, FingerDown{0, {60, 60}}, KeyChange{Key::Escape, true}});
    EXPECT_TRUE(input.pointer().releasedThisFrame);
    EXPECT_FALSE(input.pointer().pressedThisFrame);
    EXPECT_FALSE(input.GetKey(Key::Escape)) << "later events keep their order";

    // Nothing new is queued; this frame works through what the last one left over.
    Frame();
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    EXPECT_EQ(input.pointer().position, glm::vec2(60, 60));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetKey(Key::Escape));
}

TEST_F(InputTest, MouseHoversAndPressesButAFingerLeadsWhileDown) {
    Frame({MouseMove{{200, 150}}});
    EXPECT_TRUE(input.pointer().hovers);
    EXPECT_FALSE(input.pointer().held);
    EXPECT_EQ(input.pointer().position, glm::vec2(200, 150));
    EXPECT_EQ(input.touchCount(), 0) << "the mouse is not a touch";

    Frame({MouseButton{true, {200, 150}}});
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    Frame({MouseButton{false, {210, 150}}});
    EXPECT_TRUE(input.pointer().releasedThisFrame);
    EXPECT_EQ(input.pointer().position, glm::vec2(210, 150));

    // The mouse events come after the finger and even include a press, yet position and hover
    // state still follow the finger.
    Frame({FingerDown{1, {10, 10}}, MouseMove{{500, 500}}, MouseButton{true, {500, 500}}});
    EXPECT_EQ(input.pointer().position, glm::vec2(10, 10));
    EXPECT_FALSE(input.pointer().hovers);
}

TEST_F(InputTest, KeysAreHeldUntilReleasedAndPressedForOneFrame) {
    // The key is pressed as 'A' and queried as 'a', so both characters must map to one key. Typed
    // text is separate from keys and is joined in the order it arrives.
    Frame({KeyChange{KeyForCharacter('A'), true}, TextTyped{"a"}, TextTyped{"あ"}});
    EXPECT_TRUE(input.GetKey(KeyForCharacter('a')));
    EXPECT_TRUE(input.GetKeyDown(KeyForCharacter('a')));
    EXPECT_EQ(input.typedText(), "aあ");

    Frame();
    EXPECT_TRUE(input.GetKey(KeyForCharacter('a')));
    EXPECT_FALSE(input.GetKeyDown(KeyForCharacter('a')));
    EXPECT_EQ(input.typedText(), "");

    Frame({KeyChange{KeyForCharacter('a'), false}});
    EXPECT_FALSE(input.GetKey(KeyForCharacter('a')));
}

TEST_F(InputTest, WheelTurnsAddUpOverTheFrameAndAreGoneOnTheNext) {
    Frame({MouseMove{{200, 150}}, Wheel{{0.0f, 1.0f}}, Wheel{{0.5f, 2.0f}}, Wheel{{0.0f, -0.25f}}});
    // The sums are 0 + 0.5 + 0 = 0.5 in x and 1 + 2 - 0.25 = 2.75 in y.
    EXPECT_EQ(input.pointer().scrollDelta, glm::vec2(0.5f, 2.75f));
    EXPECT_EQ(input.pointer().position, glm::vec2(200, 150)) << "the wheel does not move the pointer";

    Frame();
    EXPECT_EQ(input.pointer().scrollDelta, glm::vec2(0.0f));
    Frame({Wheel{{0.0f, -1.0f}}});
    EXPECT_EQ(input.pointer().scrollDelta, glm::vec2(0.0f, -1.0f));

    // Behind a press that has to wait, the wheel waits too and keeps its place in the order.
    Frame({MouseButton{true, {200, 150}}});
    Frame({MouseButton{false, {200, 150}}, MouseButton{true, {200, 150}}, Wheel{{0.0f, 1.0f}}});
    // Only the release was handled in this frame; the turn shows up together with the press in the
    // next.
    EXPECT_EQ(input.pointer().scrollDelta, glm::vec2(0.0f));
    Frame();
    EXPECT_TRUE(input.pointer().pressedThisFrame);
    EXPECT_EQ(input.pointer().scrollDelta, glm::vec2(0.0f, 1.0f));
}

TEST(InputScenes, TwoScenesKeepTheirOwnState) {
    Scene first;
    Scene second;
    Input firstInput(first);
    Input secondInput(second);
    firstInput.Queue(FingerDown{0, {1, 1}});
    first.RunFrame(0.02f);
    // The second scene runs a frame too, so its zero count shows that the finger did not reach it,
    // not merely that it had yet to update.
    second.RunFrame(0.02f);
    EXPECT_EQ(firstInput.touchCount(), 1);
    EXPECT_EQ(secondInput.touchCount(), 0);
}

}  // namespace
}  // namespace kelvaro
