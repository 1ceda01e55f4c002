// The expression panel: one scene component serving all slots, acting on the avatar of the current slot
// through that avatar's face driver (face_expression_driver.h) and gaze component.
//
// - Fixed sliders (expression_slider.h), one per face channel, the blush visibility, its three signed
//   placements and the two gaze offsets. Moving one writes the avatar (the gaze offsets: sideways as the
//   negated value, vertically as the value, in the head's frame) and stores the value for the slot; the
//   Blink, Blink_L, Blink_R and Joy sliders also switch the slot's automatic blink off. The blush
//   visibility shows its three placement rows when it rises above 0 while none is shown, and hides them
//   at exactly 0.
// - Detail rows: one slider per blend shape of every mesh one and two levels below the avatar root (each
//   child, then that child's own children), labelled with the shape's name and showing its weight;
//   moving one writes that shape, looked up by name on every write. A press on a row holds the camera as
//   any press that begins on the interface does (the scene's touch gate).
// - Presets (expression_preset.h): a button per one-tap face; a tap clears every preset's shapes, then
//   sets the face's. A shape that a fixed slider drives is set through that slider, so it is stored and
//   the Joy face switches the blink off as the Joy slider does; others are written and their detail rows
//   show the weight.
// - Refresh (on a slot change, on opening the panel, when an avatar is registered for the current slot,
//   and when the shown avatar is gone): shows the fixed rows of the channels the avatar has (the blush
//   placements through the blush value, the gaze offsets through the gaze switch), the presets it has,
//   rebuilds the detail rows, puts the slot's stored values back into the sliders without writing them
//   again (the avatar still carries them), and scrolls to the top. On the built-in avatar the detail rows
//   at list positions 0–3 and 5–19 are dropped: its fixed sliders drive those shapes.
// An empty slot shows no rows and no presets, and every operation leaves it alone. A newly registered
// avatar's stores start from what it shows (its face weights, no blush, no gaze offset), so the sliders
// never show a previous avatar's values.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/face/blink_switch.h"
#include "app/face/expression_preset.h"
#include "app/face/expression_slider.h"
#include "app/face/face_expression_driver.h"
#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/slots/slot.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/vrm/vrm_look_at_head.h"

namespace kelvaro {

class ExpressionPanel : public Component {
public:
    // One detail row: child 0 carries the label, child 1 the slider.
    struct DetailRow {
        Ref<GameObject> row;
        Ref<ui::Text> label;
        Ref<ui::Slider> slider;
        // The shape it drives; the panel fills these in.
        Ref<render::SkinnedMeshRenderer> mesh = {};
        std::string shape = {};
    };
    // Builds a detail row (range 0–100) labelled with the shape's name, at the end of the list.
    using DetailRowMaker = std::function<DetailRow(GameObject& list, const std::string& shape)>;

    struct Controls {
        // In ExpressionSlider order; each sits in its own row (its parent), which is shown or hidden.
        std::array<Ref<ui::Slider>, kExpressionSliderCount> sliders;
        std::array<Ref<ui::Button>, kExpressionPresetCount> presetButtons;
        Ref<ui::ScrollRect> scroll;
        Ref<GameObject> detailList;
        DetailRowMaker makeDetailRow;
    };
    struct Dependencies {
        Ref<ModelSlots> slots;
        Ref<BlinkSwitch> blinks;
        // The scene's built-in avatar; empty when the scene has none.
        OptionalRef<GameObject> builtInAvatar = {};
    };

    ExpressionPanel(Dependencies dependencies, Controls controls);

    // The set-up's registrations of a new avatar in `slot`.
    void Register(Slot slot, FaceExpressionDriver& driver);
    void RegisterGaze(Slot slot, vrm::VrmLookAtHead& gaze);

    void Refresh();
    void ApplyPreset(ExpressionPreset preset);

    float StoredValue(Slot slot, ExpressionSlider slider) const { return faces_[slot].values[Index(slider)]; }
    const std::vector<DetailRow>& detailRows() const { return detailRows_; }

protected:
    // Refreshes once the avatar it shows is gone (deleted), so no row is left to drive.
    void LateUpdate() override;

private:
    struct SlotFace {
        Ref<FaceExpressionDriver> driver;
        Ref<vrm::VrmLookAtHead> gaze;
        std::array<float, kExpressionSliderCount> values{};
    };

    FaceExpressionDriver* CurrentDriver() const;
    void MoveSlider(ExpressionSlider slider, float value);
    void ShowBlushPlacementRows(float blush);
    void ShowFixedRows(const FaceExpressionDriver* driver) const;
    void ShowPresets(const FaceExpressionDriver* driver) const;
    void RebuildDetailRows(const FaceExpressionDriver* driver);
    void AddDetailRows(render::SkinnedMeshRenderer& mesh);
    void ShowStoredValues();
    // The fixed slider that drives this shape of the current avatar, if one does.
    std::optional<ExpressionSlider> FixedSliderOf(const render::SkinnedMeshRenderer& mesh, int index) const;
    void WriteShape(const PresetShape& shape, float weight);
    GameObject& RowOf(ExpressionSlider slider) const;

    Ref<ModelSlots> slots_;
    Ref<BlinkSwitch> blinks_;
    OptionalRef<GameObject> builtInAvatar_;
    Controls controls_;
    PerSlot<SlotFace> faces_;
    std::vector<DetailRow> detailRows_;
    // The driver of the avatar the rows were built for, and whether there was one.
    Ref<FaceExpressionDriver> shown_;
    bool showsAvatar_ = false;
};

}  // namespace kelvaro
