// The listener interface through which both loaders (the file import and the Hub download) hand a
// finished avatar to the shell, and through which the Hub screens report a change of language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"

namespace kelvaro {

class LoadedModelListener {
public:
    virtual ~LoadedModelListener() = default;

    // modelId: the Hub character model's id, or nothing for a file import. go: the avatar root, shown.
    virtual void OnModelLoaded(const std::optional<std::string>& modelId, GameObject& go) = 0;
    virtual void OnLangChanged(std::string_view locale) = 0;

protected:
    LoadedModelListener() = default;
};

}  // namespace kelvaro
