// The whole interface laid out as a user opens it — every panel, tab and Hub screen, against the
// stand-in Hub — in English and Japanese on a portrait phone (1080×1920 and 720×1280), the two tablet
// shapes (4:3 and 3:2) and a landscape window (1920×1080). In each state two faults are looked for:
//   - a text that does not fit its rectangle, as the renderer lays it out (the font, its pixel size and
//     its box): wider or taller than the box, a button's label that wraps or comes closer to its edges
//     than a small margin, or a one-line text that breaks onto a second line;
//   - a control covered by accident: a visible element that takes touches (a control, or a panel's
//     surface) drawn over part of a control that is neither its own nor inside it. The deliberate
//     stackings are the allowance table below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/control_reach.h"
#include "platform/text/font_library.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"
#include "platform/ui/draw/text_format.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_registry.h"
#include "tests/app/scene/scene_assets.h"
#include "tests/support/temp_folder.h"
#include "tools/hub-tour/hub_tour.h"

namespace kelvaro::testing {
namespace {

using hubtour::HubTour;

// Deliberate stackings: an element named `covering` (a trailing '*' matches any ending) lies over the
// control named `covered`.
struct Allowance {
    std::string_view covered;
    std::string_view covering;
    std::string_view reason;
};

constexpr Allowance kAllowances[] = {
    {"*", "LoginView", "the Hub's sign-in card lies over the interface while it is open"},
    {"*", "CharacterModelsView", "the Hub's list is a sheet over the whole interface while it is open"},
    {"*", "HubOverlay", "dims and blocks the whole interface under an open Hub sheet"},
    {"*", "CharacterModelDetailView", "a Hub sheet over the dimmed list"},
    {"*", "CharacterModelDownloadView", "a Hub sheet over the dimmed list"},
    {"*", "CharacterModelPropertyView", "a Hub sheet over the dimmed list"},
    {"InterfaceAppearArea", "*",
     "while the interface is hidden, the screen-wide area that brings it back lies under the picture's "
     "preview and its share button"},
    {"*", "LicensePanelBackdrop",
     "dims the interface under the licence card and closes the card when tapped"},
    {"LicensePanelBackdrop", "LicensePanel", "the licence card lies on its own backdrop"},
    {"*", "PoseMenu",
     "the pose menu, a side sheet, opens over the column of buttons at its side; closing it brings them "
     "back"},
    {"PoseButton*", "PoseEditorPanel",
     "the original-pose interface, opened from the menu, lies over the menu's lower rows of poses; the "
     "categories and the first row stay reachable, and closing the menu shows the editor whole"},
};

bool Matches(std::string_view pattern, std::string_view name) {
    if (!pattern.empty() && pattern.back() == '*')
        return name.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == name;
}

bool Allowed(const std::string& covered, const std::string& covering) {
    return std::ranges::any_of(kAllowances, [&](const Allowance& allowance) {
        return Matches(allowance.covered, covered) && Matches(allowance.covering, covering);
    });
}

// A label keeps this many canvas units from its button's edges.
constexpr float kLabelMargin = 6.0f;
// Pixels by which rectangles may overlap or texts pass their boxes before it counts: rounding.
constexpr float kSlack = 1.5f;

std::optional<ui::ScreenRect> Intersection(const ui::ScreenRect& a, const ui::ScreenRect& b) {
    const ui::ScreenRect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    if (both.max.x - both.min.x <= kSlack || both.max.y - both.min.y <= kSlack) return std::nullopt;
    return both;
}

// The part of the object's rectangle that its masks and the screen leave visible; none when nothing is.
std::optional<ui::ScreenRect> VisibleRect(const GameObject& object, glm::ivec2 screen) {
    const std::optional<ui::RectFrame> frame = ui::FrameOf(object);
    if (!frame) return std::nullopt;
    std::optional<ui::ScreenRect> rect =
        Intersection(frame->screenRect(), ui::ScreenRect{{0.0f, 0.0f}, glm::vec2(screen)});
    for (const GameObject* at = &object; rect && at != nullptr; at = at->parent()) {
        const auto* mask = at->GetComponent<ui::RectMask>();
        if (mask == nullptr || !mask->enabled()) continue;
        if (const std::optional<ui::RectFrame> clip = ui::FrameOf(*at))
            rect = Intersection(*rect, clip->screenRect());
    }
    return rect;
}

// The control that the object belongs to: the nearest Selectable on it or above it.
const GameObject* OwningControl(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->GetComponent<ui::Selectable>() != nullptr) return at;
    }
    return nullptr;
}

