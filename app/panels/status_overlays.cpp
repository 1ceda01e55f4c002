#include "app/panels/status_overlays.h"

#include "app/panels/interface_kit.h"
#include "app/ui/translations.h"

namespace kelvaro {

using namespace kit;

StatusOverlays BuildStatusOverlays(Scene& scene, GameObject& canvas, float errorLineAboveBottom) {
    StatusOverlays built;
    GameObject& errorLine =
        Element(scene, "ImportErrorLine", canvas, BottomCentre(errorLineAboveBottom, {1000.0f, 64.0f}));
    built.importErrorText = Label(scene, "ImportErrorText", errorLine, "", 30.0f, kDanger);
    // The longest Japanese message fits the line at this size.
    errorLine.AddComponent<FontSizeTranslation>(built.importErrorText, 26.0f);

    ui::Image& dim = Panel(scene, "LoadingPanel", canvas, {}, Rgb(0x111827, 0.45f), 0.0f);
    Stretch(*dim.rectTransform());
    ui::Image& card =
        Panel(scene, "LoadingCard", dim.gameObject(), Centre({560.0f, 200.0f}), kWhite, 36.0f, true);
    Label(scene, "LoadingLabel", card.gameObject(), InterfaceText::LoadingAvatar, 36.0f, kInk);
    dim.gameObject().SetActive(false);
    built.loadingPanel = dim.gameObject();
    return built;
}

}  // namespace kelvaro
