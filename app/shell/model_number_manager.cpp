/*
 * Keeps the current slot number and the per-slot occupied flags, refusing out-of-range numbers
 * with a warning and no change of state.
 */
#include "app/shell/model_number_manager.h"

#include <string>

#include "platform/engine/log.h"

namespace kelvaro {
namespace {

bool IsSlot(int number) {
    return number >= 0 && number < kModelSlotCount;
}

}  // namespace

void ModelNumberManager::SetVRoidButtonNumber(int number) {
    if (!IsSlot(number)) {
        LogWarning("SetVRoidButtonNumber: no slot " + std::to_string(number));
        return;
    }
    modelNumber = number;
}

void ModelNumberManager::SetOnModelFlag(int number) {
    if (!IsSlot(number)) {
        LogWarning("SetOnModelFlag: no slot " + std::to_string(number));
        return;
    }
    isSetModel[static_cast<size_t>(number)] = true;
}

void ModelNumberManager::SetOffModelFlag() {
    // Indexes without a check, so code that writes modelNumber directly must keep it between 0 and
    // 4.
    isSetModel[static_cast<size_t>(modelNumber)] = false;
}

}  // namespace kelvaro