std::string Rounded(const ui::ScreenRect& rect) {
    const auto n = [](float v) { return std::to_string(int(std::lround(v))); };
    return "(" + n(rect.min.x) + "," + n(rect.min.y) + ")-(" + n(rect.max.x) + "," + n(rect.max.y) + ")";
}

class LayoutInspector {
public:
    LayoutInspector() : fonts_(text::FontLibrary::FromSystem()), glyphs_(fonts_) {}
    bool Ready() const { return fonts_.IsLoaded(); }

    // Every fault of the interface as it is now, each naming `state`.
    std::vector<std::string> Faults(Scene& scene, glm::ivec2 screen, const std::string& state) {
        std::vector<std::string> faults;
        struct Toucher {
            const GameObject* object;
            const GameObject* control;
            ui::ScreenRect rect;
        };
        std::vector<Toucher> touchers;  // in draw order
        for (const ui::CanvasLayer& layer : ui::UiRegistry::Of(scene).InDrawOrder()) {
            for (ui::Graphic* graphic : layer.graphics) {
                const GameObject& object = graphic->gameObject();
                if (ui::GroupAlpha(object) <= 0.0f) continue;
                const std::optional<ui::ScreenRect> rect = VisibleRect(object, screen);
                if (!rect) continue;
                if (auto* text = dynamic_cast<ui::Text*>(graphic)) CheckText(*text, state, faults);
                if (graphic->raycastTarget && ui::GroupsAllowHits(object)) {
                    touchers.push_back({&object, OwningControl(object), *rect});
                }
            }
        }
        for (std::size_t i = 0; i < scene.rootCount(); ++i) {
            for (const ui::ScrollRect* list : scene.root(i).GetComponentsInChildren<ui::ScrollRect>()) {
                CheckScrollbar(*list, state, faults);
            }
        }
        for (std::size_t i = 0; i < touchers.size(); ++i) {
            const Toucher& under = touchers[i];
            if (under.control == nullptr) continue;
            std::vector<const GameObject*> covering;  // each covering element once, not its parts again
            for (std::size_t j = i + 1; j < touchers.size(); ++j) {
                const Toucher& over = touchers[j];
                if (over.control == under.control || over.object->IsDescendantOf(*under.control)) continue;
                if (std::ranges::any_of(covering,
                                        [&](const GameObject* o) { return over.object->IsDescendantOf(*o); }))
                    continue;
                const std::optional<ui::ScreenRect> both = Intersection(under.rect, over.rect);
                if (!both) continue;
                const std::string& covered = under.control->name();
                const std::string& name =
                    over.control != nullptr ? over.control->name() : over.object->name();
                covering.push_back(over.control != nullptr ? over.control : over.object);
                if (Allowed(covered, name)) continue;
                faults.push_back(state + ": " + name + " covers " + covered + " at " + Rounded(*both));
            }
        }
        return faults;
    }

private:
    // A shown scrollbar's handle is as long, against its track, as the list's view against its content.
    static void CheckScrollbar(const ui::ScrollRect& list, const std::string& state,
                               std::vector<std::string>& faults) {
        const ui::Scrollbar* bar = list.verticalScrollbar.Get();
        if (bar == nullptr || !bar->gameObject().activeInHierarchy() || !list.content) return;
        const ui::RectTransform* view =
            list.viewport ? list.viewport.Get() : list.gameObject().GetComponent<ui::RectTransform>();
        const float viewHeight = view->screenRect()->size().y;
        const float contentHeight = list.content->screenRect()->size().y;
        const float visible = contentHeight > viewHeight ? viewHeight / contentHeight : 1.0f;
        if (std::abs(bar->size() - visible) > 0.01f) {
            faults.push_back(state + ": " + bar->gameObject().name() + "'s handle is " +
                             std::to_string(bar->size()) + " of its track for a view of " +
                             std::to_string(visible) + " of the list");
        }
    }

