// The Hub screens' cache of web pictures (portraits, the account's icon) by address, for the whole run.
// It holds at most about a hundred: saving into a cache of 100 or more entries first keeps only the 90
// used last (saved or loaded), then adds. Nothing else drops an entry. Use order is a running count, not
// the clock, so two uses within one clock tick still stand in order.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/texture.h"

namespace kelvaro {

class HubImageCache {
public:
    static constexpr std::size_t kMaxEntries = 100;
    static constexpr std::size_t kTrimmedBy = 10;

    void Save(const std::string& url, render::TexturePtr texture);
    // None when absent; a hit counts as a use.
    render::TexturePtr Load(const std::string& url);
    std::size_t size() const { return entries_.size(); }
    bool Contains(const std::string& url) const { return entries_.contains(url); }

private:
    struct Entry {
        render::TexturePtr texture;
        std::uint64_t lastUse = 0;
    };
    void Trim();

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace kelvaro
