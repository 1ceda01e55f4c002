// Finding an interface control by the name of its object, as scenarios name controls, and judging
// whether a user could operate it: it must exist, be shown and be interactable, and where the finger
// touches it must lie on the screen with nothing of the interface on top of it (a panel, the loading
// screen). A control inside a scroll list can be scrolled into view first, as a user scrolls to reach it.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/selectable.h"

namespace kelvaro {

// The first object of this name, hidden or shown, depth first through the scene; nullptr when none.
GameObject* FindObjectNamed(const Scene& scene, std::string_view name);

struct FoundControl {
    GameObject* object = nullptr;
    ui::Selectable* control = nullptr;  // set when `problem` is empty
    std::string problem;                // why a user cannot operate it, naming it
};

// A control (button, slider, toggle …) that is shown and interactable.
FoundControl FindControl(const Scene& scene, std::string_view name);

// Scrolls the nearest scroll list around the object so that the object lies wholly in its view.
void ScrollIntoView(const GameObject& object);

// The centre of the object's rectangle on the screen (pixels, origin bottom-left); none off-canvas.
std::optional<glm::vec2> ScreenCentre(const GameObject& object);

// Empty when a finger at `point` (pixels, origin bottom-left) touches `object` or something inside it;
// else why not, naming what lies there instead.
std::string WhyNotTouchedAt(const Scene& scene, const GameObject& object, glm::vec2 point, glm::ivec2 screen);

}  // namespace kelvaro
