// The encrypted cache of downloaded models: at most `capacity` entries (10 by default), each one model
// file keyed by model id and version id, sealed with the cache key in a file whose name is a keyed hash
// (it tells nothing of the model). A sealed index lists the entries in order of use; storing an entry
// past the capacity drops the least recently used, and storing a new version of a model drops the old.
// An entry that does not open or fails the model-file check is discarded and reads as missing, so the
// model is fetched again; a damaged index starts an empty cache.
//
// One cache object per process at a time; not thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/hubclient/hub_error.h"
#include "platform/hubclient/sealed_box.h"

namespace kelvaro::hub {

struct CacheEntry {
    std::string modelId;
    std::string versionId;
    std::string fileName;
};

class ModelCache {
public:
    static constexpr int kDefaultCapacity = 10;

    ModelCache(std::filesystem::path folder, SealKey key, int capacity = kDefaultCapacity);

    // The model's bytes, marked as just used; nullopt when absent or damaged.
    std::optional<Bytes> Find(const std::string& modelId, const std::string& versionId);
    HubResult<void> Store(const std::string& modelId, const std::string& versionId, const Bytes& bytes);
    // Least recently used first.
    std::vector<CacheEntry> Entries() const;
    bool Contains(const std::string& modelId, const std::string& versionId) const;

private:
    std::vector<CacheEntry> ReadIndex() const;
    HubResult<void> WriteIndex(const std::vector<CacheEntry>& entries) const;
    void Drop(std::vector<CacheEntry>& entries, std::size_t index) const;

    std::filesystem::path folder_;
    SealKey key_;
    int capacity_;
};

}  // namespace kelvaro::hub
