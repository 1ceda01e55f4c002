// The six small translation components, each on one interface element. Each decides once whether the
// device speaks Japanese; elsewhere it changes nothing, except HubLanguage, which tells the Hub screens
// their locale on every device. The five on elements decide when their element first becomes active (on
// an element active from the start, as soon as they are added), so that an element shown later never
// shows its English text for a frame; the scene's language must be set before they are made.
// HubLanguage decides when it starts.
//
//   TextTranslation        a text: its Japanese font size, then its Japanese text (in that order);
//   FontSizeTranslation    a text: its Japanese font size only (for texts that are written at run time);
//   LabelTranslation       a button: its Japanese label, not refreshed (its owner refreshes it);
//   ShownLabelTranslation  a button: its Japanese label, then a refresh, so that it shows at once;
//   PositionTranslation    an element: its local position on a Japanese device;
//   HubLanguage            the Hub screens: Japanese on a Japanese device, English elsewhere.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace kelvaro {

class TextTranslation : public Component {
public:
    TextTranslation(Ref<ui::Text> text, std::string japanese, float japaneseFontSize);

protected:
    void Awake() override;

private:
    Ref<ui::Text> text_;
    std::string japanese_;
    float japaneseFontSize_;
};

class FontSizeTranslation : public Component {
public:
    FontSizeTranslation(Ref<ui::Text> text, float japaneseFontSize);

protected:
    void Awake() override;

private:
    Ref<ui::Text> text_;
    float japaneseFontSize_;
};

class LabelTranslation : public Component {
public:
    LabelTranslation(Ref<ui::Button> button, std::string japanese);

protected:
    void Awake() override;

private:
    Ref<ui::Button> button_;
    std::string japanese_;
};

class ShownLabelTranslation : public Component {
public:
    ShownLabelTranslation(Ref<ui::Button> button, std::string japanese);

protected:
    void Awake() override;

private:
    Ref<ui::Button> button_;
    std::string japanese_;
};

class PositionTranslation : public Component {
public:
    PositionTranslation(Ref<ui::RectTransform> rect, glm::vec3 japanesePosition);

protected:
    void Awake() override;

private:
    Ref<ui::RectTransform> rect_;
    glm::vec3 japanesePosition_;
};

class HubLanguage : public Component {
public:
    // Called once, when the component starts: true on a Japanese device.
    using SetHubLocale = std::function<void(bool japanese)>;

    explicit HubLanguage(SetHubLocale setLocale);

protected:
    void Start() override;

private:
    SetHubLocale setLocale_;
};

}  // namespace kelvaro
