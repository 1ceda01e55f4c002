// The operating system's share sheet: a text and a picture file handed to the user's choice of
// application. The commit answers later: true only when the user completed a share, false when they
// cancelled or it failed (logged).
//
// Poll() lets a sheet that talks to the desktop handle its answers; the host calls it once per frame on the
// main thread, and results arrive only from there.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/task.h"

namespace kelvaro {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual Task<bool> Share(const std::string& text, const std::filesystem::path& file) = 0;
    virtual void Poll() {}
};

// Where no share sheet exists (headless runs): every share answers false at once.
class NoShareSheet final : public ShareSheet {
public:
    Task<bool> Share(const std::string& text, const std::filesystem::path& file) override;
};

}  // namespace kelvaro
