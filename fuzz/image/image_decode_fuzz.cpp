// libFuzzer target for image decoding: any bytes as an image (PNG and JPEG seeds reach the fast decoders,
// others stb_image). A decoded image must hold exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/vrm/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto image = kelvaro::vrm::DecodeImage(std::span(data, size), 512);
    if (image && image.value().rgba.size() != size_t(image.value().width) * size_t(image.value().height) * 4)
        std::abort();
    return 0;
}
