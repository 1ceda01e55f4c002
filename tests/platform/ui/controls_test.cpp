// The controls' own rules, driven by code: events, slider, toggle, scrollbar, scroll list, colour
// picker, input field, fade groups.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/ui/vertical_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace kelvaro::ui {
namespace {

using ControlsTest = UiFixture;

// Handlers added by AddListener can be swapped as a group, while the one added by
// AddPersistentListener stays and runs ahead of them.
TEST_F(ControlsTest, DroppingRunTimeClickHandlersKeepsTheScenes) {
    auto& button = Element("Pose", {0, 0}, {100, 40}).AddComponent<Button>();
    std::vector<std::string> calls;
    button.onClick.AddPersistentListener([&] { calls.push_back("scene"); });
    button.onClick.AddListener([&] { calls.push_back("old pose"); });

    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { calls.push_back("new pose"); });
    button.onClick.AddListener([&] { calls.push_back("interface mode"); });
    button.onClick.Invoke();

    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "new pose", "interface mode"}));
    EXPECT_EQ(button.onClick.persistentListenerCount(), 1u);
}

// Invoke works on the list as it stood at the start, so a listener may clear or extend the event
// while it runs. A listener added with an object is skipped once that object is destroyed.
TEST_F(ControlsTest, EventsSurviveListenersThatChangeThemAndSkipListenersWhoseTargetIsGone) {
    Event<> event;
    GameObject& owner = scene.CreateObject("Owner");
    int ownerCalls = 0;
    int laterCalls = 0;
    event.AddListener([&] { event.RemoveAllListeners(); });
    // The second argument ties this listener to the owner's lifetime; the others have no such tie.
    event.AddListener([&] { ++ownerCalls; }, &owner);
    event.AddListener([&] { event.AddListener([&] { ++laterCalls; }); });

    event.Invoke();  // runs the list as it was when the call began
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    // The first listener emptied the list of three and the third then added one, so only the late
    // listener is left.
    EXPECT_EQ(event.listenerCount(), 1u);

    // The clearing above also removed the owner's listener, so it is added again; otherwise the
    // unchanged count below would prove nothing about the destroyed owner.
    event.AddListener([&] { ++ownerCalls; }, &owner);
    scene.Destroy(owner);
    event.Invoke();
    EXPECT_EQ(ownerCalls, 1);
    EXPECT_EQ(laterCalls, 1);
}

// Setting the label only stores the string; the text component keeps its old content until Refresh
// copies the label over.
TEST_F(ControlsTest, ButtonShowsItsLabelOnRefresh) {
    GameObject& object = Element("Pose", {0, 0}, {100, 40});
    auto& button = object.AddComponent<Button>();
    button.labelText = &Element("Label", {0, 0}, {100, 40}, &object, false).AddComponent<Text>();
    button.label = "たつ1-01";
    EXPECT_EQ(button.labelText->text, "");
    button.Refresh();
    EXPECT_EQ(button.labelText->text, "たつ1-01");
}

// A value is clamped first and then compared with the current one, so a request out of range is
// heard only if the clamped result differs.
TEST_F(ControlsTest, SliderClampsAndNotifiesOnlyWhenAskedAndChanged) {
    auto& slider = Element("Mix", {0, 0}, {200, 20}).AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetMinValue(-1.0f);
    slider.SetMaxValue(1.0f);

    struct Step {
        float set;
        bool notify;
        float value;
    };
    // With the range -1 to 1, 3 becomes 1 and is heard, 7 becomes 1 again and is not, -0.25 is set
    // quietly, and -9 becomes -1 and is heard.
    const Step steps[] = {{0.5f, true, 0.5f},
                          {3.0f, true, 1.0f},
                          {7.0f, true, 1.0f},
                          {-0.25f, false, -0.25f},
                          {-9.0f, true, -1.0f}};
    for (const Step& s : steps) {
        if (s.notify) {
            slider.SetValue(s.set);
        } else {
            slider.SetValueWithoutNotify(s.set);
        }
        EXPECT_EQ(slider.value(), s.value) << s.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, -1.0f}));
    // The value stands at the minimum: (-1 - -1) / 2 = 0.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);

    slider.SetMinValue(0.0f);  // re-clamps, and the change is heard
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(heard.back(), 0.0f);
    // The maximum goes up first because 3.4 would otherwise be clamped to 1 and the rounding to 3
    // would not show.
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.value(), 3.0f);
}

