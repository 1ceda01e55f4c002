#include "app/hub/image_loader.h"

#include <memory>
#include <span>

#include "platform/hubclient/http_client.h"
#include "platform/vrm/image_decoder.h"

namespace kelvaro {
namespace {

constexpr int kMaxSide = 1024;
constexpr std::uint64_t kMaxBytes = 4u * 1024 * 1024;
constexpr int kTimeoutSeconds = 30;

render::TexturePtr Fetch(const std::string& url) {
    hub::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxBodyBytes = kMaxBytes;
    const hub::HubResult<hub::HttpResponse> answer = hub::SendHttp(request, "the picture host");
    if (!answer || answer->status != 200) return nullptr;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(answer->body.data());
    auto decoded = vrm::DecodeImage(std::span(bytes, answer->body.size()), kMaxSide);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<render::Texture>();
    texture->name = url;
    texture->width = decoded->width;
    texture->height = decoded->height;
    texture->rgba = std::move(decoded->rgba);
    texture->wrapU = texture->wrapV = render::TextureWrap::ClampToEdge;
    texture->mipmaps = false;
    return texture;
}

}  // namespace

void HubImageLoader::Show(ui::RawImage& target, render::TexturePtr texture) {
    target.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    target.texture = std::move(texture);
}

void HubImageLoader::Load(const hub::HubImage& image, Ref<ui::RawImage> target) {
    if (!target || image.url.empty()) return;
    if (render::TexturePtr cached = cache_.Load(image.url)) {
        Show(*target, std::move(cached));
        return;
    }
    // A picture on its way is fetched once for all the elements waiting for it.
    auto [waiting, first] = waiting_.try_emplace(image.url);
    waiting->second.push_back(target);
    if (!first) return;
    worker_.Run<render::TexturePtr>([url = image.url] { return Fetch(url); },
                                    [this, url = image.url](render::TexturePtr texture) {
                                        const auto node = waiting_.extract(url);
                                        if (!texture) return;
                                        cache_.Save(url, texture);
                                        for (const Ref<ui::RawImage>& element : node.mapped())
                                            if (element) Show(*element, texture);
                                    });
}

}  // namespace kelvaro
