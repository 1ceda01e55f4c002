#include "tools/contact-sheet/contact_sheet.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material_parameters.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitive_meshes.h"
#include "tools/contact-sheet/sheet_grid.h"

namespace kelvaro::contact_sheet {
namespace {

constexpr int kLabelHeight = 22;
constexpr int kGap = 6;
constexpr std::uint8_t kSheetGrey = 250;

// Meant to be called once per scene: each call creates another light, floor and camera, and
// nothing here removes them.
render::Camera& AddStudio(Scene& scene) {
    GameObject& light = scene.CreateObject("Contact sheet light");
    light.transform().SetEulerAngles({50.0f, 150.0f, 0.0f});
    light.AddComponent<render::Light>().shadowStrength = 0.6f;
    GameObject& floor = scene.CreateObject("Contact sheet floor");
    auto& floorRenderer = floor.AddComponent<render::MeshRenderer>();
    floorRenderer.mesh = std::make_shared<render::Mesh>(render::MakePlane(12.0f));
    floorRenderer.materials = {render::MakeShadowFloorMaterial()};
    return scene.CreateObject("Contact sheet camera").AddComponent<render::Camera>();
}

render::Bounds SurfaceBounds(const poses::PosedAvatar& avatar) {
    render::Bounds bounds;
    // Depends on the pose applied last, so Apply has to come first.
    for (const poses::SurfacePoint& point : avatar.Surface()) bounds.Encapsulate(point.position);
    return bounds;
}

}  // namespace

render::RenderResult<render::Texture> RenderContactSheet(poses::PosedAvatar& avatar,
                                                         render::SceneRenderer& renderer, SheetLabels& labels,
                                                         std::span<const SheetCell> cells,
                                                         const SheetOptions& options) {
    render::Camera& camera = AddStudio(avatar.scene());
    camera.fieldOfView = options.view.fieldOfViewDegrees;
    const float aspect = float(options.pictureWidth) / float(options.pictureHeight);

    const SheetGrid grid(int(cells.size()), options.pictureWidth, options.pictureHeight, kLabelHeight, kGap);
    render::Texture sheet;
    sheet.name = "contact sheet";
    sheet.width = grid.sheetWidth();
    sheet.height = grid.sheetHeight();
    sheet.rgba.assign(size_t(sheet.width) * size_t(sheet.height) * 4, kSheetGrey);
    for (size_t i = 0; i < cells.size(); ++i) {
        avatar.Apply(cells[i].pose);
        const CameraPlacement placement = FrameBox(SurfaceBounds(avatar), options.view, aspect);
        camera.transform().SetPosition(placement.position);
        camera.transform().LookAt(placement.target);
        KELVARO_TRY_VOID(
            renderer.Render(avatar.scene(), camera, options.pictureWidth, options.pictureHeight));
        const render::PixelRect picture = grid.Picture(int(i));
        KELVARO_TRY_VOID(
            renderer.ReadPixels({0, 0, picture.width, picture.height}, sheet, picture.x, picture.y));
        labels.Draw(cells[i].label, grid.Label(int(i)), sheet);
    }
    return sheet;
}

}  // namespace kelvaro::contact_sheet
