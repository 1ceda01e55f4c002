/*
 * Passes one start event on to the referenced driver, face lookup first and blush lookup second,
 * or only warns without one.
 */
#include "app/face/default_model_blend_set.h"

#include "platform/engine/log.h"

namespace kelvaro {

void DefaultModelBlendSet::Start() {
    if (!vRoidBlendShape_cs) {
        LogWarning("DefaultModelBlendSet on " + gameObject().name() + " has no face driver to set up");
        return;
    }
    vRoidBlendShape_cs->SetMainBlendShape();
    vRoidBlendShape_cs->SetSekimenBlendShape();
}

}  // namespace kelvaro
