#include "platform/ui/draw/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/fingerprint.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_registry.h"

namespace kelvaro::ui {
namespace {

constexpr double kCaretBlinkPeriod = 1.0;  // seconds; shown for the first half of each

// The part of the screen the enabled masks on the object and its ancestors leave; none without masks.
std::optional<ScreenRect> MaskArea(const GameObject& object) {
    std::optional<ScreenRect> area;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        if (mask == nullptr || !mask->enabled()) continue;
        const std::optional<RectFrame> frame = FrameOf(*at);
        if (!frame) continue;
        const ScreenRect rect = frame->screenRect();
        if (!area) {
            area = rect;
        } else {
            area = ScreenRect{glm::max(area->min, rect.min), glm::min(area->max, rect.max)};
        }
    }
    return area;
}

}  // namespace

render::RenderResult<std::unique_ptr<UiRenderer>> UiRenderer::Create(text::FontLibrary fonts) {
    if (!fonts.IsLoaded()) {
        LogError("interface texts will not be drawn: " + fonts.Error()->message);
    }
    KELVARO_TRY(UiProgram program, UiProgram::Create());
    return std::unique_ptr<UiRenderer>(
        new UiRenderer(std::make_unique<text::FontLibrary>(std::move(fonts)), std::move(program)));
}

// Members are built in the order the header declares them, not the order listed here. The painter
// and caches hold references to other members, so those must be declared earlier, and the renderer
// must stay at one address.
UiRenderer::UiRenderer(std::unique_ptr<text::FontLibrary> fonts, UiProgram program)
    : fonts_(std::move(fonts)),
      glyphs_(*fonts_),
      layouts_(glyphs_),
      painter_(batcher_, images_, layouts_, glyphs_),
      program_(std::move(program)) {}

void UiRenderer::Prepare(const Scene& scene, const EventSystem* events) {
    batcher_.Clear();
    layouts_.ResetCounter();
    if (const UiRegistry* registry = UiRegistry::Find(scene)) {
        for (const CanvasLayer& layer : registry->InDrawOrder()) DrawLayer(layer, events, scene.time().time);
    }
    layouts_.DropDestroyed();
    images_.DropFreed();
    // After the layouts, which may have added glyphs to the atlas.
    glyphPages_.Update(glyphs_.Atlas());

    Fingerprint f;
    f.AddBytes(batcher_.vertices().data(), batcher_.vertices().size() * sizeof(UiVertex));
    for (const UiBatch& batch : batcher_.batches()) {
        f.Add(batch.image);
        f.Add(batch.glyphPage);
        f.Add(batch.quadCount);
        if (batch.clip) {
            f.Add(batch.clip->x);
            f.Add(batch.clip->y);
            f.Add(batch.clip->width);
            f.Add(batch.clip->height);
        }
    }
    f.Add(images_.uploads());
    fingerprint_ = f.value();
}

void UiRenderer::Submit(glm::ivec2 framebufferSize) {
    program_.Draw(batcher_.vertices(), batcher_.batches(), framebufferSize, glyphPages_.textures());
    stats_.drawCalls = int(batcher_.batches().size());
    stats_.quads = int(batcher_.quadCount());
    stats_.textsLaidOut = layouts_.layoutsMade();
}

void UiRenderer::DrawLayer(const CanvasLayer& layer, const EventSystem* events, double time) {
    controls_.Gather(layer.controls, events);
    const bool caretPhase = std::fmod(time, kCaretBlinkPeriod) < kCaretBlinkPeriod * 0.5;
    for (Graphic* graphic : layer.graphics) {
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr) continue;
        const std::optional<RectFrame> frame = rect->frame();
        if (!frame) continue;
        const float opacity = GroupAlpha(graphic->gameObject());
        if (opacity <= 0.0f) continue;

        PaintContext context;
        context.frame = *frame;
        context.opacity = std::min(opacity, 1.0f);
        context.tint = controls_.TintOf(*graphic);
        if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            context.caretVisible = caretPhase && controls_.ShowsCaret(*text);
        }
        batcher_.SetClip(MaskArea(graphic->gameObject()));
        painter_.Paint(*graphic, context);
    }
}

}  // namespace kelvaro::ui
