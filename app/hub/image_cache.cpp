#include "app/hub/image_cache.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

void HubImageCache::Save(const std::string& url, render::TexturePtr texture) {
    if (entries_.size() >= kMaxEntries) Trim();
    Entry& entry = entries_[url];
    entry.texture = std::move(texture);
    entry.lastUse = ++uses_;
}

render::TexturePtr HubImageCache::Load(const std::string& url) {
    const auto found = entries_.find(url);
    if (found == entries_.end()) return nullptr;
    found->second.lastUse = ++uses_;
    return found->second.texture;
}

void HubImageCache::Trim() {
    const std::size_t keep = kMaxEntries - kTrimmedBy;
    std::vector<std::uint64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [url, entry] : entries_) uses.push_back(entry.lastUse);
    std::nth_element(uses.begin(), uses.end() - keep, uses.end());
    const std::uint64_t oldestKept = *(uses.end() - keep);
    std::erase_if(entries_, [oldestKept](const auto& item) { return item.second.lastUse < oldestKept; });
}

}  // namespace kelvaro
