#include "app/stage/vroid_rotate.h"

#include "platform/engine/game_object.h"

namespace kelvaro {

void VRoidRotate::BindSliders() {
    const auto bind = [this](const Ref<ui::Slider>& slider, Handler handler) {
        if (!slider) return;
        slider->onValueChanged.AddPersistentListener(
            [this, handler](float value) { (this->*handler)(value); }, this);
    };
    bind(x_slider, &VRoidRotate::ChangeRotateXValue);
    bind(y_slider, &VRoidRotate::ChangeRotateYValue);
    bind(z_slider, &VRoidRotate::ChangeRotateZValue);
}

GameObject* VRoidRotate::CurrentModel() const {
    if (!_modelPlace || !_modelNumberManager) return nullptr;
    return _modelPlace->ModelInSlot(_modelNumberManager->current().number());
}

void VRoidRotate::ApplyToCurrentModel() const {
    if (GameObject* model = CurrentModel()) model->transform().SetEulerAngles(modelAngle);
}

void VRoidRotate::ChangeRotateXValue(float xSliderValue) {
    modelAngle.y = xSliderValue;
    ApplyToCurrentModel();
}

void VRoidRotate::ChangeRotateYValue(float ySliderValue) {
    modelAngle.x = ySliderValue;
    ApplyToCurrentModel();
}

void VRoidRotate::ChangeRotateZValue(float zSliderValue) {
    modelAngle.z = zSliderValue;
    ApplyToCurrentModel();
}

void VRoidRotate::MoveSlider(const Ref<ui::Slider>& slider, float value, Handler handler) {
    if (!slider) {
        (this->*handler)(value);
        return;
    }
    // The handler gets the slider's own value, so a clamp holds: at 180 in a range ending there, a
    // request for 270 applies 180.
    const float before = slider->value();
    slider->SetValue(value);
    // An unchanged slider does not notify.
    if (slider->value() == before) (this->*handler)(before);
}

void VRoidRotate::DefaultModelRotation() {
    // All three angles are read before a slider moves, because the first handler already applies
    // the whole of modelAngle.
    if (GameObject* model = CurrentModel()) modelAngle = model->transform().eulerAngles();
    MoveSlider(x_slider, modelAngle.y, &VRoidRotate::ChangeRotateXValue);
    MoveSlider(y_slider, modelAngle.x, &VRoidRotate::ChangeRotateYValue);
    MoveSlider(z_slider, modelAngle.z, &VRoidRotate::ChangeRotateZValue);
}

void VRoidRotate::ResetRotation() {
    if (CurrentModel() == nullptr) return;
    MoveSlider(x_slider, 180.0f, &VRoidRotate::ChangeRotateXValue);
    MoveSlider(y_slider, 0.0f, &VRoidRotate::ChangeRotateYValue);
    MoveSlider(z_slider, 0.0f, &VRoidRotate::ChangeRotateZValue);
}

}  // namespace kelvaro
