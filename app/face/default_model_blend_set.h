// The companion of the face driver that a scene places by hand on an avatar (the preconfigured one of a
// built-in avatar whose object references the scene sets): when it starts, before the first frame, it has
// that driver resolve its face channels and then its blush channels. Avatars that come through the model
// set-up need none; the set-up resolves their driver itself.
#pragma once

#include "app/face/vroid_blend_shape_cs.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class DefaultModelBlendSet : public Component {
public:
    Ref<VRoidBlendShape_cs> vRoidBlendShape_cs;

protected:
    void Start() override;
};

}  // namespace kelvaro
