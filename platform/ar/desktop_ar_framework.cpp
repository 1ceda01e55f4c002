#include "platform/ar/desktop_ar_framework.h"

namespace kelvaro::ar {

ArSessionState DesktopArFramework::CheckAvailability() {
    state_ = ArSessionState::Unsupported;
    return state_;
}

}  // namespace kelvaro::ar