    void CheckText(ui::Text& element, const std::string& state, std::vector<std::string>& faults) {
        const std::string shown = element.PlainText();
        if (shown.empty()) return;
        const ui::RectFrame frame = *element.rectTransform()->frame();
        const float unit = std::abs(frame.scale.y);
        const int pixelSize = std::clamp(int(std::lround(element.fontSize * unit)),
                                         text::FontLibrary::kMinPixelSize, text::FontLibrary::kMaxPixelSize);
        std::vector<text::StyledRun> runs;
        for (const ui::TextRun& run : element.Runs()) runs.push_back({run.text, pixelSize, run.bold, {}});
        const glm::vec2 size = glm::abs(frame.screenRect().size());
        text::TextBox box{.width = size.x, .height = size.y};
        if (const auto* format = element.gameObject().GetComponent<ui::TextFormat>();
            format != nullptr && format->enabled()) {
            box.wrap = format->wrap;
            box.lineSpacing = format->lineSpacing * unit;
        }
        const text::TextLayout laidOut = text::LayoutText(glyphs_, runs, box);
        const text::TextExtent natural = text::MeasureText(glyphs_, runs, {});
        const int writtenLines = int(std::ranges::count(shown, '\n')) + 1;
        const bool label = OwningControl(element.gameObject()) != nullptr;
        const int lineHeight = fonts_.Metrics(text::FontWeight::Regular, pixelSize).lineHeight;
        const bool oneLineBox = size.y < 2.0f * float(lineHeight);
        const std::string where = state + ": " + element.gameObject().name() + " \"" + shown + "\"";
        const std::string measure = " (" + std::to_string(laidOut.extent.width) + "×" +
                                    std::to_string(laidOut.extent.height) + " in " +
                                    std::to_string(int(size.x)) + "×" + std::to_string(int(size.y)) + ")";
        if (float(laidOut.extent.width) > size.x + kSlack || float(laidOut.extent.height) > size.y + kSlack) {
            faults.push_back(where + " overflows its rectangle" + measure);
        } else if ((label || oneLineBox) && laidOut.lineCount > writtenLines) {
            faults.push_back(where + " wraps onto " + std::to_string(laidOut.lineCount) + " lines" + measure);
        } else if (label && writtenLines == 1 && float(natural.width) > size.x - 2.0f * kLabelMargin * unit) {
            faults.push_back(where + " only just fits its button" + measure);
        }
    }

    text::FontLibrary fonts_;
    text::GlyphCache glyphs_;
};

std::string Click(const std::string& control) {
    return R"({"do": "click", "control": ")" + control + "\"}";
}

struct Screen {
    const char* name;
    glm::ivec2 pixels;
};

// The sizes in pixels: phones, tablets of 4:3 and 3:2 and a landscape window.
constexpr Screen kScreens[] = {
    {"phone", {1080, 1920}},      {"small-phone", {720, 1280}}, {"tablet-4x3", {1536, 2048}},
    {"tablet-3x2", {1080, 1620}}, {"landscape", {1920, 1080}},
};

struct Case {
    Screen screen;
    bool japanese;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.screen.name << (c.japanese ? " in Japanese" : " in English");
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.screen.name) + (info.param.japanese ? "_ja" : "_en");
    std::ranges::replace(name, '-', '_');
    return name;
}

// Each state a user reaches, as scenario steps from the state before.
struct Visit {
    const char* state;
    std::string steps;
    const char* browser = "follow";                      // how the test browser answers a sign-in on the way
    std::optional<fakehub::Fault> fault = std::nullopt;  // the service's answer to the next request
};

