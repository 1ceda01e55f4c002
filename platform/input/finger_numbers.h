// The small finger numbers Input's touch events carry, for a host whose system names each touch by an id of
// its own (SDL's finger ids, the browser's touch identifiers): a new touch takes the lowest number no touch
// on the screen holds, and keeps it until it ends.
#pragma once

#include <algorithm>
#include <map>

namespace kelvaro {

template <class SystemId>
class FingerNumbers {
public:
    // The touch's number; `ends` frees it (the touch lifted or was cancelled).
    int Of(SystemId id, bool ends) {
        auto it = numbers_.find(id);
        if (it == numbers_.end()) {
            int number = 0;
            while (std::any_of(numbers_.begin(), numbers_.end(),
                               [&](const auto& f) { return f.second == number; }))
                ++number;
            it = numbers_.emplace(id, number).first;
        }
        const int number = it->second;
        if (ends) numbers_.erase(it);
        return number;
    }

private:
    std::map<SystemId, int> numbers_;
};

}  // namespace kelvaro
