// Loads web pictures (portraits, the account's icon) into the Hub screens' picture elements, never
// holding up a frame: a picture in the cache shows at once; any other is fetched and decoded on a thread
// of its own, one after another, then saved in the cache and shown when DeliverFinished runs (the router
// does so every frame) — if its element still exists. A failed fetch (no connection, an error status, a
// body that is not a PNG or JPEG picture of at most 1024 pixels a side) leaves the element as it was and
// is not retried.
//
// Requests carry no credentials: picture hosts are other parties. Only http and https addresses are
// fetched, without following redirects, and bodies beyond 4 MiB are refused.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "app/hub/hub_worker.h"
#include "app/hub/image_cache.h"
#include "platform/engine/ref.h"
#include "platform/hubclient/hub_records.h"
#include "platform/ui/raw_image.h"

namespace kelvaro {

class HubImageLoader {
public:
    explicit HubImageLoader(HubImageCache& cache) : cache_(cache) {}

    void Load(const hub::HubImage& image, Ref<ui::RawImage> target);
    // Shows a texture: white tint, the texture, nothing else changed.
    static void Show(ui::RawImage& target, render::TexturePtr texture);

    void DeliverFinished() { worker_.DeliverFinished(); }
    bool IsIdle() const { return worker_.IsIdle(); }
    HubImageCache& cache() { return cache_; }

private:
    HubImageCache& cache_;
    std::unordered_map<std::string, std::vector<Ref<ui::RawImage>>> waiting_;
    HubWorker worker_;  // last: it stops before what its answers use
};

}  // namespace kelvaro
