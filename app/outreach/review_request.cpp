#include "app/outreach/review_request.h"

#include <string>

#include "platform/engine/log.h"

namespace kelvaro {

ReviewRequest::ReviewRequest(const Dependencies& dependencies)
    : settings_(dependencies.settings),
      window_(RequireRef(dependencies.window, "the rating request window")),
      reviewPage_(RequireRef(dependencies.reviewPage, "the rating page's link")),
      report_(dependencies.report) {}

void ReviewRequest::Start() {
    const int count = settings_.GetInt(kOpenCountKey) + 1;
    if (!settings_.SetInt(kOpenCountKey, count)) return;  // a start not counted asks nothing
    const std::string page = settings_.GetString(kReviewPageKey);
    reviewPage_->SetAddress(page.empty() ? std::nullopt : std::optional<std::string>(page));
    if (settings_.GetInt(kReviewWindowKey) == kReviewAccepted || count % kStartsPerRequest != 0) return;
    window_->SetActive(true);
    Report("shown");
}

void ReviewRequest::Accept() {
    if (const SettingsStatus stored = settings_.SetInt(kReviewWindowKey, kReviewAccepted); !stored) {
        LogWarning("Rating request: cannot store the answer: " + stored.error().message);
    }
    window_->SetActive(false);
    reviewPage_->Press();
    Report("accepted");
}

void ReviewRequest::Decline() {
    window_->SetActive(false);
    Report("later");
}

void ReviewRequest::Report(std::string_view action) const {
    if (report_) report_(action);
}

}  // namespace kelvaro
