#include "platform/hubclient/model_downloader.h"

#include "platform/engine/log.h"
#include "platform/hubclient/model_file_check.h"

namespace kelvaro::hub {

ModelDownloader::ModelDownloader(HubApi& api, ModelCache& cache, DownloadLimits limits)
    : api_(api), cache_(cache), limits_(limits) {}

HubResult<DownloadedModel> ModelDownloader::Download(const std::string& modelId,
                                                     const DownloadProgress& progress) {
    KELVARO_TRY(DownloadLicense license, api_.CreateDownloadLicense(modelId));
    if (license.modelId != modelId)
        return MakeHubError(HubErrorKind::BadAnswer, "the Hub gave a download licence for another model");
    if (auto cached = cache_.Find(license.modelId, license.versionId)) {
        if (progress) progress(1.0f);
        return DownloadedModel{std::move(*cached), std::move(license), true};
    }
    KELVARO_TRY(std::string address, api_.DownloadAddress(license));
    HttpRequest request;
    request.url = address;  // no Authorization, no X-Api-Version: the file host gets no credentials
    request.timeoutSeconds = limits_.timeoutSeconds;
    request.maxBodyBytes = limits_.maxBytes;
    if (progress) {
        request.progress = [&progress](std::uint64_t received, std::uint64_t total) {
            if (total > 0)
                progress(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
        };
    }
    KELVARO_TRY(HttpResponse response, SendHttp(request, "the model's file host"));
    if (response.status != 200) {
        return MakeHubError(HubErrorKind::Download,
                            "the model's file host answered " + std::to_string(response.status),
                            response.status);
    }
    Bytes bytes(response.body.begin(), response.body.end());
    if (const std::string problem = CheckModelFile(bytes); !problem.empty())
        return MakeHubError(HubErrorKind::Download, "the downloaded model was refused: " + problem);
    // A cache that cannot be written costs a download next time, not this one.
    if (auto stored = cache_.Store(license.modelId, license.versionId, bytes); !stored)
        LogWarning(stored.error().message);
    if (progress) progress(1.0f);
    return DownloadedModel{std::move(bytes), std::move(license), false};
}

}  // namespace kelvaro::hub
