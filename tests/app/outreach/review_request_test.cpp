// The store-rating request: every third start asks, until the user has accepted once; the answers and the
// asking are reported.
#include "app/outreach/review_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

struct Started {
    bool asked = false;
    std::vector<std::string> reported;
};

class ReviewRequestTest : public ::testing::Test {
protected:
    // One start of the application on the settings file; `answer` (if any) is given while it runs.
    Started Start(void (ReviewRequest::*answer)() = nullptr) {
        SettingsStore settings;
        EXPECT_TRUE(settings.Open(folder.path() / "settings.sqlite"));
        return StartOn(settings, answer);
    }

    Started StartOn(SettingsStore& settings, void (ReviewRequest::*answer)() = nullptr) {
        Scene scene;
        GameObject& window = scene.CreateObject("ReviewRequestWindow");
        window.SetActive(false);
        GameObject& rate = scene.CreateObject("RequestReviewButton");
        auto& page = rate.AddComponent<LinkButton>(
            [this](const std::string& address) {
                opened.push_back(address);
                return true;
            },
            nullptr);
        Started run;
        auto& request = scene.CreateObject("ReviewRequest")
                            .AddComponent<ReviewRequest>(ReviewRequest::Dependencies{
                                settings, window, page,
                                [&run](std::string_view action) { run.reported.emplace_back(action); }});
        scene.RunFrame(1.0f / 60.0f);
        run.asked = window.activeSelf();
        if (answer != nullptr) {
            (request.*answer)();
            EXPECT_FALSE(window.activeSelf());
        }
        return run;
    }

    testing::TempFolder folder;
    std::vector<std::string> opened;
};

TEST_F(ReviewRequestTest, EveryThirdStartAsksUntilAcceptedAndLaterOnlyCloses) {
    EXPECT_FALSE(Start().asked);
    EXPECT_FALSE(Start().asked);
    const Started third = Start(&ReviewRequest::Decline);
    EXPECT_TRUE(third.asked);
    EXPECT_EQ(third.reported, (std::vector<std::string>{"shown", "later"}));
    EXPECT_FALSE(Start().asked);
    EXPECT_FALSE(Start().asked);
    const Started sixth = Start(&ReviewRequest::Accept);
    EXPECT_TRUE(sixth.asked) << "a later answer asks again three starts on";
    EXPECT_EQ(sixth.reported, (std::vector<std::string>{"shown", "accepted"}));
    EXPECT_TRUE(opened.empty()) << "no rating page is configured";
    for (int start = 7; start <= 12; ++start) EXPECT_FALSE(Start().asked) << start;

    SettingsStore settings;
    ASSERT_TRUE(settings.Open(folder.path() / "settings.sqlite"));
    EXPECT_EQ(settings.GetInt(kOpenCountKey), 12);
    EXPECT_EQ(settings.GetInt(kReviewWindowKey), kReviewAccepted);
}

TEST_F(ReviewRequestTest, AcceptingOpensTheConfiguredRatingPage) {
    SettingsStore settings;
    ASSERT_TRUE(settings.Open(folder.path() / "settings.sqlite"));
    ASSERT_TRUE(settings.SetInt(kOpenCountKey, 2));
    ASSERT_TRUE(settings.SetString(kReviewPageKey, "https://example.org/rate"));
    EXPECT_TRUE(StartOn(settings, &ReviewRequest::Accept).asked);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/rate"}));
}

TEST_F(ReviewRequestTest, AStoreThatKeepsNothingNeverAsks) {
    SettingsStore closed;
    for (int start = 1; start <= 6; ++start) EXPECT_FALSE(StartOn(closed).asked) << start;
}

}  // namespace
}  // namespace kelvaro
