#include "app/slots/model_slots.h"

namespace kelvaro {

void ModelSlots::Select(Slot slot) {
    current_ = slot;
    currentChanged.Invoke(slot);
}

}  // namespace kelvaro
