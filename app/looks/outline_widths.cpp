#include "app/looks/outline_widths.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace kelvaro {
namespace {

void AppendMaterials(const GameObject& object, std::vector<render::MaterialPtr>& materials) {
    if (const auto* renderer = object.GetComponent<render::Renderer>()) {
        materials.insert(materials.end(), renderer->materials.begin(), renderer->materials.end());
    }
}

}  // namespace

void OutlineWidths::Start() {
    const GameObject& root = gameObject();
    for (size_t i = 0; i < root.childCount(); ++i) {
        const GameObject& child = root.child(i);
        if (child.name() == "Hairs") {
            for (size_t j = 0; j < child.childCount(); ++j) AppendMaterials(child.child(j), materials_);
        } else {
            AppendMaterials(child, materials_);
        }
    }
    std::erase_if(materials_,
                  [](const render::MaterialPtr& m) { return !m || m->shaderName != kToonShader; });
    for (const render::MaterialPtr& material : materials_) {
        recordedWidths_.push_back(material->GetFloat(kWidthProperty));
    }
}

void OutlineWidths::AdjustToScale() {
    SetWidths(std::clamp(transform().localScale().x, 0.0f, kLargestAutomaticScale));
}

void OutlineWidths::Scale(float factor) {
    SetWidths(factor);
}

void OutlineWidths::Hide() {
    SetWidths(0.0f);
}

void OutlineWidths::SetWidths(float factor) {
    for (size_t i = 0; i < materials_.size(); ++i)
        materials_[i]->SetFloat(kWidthProperty, recordedWidths_[i] * factor);
}

}  // namespace kelvaro
