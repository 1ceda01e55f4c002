// The layout for tablet-shaped portrait screens, chosen once when the component starts from r, the
// screen's height over its width:
//   r ≤ 1.4 (4:3)          option list 0.55, pose menu 0.5
//   1.4 < r ≤ 1.63 (3:2)   option list 0.8,  pose menu 0.8
//   r > 1.63 (phones)      unchanged
// (The capture preview's 0.3 on such screens belongs to the capture, which sizes the preview each time it
// shows it: picture_capture.h.)
// Those sizes are shares of a canvas as wide as the 1080-unit reference; the interface's canvas fits the
// screen's height on such screens instead and is already wider (1920 / r units), so each scale is
// multiplied by (1920 / 1080) / r to give the same share of the screen. All scales are uniform. A
// landscape screen (r < 1) keeps its own layout: its panels dock at the sides. The elements keep their
// anchors: the interface lays them out by their own corners, not by fixed positions.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/rect_transform.h"

namespace kelvaro {

inline constexpr float kSmallTabletRatio = 1.4f;
inline constexpr float kLargeTabletRatio = 1.63f;

struct TabletScales {
    float optionList;
    float poseMenu;
};

// The canvas scales for a screen of this size in pixels; none: the phone layout stays.
std::optional<TabletScales> TabletScalesFor(glm::vec2 screenPixels);

class TabletLayout : public Component {
public:
    struct Controls {
        Ref<ui::RectTransform> optionList;
        Ref<ui::RectTransform> poseMenu;
        std::function<glm::vec2()> screenPixels;
    };

    explicit TabletLayout(Controls controls);

protected:
    void Start() override;

private:
    Controls controls_;
};

}  // namespace kelvaro