// The fill and handle are placed through their anchors, as shares of the parent's size, so the
// value maps straight to an anchor coordinate.
TEST_F(ControlsTest, SliderLaysOutItsFillAndHandleFromTheValue) {
    GameObject& object = Element("Slider", {0, 0}, {200, 20});
    auto& slider = object.AddComponent<Slider>();
    slider.fillRect = Element("Fill", {0, 0}, {0, 0}, &object).GetComponent<RectTransform>();
    slider.handleRect = Element("Handle", {0, 0}, {10, 10}, &object).GetComponent<RectTransform>();
    slider.SetValue(0.25f);
    EXPECT_EQ(slider.fillRect->anchorMax, glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(slider.handleRect->anchorMin.x, 0.25f);
    // The direction is a plain field, so UpdateVisuals has to be called for it to show. Filling
    // from the top, a value of 0.25 covers the top quarter, from 1 - 0.25 = 0.75 up to 1.
    slider.direction = SliderDirection::TopToBottom;
    slider.UpdateVisuals();
    EXPECT_EQ(slider.fillRect->anchorMin, glm::vec2(0.0f, 0.75f));
    EXPECT_EQ(slider.fillRect->anchorMax, glm::vec2(1.0f, 1.0f));
}

// The graphic's state covers the images below it too, so the knob, a child of the check mark, must
// follow each change.
TEST_F(ControlsTest, SettingAToggleNotifiesItsHandler) {
    GameObject& object = Element("Option", {0, 0}, {40, 40});
    auto& toggle = object.AddComponent<Toggle>();
    toggle.graphic = Element("Check", {0, 0}, {40, 40}, &object).GetComponent<Image>();
    // A check mark drawn in two pieces shows and hides as one.
    const Image* knob =
        Element("Knob", {0, 0}, {20, 20}, &toggle.graphic->gameObject()).GetComponent<Image>();
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

    toggle.SetIsOn(true);
    toggle.SetIsOn(true);  // no change, nothing heard
    EXPECT_TRUE(toggle.graphic->enabled());
    EXPECT_TRUE(knob->enabled());
    // The quiet setter skips the handler but still updates the images. It also turns the toggle
    // off, which makes the next SetIsOn(true) a real change and gives the second entry in the
    // heard list.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.graphic->enabled());
    EXPECT_FALSE(knob->enabled());
    toggle.SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

// The handle takes the size's share of the track, 0.25 * 400 = 100 pixels, and the value moves it
// over the remaining 300. Value 1 puts it at 300 to 400 and value 0 at 0 to 100.
TEST_F(ControlsTest, ScrollbarPositionOneIsTheTop) {
    GameObject& object = Element("Scrollbar", {0, 0}, {20, 400});
    auto& scrollbar = object.AddComponent<Scrollbar>();
    scrollbar.handleRect = Element("Handle", {0, 0}, {0, 0}, &object).GetComponent<RectTransform>();
    scrollbar.handleRect->pivot = glm::vec2(0.5f);
    scrollbar.SetSize(0.25f);
    std::vector<float> heard;
    scrollbar.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    scrollbar.SetValue(1.0f);
    EXPECT_EQ(scrollbar.handleRect->screenRect()->max.y, 400.0f);
    EXPECT_EQ(scrollbar.handleRect->screenRect()->min.y, 300.0f);
    scrollbar.SetValueWithoutNotify(0.0f);
    EXPECT_EQ(scrollbar.handleRect->screenRect()->min.y, 0.0f);
    // The value is clamped to 1. It is heard because the quiet call before had moved the bar to 0;
    // without that call nothing would have changed.
    scrollbar.SetValue(5.0f);
    EXPECT_EQ(scrollbar.value(), 1.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 1.0f}));
}

