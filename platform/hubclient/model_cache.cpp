#include "platform/hubclient/model_cache.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/hubclient/hub_json.h"
#include "platform/hubclient/model_file_check.h"
#include "platform/hubclient/private_file.h"

namespace kelvaro::hub {
namespace {

constexpr const char* kIndexName = "index.sealed";
constexpr std::uintmax_t kMaxIndexBytes = 1024 * 1024;
constexpr std::uintmax_t kMaxEntryBytes = 1024ull * 1024 * 1024;

bool IsHexName(const std::string& name) {
    if (name.size() != 32) return false;
    for (char c : name) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

ModelCache::ModelCache(std::filesystem::path folder, SealKey key, int capacity)
    : folder_(std::move(folder)), key_(key), capacity_(capacity) {}

std::vector<CacheEntry> ModelCache::ReadIndex() const {
    const auto sealed = ReadPrivateFile(folder_ / kIndexName, kMaxIndexBytes);
    if (!sealed) return {};
    const auto plain = key_.Open(*sealed);
    if (!plain) return {};
    const auto document = nlohmann::json::parse(*plain, nullptr, false);
    std::vector<CacheEntry> entries;
    if (!document.is_array()) return entries;
    for (const auto& item : document) {
        if (!item.is_array() || item.size() != 3 || !item[0].is_string() || !item[1].is_string() ||
            !item[2].is_string())
            continue;
        CacheEntry entry{item[0].get<std::string>(), item[1].get<std::string>(), item[2].get<std::string>()};
        if (IsSafeId(entry.modelId) && IsSafeId(entry.versionId) && IsHexName(entry.fileName))
            entries.push_back(std::move(entry));
    }
    return entries;
}

HubResult<void> ModelCache::WriteIndex(const std::vector<CacheEntry>& entries) const {
    nlohmann::json document = nlohmann::json::array();
    for (const CacheEntry& entry : entries)
        document.push_back({entry.modelId, entry.versionId, entry.fileName});
    if (!WritePrivateFile(folder_ / kIndexName, key_.Seal(document.dump())))
        return MakeHubError(HubErrorKind::Storage, "cannot write the model cache in " + folder_.string());
    return {};
}

void ModelCache::Drop(std::vector<CacheEntry>& entries, std::size_t index) const {
    std::error_code ignored;
    std::filesystem::remove(folder_ / entries[index].fileName, ignored);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<Bytes> ModelCache::Find(const std::string& modelId, const std::string& versionId) {
    std::vector<CacheEntry> entries = ReadIndex();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].modelId != modelId || entries[i].versionId != versionId) continue;
        const auto sealed = ReadPrivateFile(folder_ / entries[i].fileName, kMaxEntryBytes);
        const auto plain = sealed ? key_.Open(*sealed) : std::nullopt;
        Bytes bytes = plain ? Bytes(plain->begin(), plain->end()) : Bytes();
        if (!plain || !CheckModelFile(bytes).empty()) {
            LogWarning("a damaged entry of the Hub's model cache was discarded");
            Drop(entries, i);
            (void)WriteIndex(entries);
            return std::nullopt;
        }
        std::rotate(entries.begin() + static_cast<std::ptrdiff_t>(i),
                    entries.begin() + static_cast<std::ptrdiff_t>(i) + 1, entries.end());
        (void)WriteIndex(entries);  // a lost mark of use only changes which entry goes first
        return bytes;
    }
    return std::nullopt;
}

HubResult<void> ModelCache::Store(const std::string& modelId, const std::string& versionId,
                                  const Bytes& bytes) {
    std::vector<CacheEntry> entries = ReadIndex();
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i].modelId == modelId) Drop(entries, i);
    }
    while (!entries.empty() && static_cast<int>(entries.size()) >= capacity_) Drop(entries, 0);
    CacheEntry entry{modelId, versionId, key_.HashName(modelId + "/" + versionId)};
    const std::string_view plain(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!WritePrivateFile(folder_ / entry.fileName, key_.Seal(plain)))
        return MakeHubError(HubErrorKind::Storage, "cannot write the model cache in " + folder_.string());
    entries.push_back(std::move(entry));
    return WriteIndex(entries);
}

std::vector<CacheEntry> ModelCache::Entries() const {
    return ReadIndex();
}

bool ModelCache::Contains(const std::string& modelId, const std::string& versionId) const {
    for (const CacheEntry& entry : ReadIndex()) {
        if (entry.modelId == modelId && entry.versionId == versionId) return true;
    }
    return false;
}

}  // namespace kelvaro::hub
