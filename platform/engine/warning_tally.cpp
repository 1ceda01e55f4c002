#include "platform/engine/warning_tally.h"

#include "platform/engine/log.h"

namespace kelvaro {

WarningTally::~WarningTally() {
    Flush();
}

void WarningTally::Add(std::string_view kind, std::string message) {
    const auto found = kinds_.find(kind);
    if (found != kinds_.end()) {
        ++found->second.more;
        return;
    }
    kinds_.emplace(std::string(kind), Kind{std::move(message), 0});
}

void WarningTally::Flush() {
    for (const auto& [kind, seen] : kinds_) {
        if (seen.more == 0) {
            LogWarning(seen.first);
        } else {
            LogWarning(seen.first + " (and " + std::to_string(seen.more) + " more like it)");
        }
    }
    kinds_.clear();
}

}  // namespace kelvaro
