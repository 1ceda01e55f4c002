// Renders a contact sheet: one picture per pose of the avatar, each seen from the same direction and
// framed on that pose's surface, in a labelled grid on a light background, on a shadow-only floor that
// shows where the avatar meets the ground.
//
// Needs a current GL context. Adds a camera, a light and the floor to the avatar's scene.
#pragma once

#include <span>
#include <string>

#include "platform/humanoid/human_pose.h"
#include "platform/render/render_result.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture.h"
#include "tools/contact-sheet/sheet_framing.h"
#include "tools/contact-sheet/sheet_labels.h"
#include "tools/poses/posed_avatar.h"

namespace kelvaro::contact_sheet {

struct SheetCell {
    std::string label;
    HumanPose pose;
};

struct SheetOptions {
    int pictureWidth = 220;
    int pictureHeight = 300;
    CameraView view;
};

render::RenderResult<render::Texture> RenderContactSheet(poses::PosedAvatar& avatar,
                                                         render::SceneRenderer& renderer, SheetLabels& labels,
                                                         std::span<const SheetCell> cells,
                                                         const SheetOptions& options);

}  // namespace kelvaro::contact_sheet
