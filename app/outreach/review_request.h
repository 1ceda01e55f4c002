// The store-rating request: each start counts itself under "OPEN_COUNT" in the settings store, and every
// third start (3, 6, 9 …) shows the request window until the user has accepted it once, which stores
// "REVIEW_WINDOW" = 1. "Rate" (Accept) stores that, closes the window and opens the rating page, when the
// setting kReviewPageKey names one; "Later" (Decline) only closes it. Each of the three is reported as a
// usage event ("review_request" with "action": "shown", "accepted" or "later").
//
// A store that cannot be written (a run that keeps nothing) counts every start as the first, so the
// window never shows there.
#pragma once

#include <functional>
#include <string_view>

#include "app/ui/link_button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

inline constexpr const char* kOpenCountKey = "OPEN_COUNT";
inline constexpr const char* kReviewWindowKey = "REVIEW_WINDOW";
inline constexpr const char* kReviewPageKey = "ReviewPageURL";
inline constexpr int kReviewAccepted = 1;
inline constexpr int kStartsPerRequest = 3;

class ReviewRequest : public Component {
public:
    struct Dependencies {
        SettingsStore& settings;
        Ref<GameObject> window;
        Ref<LinkButton> reviewPage;  // gets the rating page's address when the request starts
        std::function<void(std::string_view action)> report = {};  // may be empty
    };

    explicit ReviewRequest(const Dependencies& dependencies);

    void Accept();
    void Decline();

protected:
    void Start() override;

private:
    void Report(std::string_view action) const;

    SettingsStore& settings_;
    Ref<GameObject> window_;
    Ref<LinkButton> reviewPage_;
    std::function<void(std::string_view)> report_;
};

}  // namespace kelvaro
