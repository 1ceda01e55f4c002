#include <chrono>

#include "platform/hubclient/service_connection.h"

namespace kelvaro::hub {

Clock SystemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

}  // namespace kelvaro::hub
