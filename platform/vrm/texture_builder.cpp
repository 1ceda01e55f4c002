#include "platform/vrm/texture_builder.h"

#include <map>
#include <utility>

namespace kelvaro::vrm {
namespace {

render::TextureWrap WrapMode(int glWrap) {
    switch (glWrap) {
        case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
            return render::TextureWrap::ClampToEdge;
        case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
            return render::TextureWrap::MirroredRepeat;
        default:
            return render::TextureWrap::Repeat;
    }
}

void ApplySampler(const tinygltf::Sampler& sampler, render::Texture& texture) {
    texture.wrapU = WrapMode(sampler.wrapS);
    texture.wrapV = WrapMode(sampler.wrapT);
    // Magnification alone picks the filter; an unset value counts as linear.
    texture.filter = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? render::TextureFilter::Nearest
                                                                          : render::TextureFilter::Linear;
    // Only the two plain minification modes turn mipmaps off; an unset filter leaves them on.
    texture.mipmaps = sampler.minFilter != TINYGLTF_TEXTURE_FILTER_NEAREST &&
                      sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR;
}

}  // namespace

std::vector<render::TexturePtr> BuildTextures(const tinygltf::Model& gltf,
                                              std::vector<std::optional<DecodedImage>>& images) {
    // Textures with the same image and sampler share one render texture, made at the first of them. The
    // last render texture made from an image takes its pixels; earlier ones (other samplers) copy them.
    using Key = std::pair<int, int>;  // image, sampler
    std::vector<int> lastMade(images.size(), -1);
    std::map<Key, size_t> firstUser;
    for (size_t t = 0; t < gltf.textures.size(); ++t) {
        const int image = gltf.textures[t].source;
        if (image < 0 || static_cast<size_t>(image) >= images.size()) continue;
        if (firstUser.emplace(Key{image, gltf.textures[t].sampler}, t).second)
            lastMade[static_cast<size_t>(image)] = static_cast<int>(t);
    }

    std::map<Key, render::TexturePtr> made;
    std::vector<render::TexturePtr> textures(gltf.textures.size());
    for (size_t t = 0; t < gltf.textures.size(); ++t) {
        const tinygltf::Texture& source = gltf.textures[t];
        if (source.source < 0 || static_cast<size_t>(source.source) >= images.size()) continue;
        const Key key{source.source, source.sampler};
        if (const auto shared = made.find(key); shared != made.end()) {
            textures[t] = shared->second;
            continue;
        }
        const size_t imageIndex = static_cast<size_t>(source.source);
        std::optional<DecodedImage>& image = images[imageIndex];
        if (!image) continue;

        auto texture = std::make_shared<render::Texture>();
        texture->name = !source.name.empty() ? source.name : gltf.images[imageIndex].name;
        texture->width = image->width;
        texture->height = image->height;
        if (lastMade[imageIndex] == static_cast<int>(t)) {
            texture->rgba = std::move(image->rgba);
            image.reset();
        } else {
            texture->rgba = image->rgba;
        }
        if (source.sampler >= 0 && static_cast<size_t>(source.sampler) < gltf.samplers.size()) {
            ApplySampler(gltf.samplers[static_cast<size_t>(source.sampler)], *texture);
        }
        made[key] = texture;
        textures[t] = std::move(texture);
    }
    return textures;
}

}  // namespace kelvaro::vrm