// A list 300 pixels tall at (100, 100) over ten 60-pixel rows, with a scrollbar beside it.
class ScrollListTest : public UiFixture {
protected:
    // The content hangs from the viewport's top edge: its anchors span the full width at the top
    // and its pivot is there too, so the height that the layout gives it grows downwards. Ten rows
    // of 60 make 600 pixels in a view of 300, which leaves 300 to scroll.
    ScrollListTest() {
        list.content = &Rect(contentObject);
        list.content->anchorMin = {0, 1};
        list.content->anchorMax = {1, 1};
        list.content->pivot = {0.5f, 1};
        list.content->sizeDelta = {0, 0};
        contentObject.AddComponent<VerticalLayout>();
        for (int i = 0; i < 10; ++i) Element("Row", {0, 0}, {200, 60}, &contentObject);
        listObject.AddComponent<RectMask>();
        list.verticalScrollbar = &Element("Scrollbar", {300, 100}, {20, 300}).AddComponent<Scrollbar>();
        Frame();  // lays the rows out; the list starts and follows its scrollbar
    }

    static RectTransform& Rect(GameObject& object) { return *object.GetComponent<RectTransform>(); }
    // Computed at each call, so a test sees where the content stands after its latest step.
    ScreenRect ContentRect() const { return *list.content->screenRect(); }

    // The order of these members matters: they are initialised as declared, before the
    // constructor's body runs, and the content needs the list object as its parent.
    GameObject& listObject = Element("List", {100, 100}, {200, 300});
    GameObject& contentObject = Element("Content", {0, 0}, {0, 0}, &listObject, false);
    ScrollRect& list = listObject.AddComponent<ScrollRect>();
};

// Screen y grows upwards and the viewport spans 100 to 400. At position 1 the content's top meets
// 400, and at position 0 its bottom meets 100. The scrollbar's size is the visible share, 300 /
// 600 = 0.5.
TEST_F(ScrollListTest, StartsAtTheTopAndFollowsItsScrollbar) {
    EXPECT_EQ(ContentRect().max.y, 400.0f);
    EXPECT_EQ(ContentRect().size().y, 600.0f);
    EXPECT_EQ(list.verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(list.verticalScrollbar->size(), 0.5f);
    EXPECT_EQ(list.verticalScrollbar->value(), 1.0f);

    list.verticalScrollbar->SetValue(0.0f);
    EXPECT_EQ(ContentRect().min.y, 100.0f);
    EXPECT_EQ(list.verticalNormalizedPosition(), 0.0f);
    list.verticalScrollbar->SetValue(1.0f);  // "scroll back to the top"
    EXPECT_EQ(ContentRect().max.y, 400.0f);

    // Half of the 300 hidden pixels moves the content's top from 400 to 550, and the scrollbar
    // follows a position set by code.
    list.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(ContentRect().max.y, 550.0f);
    EXPECT_EQ(list.verticalScrollbar->value(), 0.5f);
}

// Row i spans 400 - 60 * (i + 1) to 400 - 60 * i, so the row with index 5 covers 40 to 100 and
// holds y = 70.
TEST_F(ScrollListTest, RowsScrolledOutOfViewCannotBeHit) {
    const glm::vec2 belowTheList{150, 70};  // where the sixth row lies, outside the viewport
    EXPECT_EQ(RaycastGraphics(scene, belowTheList), nullptr);
    // Without the mask the same point hits the row, which shows that the mask, not an empty spot,
    // caused the miss above.
    listObject.GetComponent<RectMask>()->SetEnabled(false);
    Graphic* hit = RaycastGraphics(scene, belowTheList);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().siblingIndex(), 5u);
}

// The press starts on the first row, at 340 to 400, so that row's button would be clicked if the
// drag did not take over the press.
TEST_F(ScrollListTest, DraggingAListFollowsTheFingerStopsAtTheEndsAndDoesNotClickTheRow) {
    int clicks = 0;
    contentObject.child(0).AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Press({150, 380});
    MoveTo({150, 385});  // within the drag threshold: still a press on the row
    EXPECT_EQ(ContentRect().max.y, 400.0f);
    // The five pixels moved inside the threshold are not made up for: 400 + (480 - 385) = 495.
    MoveTo({150, 480});
    EXPECT_EQ(ContentRect().max.y, 495.0f) << "moves by what the finger moved since the last frame";
    // The finger moves 420 further, which would put the top at 915, but the content stops at 700,
    // where its bottom reaches the viewport's.
    MoveTo({150, 900});
    EXPECT_EQ(ContentRect().min.y, 100.0f) << "stops at the bottom end";
    Release({150, 900});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.verticalScrollbar->value(), 0.0f);

    // A short drag that ends over the same row does not click it either.
    list.SetVerticalNormalizedPosition(1.0f);
    // Fifteen pixels pass the threshold. The row moves along to 355 to 415, so the release at 395
    // is still over it and only the drag keeps the click away.
    Press({150, 380});
    MoveTo({150, 395});
    Release({150, 395});
    EXPECT_EQ(ContentRect().max.y, 415.0f);
    EXPECT_EQ(clicks, 0);
    Tap({150, 380});
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

