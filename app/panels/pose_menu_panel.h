// The pose menu ("PoseMenu"), a card that opens on the left or the right of the stage below the slot bar:
// the category buttons ("CategoryButton0" … "CategoryButton16" with their English labels, and
// "CategoryButtonOriginal"), the scrolling list of the 60 pose buttons ("PoseList" holding "PoseButton01" …
// "PoseButton60", laid out two to a row, each with room for its pose's picture "PoseButton01Picture" … above
// its label), and the random and pose-catalogue buttons ("RandomButton",
// "PoseCatalogButton") in its footer ("PoseMenuFooter"). It starts hidden; the posing component opens,
// labels and rebinds it. The chosen category is highlighted by `category`. Nothing is wired here.
#pragma once

#include <array>

#include "app/panels/highlight_group.h"
#include "app/posing/pose_library.h"
#include "app/ui/pose_category.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace kelvaro {

struct PoseMenuPanel {
    Ref<GameObject> menu;
    std::array<Ref<ui::Button>, kPoseCategoryCount> categoryButtons;  // indexed by Index(PoseCategory)
    Ref<ui::Button> originalCategoryButton;
    std::array<Ref<ui::Button>, kPoseButtonCount> poseButtons;
    std::array<Ref<ui::Image>, kPoseButtonCount> posePictures;
    Ref<ui::ScrollRect> poseList;
    Ref<GameObject> footer;
    Ref<ui::Button> randomButton;
    Ref<ui::Button> poseCatalogButton;
    Ref<HighlightGroup> category;
};

// The menu's top lies `top` units below the canvas's top and its bottom `bottom` units above the
// canvas's bottom.
PoseMenuPanel BuildPoseMenuPanel(Scene& scene, GameObject& canvas, float top, float bottom);

}  // namespace kelvaro
