#include "app/panels/capture_overlay.h"

#include "app/panels/interface_kit.h"
#include "platform/ui/image.h"

namespace kelvaro {
namespace {

using namespace kit;

constexpr glm::vec2 kLogoSize{260.0f, 76.0f};
constexpr float kLogoMargin = 24.0f;
constexpr glm::vec2 kShareButtonSize{320.0f, 96.0f};
constexpr float kShareButtonBottom = 160.0f;
// The preview's own scale on screens taller than 1.65 : 1 (shorter ones shrink it to 0.3).
constexpr float kPreviewScale = 0.42f;

}  // namespace

CaptureOverlay BuildCaptureOverlay(Scene& scene, GameObject& canvas, float logoBottom) {
    CaptureOverlay built;
    GameObject& root = Element(scene, "CaptureOverlay", canvas, {});
    Stretch(*root.GetComponent<ui::RectTransform>());
    built.root = root;

    // A soft badge with the name: the mark that a shown logo adds to every picture.
    ui::Image& logo =
        Panel(scene, "LogoImage", root, {{1.0f, 0.0f}, {-kLogoMargin, logoBottom + kLogoMargin}, kLogoSize},
              Rgb(0xFFFFFF, 0.85f), 38.0f);
    logo.raycastTarget = false;
    Label(scene, "LogoImageLabel", logo.gameObject(), "Kelvaro", 40.0f, kAccent);
    logo.gameObject().SetActive(false);
    built.logo = logo.gameObject();

    ui::Image& area = Panel(scene, "InterfaceAppearArea", root, {}, kClear, 0.0f);
    Stretch(*area.rectTransform());
    auto& areaButton = area.gameObject().AddComponent<ui::Button>();
    areaButton.targetGraphic = &area;
    area.gameObject().SetActive(false);
    built.interfaceAppearArea = areaButton;

    // The share controls dim the stage behind the preview, which then stands out from the live view.
    GameObject& share = Element(scene, "ShareControls", root, {});
    Stretch(*share.GetComponent<ui::RectTransform>());
    ui::Image& backdrop = Panel(scene, "CaptureBackdrop", share, {}, Rgb(0x111827, 0.45f), 0.0f);
    Stretch(*backdrop.rectTransform());
    backdrop.raycastTarget = false;
    built.shareButton =
        MakeButton(scene, "ShareButton", share, BottomCentre(kShareButtonBottom, kShareButtonSize),
                   InterfaceText::Share, kAccentButton);
    share.SetActive(false);
    built.shareControls = share;

    GameObject& previewObject = Element(scene, "CapturePreview", root, Centre({1080.0f, 1920.0f}));
    auto& preview = previewObject.AddComponent<ui::RawImage>();
    preview.raycastTarget = false;
    previewObject.transform().SetLocalScale({kPreviewScale, kPreviewScale, 1.0f});
    previewObject.SetActive(false);
    built.preview = preview;
    return built;
}

}  // namespace kelvaro
