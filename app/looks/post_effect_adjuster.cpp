#include "app/looks/post_effect_adjuster.h"

#include <string>
#include <utility>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

// The table at `number`, or null (logged) when there is none.
render::TexturePtr TableAt(const std::vector<render::TexturePtr>& tables, int number) {
    if (number < 0 || static_cast<size_t>(number) >= tables.size()) {
        LogWarning("Effects: there is no grading table " + std::to_string(number));
        return nullptr;
    }
    return tables[static_cast<size_t>(number)];
}

}  // namespace

PostEffectAdjuster::PostEffectAdjuster(Controls controls) : controls_(std::move(controls)) {
    RequireRef(controls_.volume, "the effect controls need the post-effect volume");
    RequireRef(controls_.bloomSoftKnee, "the effect controls need the bloom slider");
    RequireRef(controls_.vignetteIntensity, "the effect controls need the vignette slider");
    RequireRef(controls_.depthOfFieldAperture, "the effect controls need the aperture slider");
}

void PostEffectAdjuster::FlipBloom() {
    profile().bloom.active = !profile().bloom.active;
}

void PostEffectAdjuster::FlipColorGrading() {
    profile().colorGrading.active = !profile().colorGrading.active;
}

void PostEffectAdjuster::FlipVignette() {
    profile().vignette.active = !profile().vignette.active;
}

void PostEffectAdjuster::FlipDepthOfField() {
    profile().depthOfField.active = !profile().depthOfField.active;
}

void PostEffectAdjuster::ApplyBloomSoftKnee() {
    profile().bloom.softKnee = controls_.bloomSoftKnee->value();
}

void PostEffectAdjuster::ApplyVignetteIntensity() {
    profile().vignette.intensity = controls_.vignetteIntensity->value();
}

void PostEffectAdjuster::ApplyDepthOfFieldAperture() {
    profile().depthOfField.aperture = controls_.depthOfFieldAperture->value();
}

void PostEffectAdjuster::UseExternalTable(int number) {
    render::TexturePtr table = TableAt(controls_.externalTables, number);
    if (!table) return;
    profile().colorGrading.mode = render::GradingMode::External;
    profile().colorGrading.externalLut = std::move(table);
}

void PostEffectAdjuster::UseLowRangeTable(int number) {
    render::TexturePtr table = TableAt(controls_.lowRangeTables, number);
    if (!table) return;
    profile().colorGrading.mode = render::GradingMode::LowDefinitionRange;
    profile().colorGrading.lowDefinitionRangeLut = std::move(table);
}

}  // namespace kelvaro
