// The current model slot and which of the five slots hold a set-up avatar.
// Every panel acts on the avatar of the current slot; the slot buttons change it.
#pragma once

#include <array>

#include "platform/engine/component.h"

namespace kelvaro {

inline constexpr int kModelSlotCount = 5;

class ModelNumberManager : public Component {
public:
    int modelNumber = 0;
    std::array<bool, kModelSlotCount> isSetModel{};

    // Makes `number` the current slot; out-of-range numbers are ignored.
    void SetVRoidButtonNumber(int number);
    // Marks slot `number` as holding a set-up avatar.
    void SetOnModelFlag(int number);
    // Marks the current slot as empty.
    void SetOffModelFlag();
};

}  // namespace kelvaro