std::vector<Visit> Tour() {
    const auto clicks = [](std::initializer_list<const char*> names) {
        std::string steps = "[";
        for (const char* name : names) steps += (steps.size() > 1 ? ", " : "") + Click(name);
        return steps + "]";
    };
    return {
        {"start", "[]"},
        {"placement panel", clicks({"PlacementButton"})},
        {"placement and face panels", clicks({"FaceButton"})},
        {"face panel", clicks({"PlacementButton"})},
        {"looks: background", clicks({"FaceButton", "LooksButton"})},
        {"looks: effects", clicks({"EffectsTab"})},
        {"looks: light", clicks({"LightTab"})},
        {"looks: options", clicks({"OptionsTab"})},
        {"pose menu left", clicks({"BackgroundTab", "LooksButton", "LeftPoseButton"})},
        {"pose menu right", clicks({"LeftPoseButton", "RightPoseButton"})},
        {"original poses", clicks({"CategoryButtonOriginal"})},
        {"pose editor", clicks({"PoseButton01"})},
        {"original-pose interface", clicks({"RightPoseButton", "PoseEditStartButton"})},
        {"original-pose interface closed", clicks({"PoseEditEndButton", "OriginalCancelButton"})},
        // A sign-in that the service refuses, then one that succeeds: the sign-in panel and its error line.
        {"Hub sign-in failed", clicks({"HubButton"}), "wrong-state"},
        {"Hub list: yours", clicks({"LoginConnectButton", "HubButton"})},
        {"Hub list: hearts", clicks({"CharacterModelsTabLike"})},
        {"Hub list: staff picks", clicks({"CharacterModelsTabPickup", "SeeMoreButton"})},
        {"Hub detail", clicks({"CharacterModelThumbnail5"})},
        {"Hub in slot", R"([{"do": "setToggle", "control": "AcceptLicenseToggle", "on": true}, )" +
                            Click("ModelUseButton") + R"(, {"do": "wait", "frames": 20}])"},
        {"Hub property", clicks({"HubButton", "LoadedModelPropertyButton"})},
        {"Hub loaded terms", clicks({"PropertyCloseButton", "LoadedModelLicenseButton"})},
        {"Hub own model", clicks({"ModelUseCancelButton", "CharacterModelThumbnail0"})},
        {"Hub list: error line", clicks({"DownloadCancelButton", "CharacterModelsTabLike"}), "follow",
         fakehub::Fault::ServerError},
        {"Hub closed", clicks({"CharacterModelsCloseButton"})},
        {"picture taken", clicks({"CameraButton"})},
        {"picture preview", R"([{"do": "wait", "frames": 30}])"},
        {"interface back", clicks({"InterfaceAppearArea"})},
    };
}

class InterfaceLayout : public ::testing::TestWithParam<Case> {};

TEST_P(InterfaceLayout, NoTextLeavesItsControlAndNoControlIsCoveredByAccident) {
    const Case& c = GetParam();
    LayoutInspector inspector;
    ASSERT_TRUE(inspector.Ready()) << "the interface font is missing";
    const SceneAssets assets;
    const TempFolder work;
    auto started = HubTour::Start({assets.folder(), work.path(), c.japanese, c.screen.pixels});
    ASSERT_TRUE(started) << started.error().message;
    HubTour& tour = *started.value();
    Scene& scene = tour.runtime().scene();

    std::vector<std::string> faults;
    const auto inspect = [&](const std::string& state) {
        for (std::string& fault : inspector.Faults(scene, c.screen.pixels, state)) {
            if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
        }
    };
    for (const Visit& visit : Tour()) {
        tour.UseBrowser(visit.browser);
        if (visit.fault) tour.service().InjectFault(*visit.fault);
        auto ran = tour.Run(visit.steps);
        ASSERT_TRUE(ran) << "reaching " << visit.state << ": " << ran.error().message;
        inspect(visit.state);
    }
    // Windows shown by hand: the rating request (on a later start), the save confirmation and the licence
    // panel (whose button shows while the pose buttons hide).
    const std::vector<std::vector<const char*>> windows = {
        {"ReviewRequestWindow"}, {"PoseEditCompleteWindow"}, {"LicensePanelBackdrop", "LicensePanel"}};
    for (const std::vector<const char*>& objects : windows) {
        for (const char* name : objects) FindObjectNamed(scene, name)->SetActive(true);
        ASSERT_TRUE(tour.Run(R"([{"do": "wait", "frames": 1}])"));
        inspect(objects.back());
        for (const char* name : objects) FindObjectNamed(scene, name)->SetActive(false);
    }
    // The AR column shows only on a device with AR: its buttons are shown by hand.
    const char* arButtons[] = {"ARPlaneResetButton", "ARPlaneVisibilityButton"};
    for (const char* name : arButtons) FindObjectNamed(scene, name)->SetActive(true);
    ASSERT_TRUE(tour.Run(R"([{"do": "wait", "frames": 1}])"));
    inspect("AR column");
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Screen& screen : kScreens) {
        for (const bool japanese : {false, true}) cases.push_back({screen, japanese});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, InterfaceLayout, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace kelvaro::testing
