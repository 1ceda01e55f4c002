#include "app/face/expression_panel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/check.h"
#include "platform/engine/scene.h"

namespace kelvaro {
namespace {

// The built-in avatar's detail rows kept: its fixed sliders drive the others of its first twenty.
constexpr size_t kBuiltInKeptRow = 4;
constexpr size_t kBuiltInDroppedRows = 20;

int MeshIndexOf(const render::SkinnedMeshRenderer& mesh, const std::string& name) {
    return mesh.mesh != nullptr ? mesh.mesh->GetBlendShapeIndex(name) : -1;
}

}  // namespace

ExpressionPanel::ExpressionPanel(Dependencies dependencies, Controls controls)
    : slots_(RequireRef(dependencies.slots, "the expression panel needs the model slots")),
      blinks_(RequireRef(dependencies.blinks, "the expression panel needs the blink switch")),
      builtInAvatar_(std::move(dependencies.builtInAvatar)),
      controls_(std::move(controls)) {
    KELVARO_CHECK(controls_.makeDetailRow != nullptr, "the expression panel needs its detail row maker");
    RequireRef(controls_.scroll, "the expression panel needs its scroll list");
    RequireRef(controls_.detailList, "the expression panel needs its detail list");
    for (const ExpressionSlider slider : kExpressionSliders) {
        const Ref<ui::Slider>& control =
            RequireRef(controls_.sliders[Index(slider)], "the expression panel needs every slider");
        control->onValueChanged.AddPersistentListener(
            [this, slider](float value) { MoveSlider(slider, value); }, this);
    }
    for (const ExpressionPreset preset : kExpressionPresets) {
        RequireRef(controls_.presetButtons[Index(preset)], "the expression panel needs every preset button")
            ->onClick.AddPersistentListener([this, preset] { ApplyPreset(preset); }, this);
    }
    slots_->currentChanged.AddPersistentListener([this](Slot) { Refresh(); }, this);
}

void ExpressionPanel::Register(Slot slot, FaceExpressionDriver& driver) {
    // A new avatar: its gaze comes with RegisterGaze, if it has one.
    SlotFace& face = faces_[slot];
    face = {driver, {}, {}};
    if (const render::SkinnedMeshRenderer* mesh = driver.faceMesh()) {
        for (const FaceChannel channel : kFaceChannels) {
            const std::int32_t index = driver.ShapeIndex(channel);
            if (index >= 0) face.values[Index(SliderOf(channel))] = mesh->GetBlendShapeWeight(index);
        }
    }
    if (slot == slots_->current()) Refresh();
}

void ExpressionPanel::RegisterGaze(Slot slot, vrm::VrmLookAtHead& gaze) {
    SlotFace& face = faces_[slot];
    face.gaze = gaze;
    face.values[Index(ExpressionSlider::EyeMoveX)] = -gaze.xAjustValue;
    face.values[Index(ExpressionSlider::EyeMoveY)] = gaze.yAjustValue;
    if (slot == slots_->current()) ShowStoredValues();
}

FaceExpressionDriver* ExpressionPanel::CurrentDriver() const {
    return faces_[slots_->current()].driver.Get();
}

void ExpressionPanel::MoveSlider(ExpressionSlider slider, float value) {
    SlotFace& face = faces_[slots_->current()];
    FaceExpressionDriver* driver = face.driver.Get();
    if (driver == nullptr) return;
    if (const std::optional<FaceChannel> channel = FaceChannelOf(slider)) {
        driver->SetChannel(*channel, value);
    } else if (slider == ExpressionSlider::Cheeks) {
        driver->SetBlushVisibility(value);
        ShowBlushPlacementRows(value);
    } else if (slider == ExpressionSlider::CheeksMoveX) {
        driver->SlideBlushSideways(value);
    } else if (slider == ExpressionSlider::CheeksMoveY) {
        driver->SlideBlushUpDown(value);
    } else if (slider == ExpressionSlider::CheeksScale) {
        driver->ScaleBlush(value);
    } else if (vrm::VrmLookAtHead* gaze = face.gaze.Get()) {
        // The head's x axis runs the other way from the slider.
        if (slider == ExpressionSlider::EyeMoveX) gaze->xAjustValue = -value;
        if (slider == ExpressionSlider::EyeMoveY) gaze->yAjustValue = value;
    }
    face.values[Index(slider)] = value;
    if (SwitchesAutoBlinkOff(slider)) blinks_->SwitchOff();
}

GameObject& ExpressionPanel::RowOf(ExpressionSlider slider) const {
    GameObject* row = controls_.sliders[Index(slider)]->gameObject().parent();
    KELVARO_CHECK(row != nullptr, "each fixed slider sits in its own row");
    return *row;
}

void ExpressionPanel::ShowBlushPlacementRows(float blush) {
    bool anyShown = false;
    for (const ExpressionSlider slider : kExpressionSliders) {
        if (IsBlushPlacement(slider)) anyShown = anyShown || RowOf(slider).activeSelf();
    }
    const bool show = blush > 0.0f && !anyShown;
    if (!show && blush != 0.0f) return;
    for (const ExpressionSlider slider : kExpressionSliders) {
        if (IsBlushPlacement(slider)) RowOf(slider).SetActive(show);
    }
}

void ExpressionPanel::Refresh() {
    FaceExpressionDriver* driver = CurrentDriver();
    shown_ = driver;
    showsAvatar_ = driver != nullptr;
    ShowFixedRows(driver);
    ShowPresets(driver);
    RebuildDetailRows(driver);
    ShowStoredValues();
    controls_.scroll->SetVerticalNormalizedPosition(1.0f);
}

void ExpressionPanel::LateUpdate() {
    // A driver that was shown and now reads empty: its avatar was deleted.
    if (showsAvatar_ && !shown_) Refresh();
}

void ExpressionPanel::ShowFixedRows(const FaceExpressionDriver* driver) const {
    for (const ExpressionSlider slider : kExpressionSliders) {
        // The gaze switch shows the group of the two gaze rows; an empty slot has nothing to aim.
        bool has = IsGazeOffset(slider) && driver != nullptr;
        if (driver != nullptr) {
            if (const std::optional<FaceChannel> channel = FaceChannelOf(slider)) {
                has = driver->ShapeIndex(*channel) >= 0;
            } else if (slider == ExpressionSlider::Cheeks) {
                has = driver->ShapeIndex(BlushChannel::Front) >= 0;
            }
        }
        RowOf(slider).SetActive(has);
    }
}

void ExpressionPanel::ShowPresets(const FaceExpressionDriver* driver) const {
    const auto* proxy =
        driver != nullptr ? driver->gameObject().GetComponent<vrm::VrmBlendShapeProxy>() : nullptr;
    for (const ExpressionPreset preset : kExpressionPresets) {
        const bool available = driver != nullptr && ResolvePreset(preset, *driver, proxy).available;
        controls_.presetButtons[Index(preset)]->gameObject().SetActive(available);
    }
}

void ExpressionPanel::RebuildDetailRows(const FaceExpressionDriver* driver) {
    for (const DetailRow& row : detailRows_) {
        if (GameObject* object = row.row.Get()) scene().Destroy(*object);
    }
    detailRows_.clear();
    if (driver == nullptr) return;
    const GameObject& root = driver->gameObject();
    for (size_t i = 0; i < root.childCount(); ++i) {
        GameObject& child = root.child(i);
        if (auto* mesh = child.GetComponent<render::SkinnedMeshRenderer>()) AddDetailRows(*mesh);
        for (size_t k = 0; k < child.childCount(); ++k) {
            if (auto* mesh = child.child(k).GetComponent<render::SkinnedMeshRenderer>()) AddDetailRows(*mesh);
        }
    }
    if (!builtInAvatar_ || builtInAvatar_.Get() != &root) return;
    for (size_t position = 0; position < detailRows_.size() && position < kBuiltInDroppedRows; ++position) {
        if (position == kBuiltInKeptRow) continue;
        scene().Destroy(*detailRows_[position].row);
    }
    std::erase_if(detailRows_, [](const DetailRow& row) { return !row.row; });
}

void ExpressionPanel::AddDetailRows(render::SkinnedMeshRenderer& mesh) {
    if (mesh.mesh == nullptr) return;
    const Ref<render::SkinnedMeshRenderer> target = mesh;
    for (size_t index = 0; index < mesh.mesh->blendShapes.size(); ++index) {
        const std::string name = mesh.mesh->blendShapes[index].name;
        DetailRow row = controls_.makeDetailRow(*controls_.detailList, name);
        row.mesh = target;
        row.shape = name;
        row.slider->SetValueWithoutNotify(mesh.GetBlendShapeWeight(static_cast<int>(index)));
        row.slider->onValueChanged.AddPersistentListener(
            [target, name](float value) {
                if (render::SkinnedMeshRenderer* renderer = target.Get()) {
                    const int found = MeshIndexOf(*renderer, name);
                    if (found >= 0) renderer->SetBlendShapeWeight(found, value);
                }
            },
            this);
        detailRows_.push_back(std::move(row));
    }
}

void ExpressionPanel::ShowStoredValues() {
    const SlotFace& face = faces_[slots_->current()];
    if (!face.driver) return;
    for (const ExpressionSlider slider : kExpressionSliders) {
        controls_.sliders[Index(slider)]->SetValueWithoutNotify(face.values[Index(slider)]);
    }
    if (RowOf(ExpressionSlider::Cheeks).activeSelf()) {
        ShowBlushPlacementRows(face.values[Index(ExpressionSlider::Cheeks)]);
    }
}

void ExpressionPanel::ApplyPreset(ExpressionPreset preset) {
    FaceExpressionDriver* driver = CurrentDriver();
    if (driver == nullptr) return;
    const auto* proxy = driver->gameObject().GetComponent<vrm::VrmBlendShapeProxy>();
    for (const ExpressionPreset other : kExpressionPresets) {
        const PresetFace face = ResolvePreset(other, *driver, proxy);
        for (const PresetShape& shape : face.shapes) WriteShape(shape, 0.0f);
        ApplyMaterials(face, false);
    }
    const PresetFace face = ResolvePreset(preset, *driver, proxy);
    for (const PresetShape& shape : face.shapes) WriteShape(shape, shape.weight);
    ApplyMaterials(face, true);
}

std::optional<ExpressionSlider> ExpressionPanel::FixedSliderOf(const render::SkinnedMeshRenderer& mesh,
                                                               int index) const {
    const FaceExpressionDriver* driver = CurrentDriver();
    if (&mesh != driver->faceMesh()) return std::nullopt;
    for (const FaceChannel channel : kFaceChannels) {
        if (driver->ShapeIndex(channel) == index) return SliderOf(channel);
    }
    return std::nullopt;
}

void ExpressionPanel::WriteShape(const PresetShape& shape, float weight) {
    render::SkinnedMeshRenderer* mesh = shape.mesh.Get();
    if (mesh == nullptr || mesh->mesh == nullptr) return;
    if (const std::optional<ExpressionSlider> slider = FixedSliderOf(*mesh, shape.index)) {
        // Only a change moves the slider, so that clearing a face already clear switches no blink off.
        ui::Slider& control = *controls_.sliders[Index(*slider)];
        if (control.value() != weight || mesh->GetBlendShapeWeight(shape.index) != weight) {
            control.SetValueWithoutNotify(weight);
            MoveSlider(*slider, weight);
        }
    } else {
        mesh->SetBlendShapeWeight(shape.index, weight);
    }
    const std::string& name = mesh->mesh->blendShapes[static_cast<size_t>(shape.index)].name;
    for (const DetailRow& row : detailRows_) {
        if (row.mesh == mesh && row.shape == name) row.slider->SetValueWithoutNotify(weight);
    }
}

}  // namespace kelvaro
