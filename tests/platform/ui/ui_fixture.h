// A scene with input, an event system and one 800 × 600 canvas, and helpers to place elements and drive
// the pointer, for the interface tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro::ui {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { canvas.pixelSize = {800, 600}; }

    // An element whose lower-left corner is at `corner` (pixels from its parent's lower-left corner).
    GameObject& Element(const char* name, glm::vec2 corner, glm::vec2 size, GameObject* parent = nullptr,
                        bool withImage = true) {
        GameObject& object = scene.CreateObject(name, parent != nullptr ? parent : &canvasObject);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        if (withImage) object.AddComponent<Image>();
        return object;
    }

    void Frame(std::vector<InputEvent> events = {}) {
        for (auto& e : events) input.Queue(std::move(e));
        scene.RunFrame(1.0f / 60.0f);
    }
    void Press(glm::vec2 at) { Frame({FingerDown{0, at}}); }
    void MoveTo(glm::vec2 at) { Frame({FingerMove{0, at}}); }
    void Release(glm::vec2 at) { Frame({FingerUp{0, at}}); }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }

    Scene scene;
    Input input{scene};
    EventSystem events{scene, input};
    GameObject& canvasObject = scene.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

}  // namespace kelvaro::ui
