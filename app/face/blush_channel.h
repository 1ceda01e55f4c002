// The seven blend shapes of each cheek-blush mesh (cheek_blush.h), in the order the asset holds them, and
// their names. What each does to the oval is described with the asset.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/engine/enum_values.h"

namespace kelvaro {

enum class BlushChannel { Front, Up, Down, Right, Left, Big, Small };

inline constexpr size_t kBlushChannelCount = 7;

constexpr size_t Index(BlushChannel channel) {
    return static_cast<size_t>(channel);
}

inline constexpr auto kBlushChannels = AllValues<BlushChannel, kBlushChannelCount>();
static_assert(static_cast<size_t>(BlushChannel::Small) + 1 == kBlushChannelCount,
              "the count follows the last value");

inline constexpr std::array<std::string_view, kBlushChannelCount> kBlushShapeNames{
    "Front", "Up", "Down", "Right", "Left", "Big", "Small",
};

constexpr std::string_view BlushShapeName(BlushChannel channel) {
    return kBlushShapeNames[Index(channel)];
}

}  // namespace kelvaro