// A notch is 100 units whatever the content's length, so the first one moves the position by 100 /
// 300, from 1 to 2/3.
TEST_F(ScrollListTest, TheWheelOverItsButtonsScrollsTheListByAStepPerNotchAndStopsAtTheEnds) {
    int clicks = 0;
    // Each row gets a button because the rows move under the still pointer, and the wheel has to
    // reach the list through whichever one is there.
    for (size_t i = 0; i < contentObject.childCount(); ++i) {
        contentObject.child(i).AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    }
    // The move comes before the wheel in the same frame, so the wheel acts at the new place.
    const auto wheelAt = [&](glm::vec2 at, float notches) { Frame({MouseMove{at}, Wheel{{0, notches}}}); };
    const glm::vec2 overARow{150, 300};

    wheelAt(overARow, -1);
    EXPECT_EQ(ContentRect().max.y, 500.0f) << "towards the user: 100 units on, the content goes up";
    EXPECT_FLOAT_EQ(list.verticalScrollbar->value(), 2.0f / 3.0f);
    wheelAt(overARow, -0.5f);
    EXPECT_EQ(ContentRect().max.y, 550.0f) << "half a notch moves half as far";
    wheelAt(overARow, -5);
    EXPECT_EQ(ContentRect().min.y, 100.0f) << "stops at the bottom end";
    EXPECT_EQ(list.verticalScrollbar->value(), 0.0f);
    wheelAt(overARow, 1);
    EXPECT_EQ(ContentRect().max.y, 600.0f) << "away from the user: back towards the top";
    wheelAt(overARow, 9);
    EXPECT_EQ(ContentRect().max.y, 400.0f) << "stops at the top end";
    EXPECT_EQ(list.verticalScrollbar->value(), 1.0f);
    EXPECT_EQ(clicks, 0);

    wheelAt({600, 300}, -1);
    EXPECT_EQ(ContentRect().max.y, 400.0f) << "beside the list, over nothing, nothing scrolls";

    canvas.scaleFactor = 0.5f;  // the list is now 150 pixels tall, at (50, 50)
    // This frame applies the new scale before the wheel turns. The viewport's top is then at 200,
    // and the step of 50 pixels brings the content's top to 250.
    Frame();
    wheelAt({75, 150}, -1);
    EXPECT_EQ(ContentRect().max.y, 250.0f) << "the step is in units: 100 units are 50 pixels";
}

// The picker works with only some of its sliders: green and blue have none here, and their
// channels live in the stored colour alone.
TEST_F(ControlsTest, ColorPickerNotifiesOnlyWhenAskedAndItsSlidersFollowEitherWay) {
    auto& picker = Element("Picker", {0, 0}, {200, 200}).AddComponent<ColorPicker>();
    picker.red = &Element("R", {0, 0}, {100, 10}).AddComponent<Slider>();
    picker.alpha = &Element("A", {0, 20}, {100, 10}).AddComponent<Slider>();
    picker.preview = &Element("Preview", {0, 40}, {10, 10}).AddComponent<Image>();
    std::vector<Color> heard;
    picker.onValueChanged.AddListener([&](const Color& c) { heard.push_back(c); });
    Frame();

    picker.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // The stored colour keeps 255 as given, while the slider can show no more than 1. The sliders
    // and the preview follow although the handler is not called.
    picker.SetColorWithoutNotify({0.3f, 0.4f, 0.6f, 255.0f});  // opaque written as 255
    EXPECT_EQ(picker.color(), (Color{0.3f, 0.4f, 0.6f, 255.0f}));
    EXPECT_EQ(picker.red->value(), 0.3f);
    EXPECT_EQ(picker.alpha->value(), 1.0f) << "the slider shows the channel clamped";
    EXPECT_EQ(picker.preview->color, picker.color());
    ASSERT_EQ(heard.size(), 1u);

    picker.red->SetValue(0.9f);  // the user moves one slider: only that channel changes
    ASSERT_EQ(heard.size(), 2u);
    // Only red is read from its slider. If the other channels were read back too, alpha would drop
    // from 255 to the slider's 1.
    EXPECT_EQ(heard.back(), (Color{0.9f, 0.4f, 0.6f, 255.0f}));
}

