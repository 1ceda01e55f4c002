// Fetching a model file: a download licence for the model's latest version, then the cache, else the
// presigned address the licence redirects to, fetched *without* the user's token or the API header (the
// file host is another party), streamed with progress, refused beyond a size limit, and checked
// (model_file_check.h) before it is cached and handed out. A file that fails the check is never cached;
// a cache that cannot be written is logged and the model is handed out all the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/hubclient/hub_api.h"
#include "platform/hubclient/model_cache.h"

namespace kelvaro::hub {

struct DownloadLimits {
    std::uint64_t maxBytes = 512ull * 1024 * 1024;
    int timeoutSeconds = 300;
};

struct DownloadedModel {
    Bytes bytes;
    DownloadLicense license;
    bool fromCache = false;
};

// Progress from 0 to 1; called on the downloading thread.
using DownloadProgress = std::function<void(float)>;

class ModelDownloader {
public:
    ModelDownloader(HubApi& api, ModelCache& cache, DownloadLimits limits);

    HubResult<DownloadedModel> Download(const std::string& modelId, const DownloadProgress& progress);

private:
    HubApi& api_;
    ModelCache& cache_;
    DownloadLimits limits_;
};

}  // namespace kelvaro::hub
