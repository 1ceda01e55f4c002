// The placement component's table of the avatars on stage: entry i is the avatar filed in slot i. The
// shell records each avatar in the hand-off; an entry reads empty once its avatar has been deleted, so
// a slot counts as empty when nothing was filed there or its avatar is gone.
#pragma once

#include <array>

#include "app/shell/model_number_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace kelvaro {

class ModelPlace : public Component {
public:
    std::array<Ref<GameObject>, kModelSlotCount> ModelObject;
};

}  // namespace kelvaro