// An object's alpha is the product of the enabled groups on it and above it: 0.5 * 0.5 = 0.25 for
// the leaf, but 0.5 for the panel, which the inner group does not touch.
TEST_F(ControlsTest, FadeGroupsMultiplyDownTheTreeAndFadeThroughTheTweenRunner) {
    GameObject& panel = Element("Panel", {0, 0}, {400, 400});
    GameObject& inner = Element("Inner", {0, 0}, {200, 200}, &panel);
    GameObject& leaf = Element("Leaf", {0, 0}, {100, 100}, &inner);
    auto& outerGroup = panel.AddComponent<FadeGroup>();
    auto& innerGroup = inner.AddComponent<FadeGroup>();
    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.5f;
    EXPECT_FLOAT_EQ(GroupAlpha(leaf), 0.25f);
    EXPECT_FLOAT_EQ(GroupAlpha(panel), 0.5f);
    // A disabled group counts as a factor of 1.
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(GroupAlpha(leaf), 0.5f);
    innerGroup.SetEnabled(true);
    // The flag reaches downwards only: the leaf's button is blocked and the panel's, above the
    // group, is not.
    innerGroup.interactable = false;
    EXPECT_FALSE(leaf.AddComponent<Button>().IsInteractable());
    EXPECT_TRUE(panel.AddComponent<Button>().IsInteractable());

    // Starting from full alpha puts the halfway point of the fade at 0.5, which the check after 15
    // frames relies on.
    outerGroup.alpha = 1.0f;
    outerGroup.FadeTo(0.0f, 0.5f);
    EXPECT_TRUE(scene.tweens().IsTweening(outerGroup));
    for (int i = 0; i < 15; ++i) Frame();  // a quarter of a second at 60 frames a second
    EXPECT_NEAR(outerGroup.alpha, 0.5f, 0.05f);
    // In all 45 frames, 0.75 seconds, have passed, more than the fade's 0.5, so the alpha must
    // have landed on exactly 0.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(outerGroup.alpha, 0.0f);
}

// Typed text reaches the field only between the tap that focuses it and the end of the edit.
TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocusedAndEndsTheEditOnReturn) {
    GameObject& object = Element("Code", {0, 0}, {300, 40});
    auto& field = object.AddComponent<InputField>();
    field.textComponent = &Element("Shown", {0, 0}, {300, 40}, &object, false).AddComponent<Text>();
    field.placeholder = &Element("Hint", {0, 0}, {300, 40}, &object, false).AddComponent<Text>();
    // The limit counts characters, not bytes: "<b>" and two Japanese characters are five
    // characters but nine bytes of UTF-8.
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

    Frame({TextTyped{"ignored"}});
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(field.placeholder->enabled());

    Tap({10, 10});
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(events.WantsTextInput());
    Frame({TextTyped{"<b>あい"}});
    EXPECT_EQ(field.text(), "<b>あい");
    // Events apply in their order within the frame. The field is full, so the typed text is
    // dropped, and Backspace then removes the fifth character. The other way round, one new
    // character would have fitted.
    Frame({TextTyped{"うえ"}, KeyChange{Key::Backspace, true}});
    EXPECT_EQ(field.text(), "<b>あ") << "five characters kept, then the last one removed";
    EXPECT_EQ(field.textComponent->PlainText(), "<b>あ") << "typed markup is shown as typed";
    EXPECT_FALSE(field.placeholder->enabled());

    Frame({KeyChange{Key::Return, true}});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>あ"}));
    // This second edit changes no text, yet ending it is still reported.
    Tap({10, 10});
    Tap({700, 500});  // pressing elsewhere ends the edit too
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(events.currentSelected(), nullptr);
}

}  // namespace
}  // namespace kelvaro::ui
