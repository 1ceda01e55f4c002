// The web build's Hub: its client is not part of this build, so the Hub button is left out of the
// interface (hidden from the start) and nothing else is made. The desktop's wiring is hub_wiring.cpp.
#include "app/scene/hub_wiring.h"

namespace kelvaro {

void WireHub(Scene& /*scene*/, GameObject& /*canvas*/, const HubWiring& wiring) {
    wiring.hubButton.gameObject().SetActive(false);
}

}  // namespace kelvaro
