// The desktop's share sheet.
//
// Where a desktop portal runs on the session bus (org.freedesktop.portal.Desktop), the picture goes to
// its "open with" chooser (OpenURI.OpenFile, asking the user which application) and the text goes to the
// clipboard, ready to paste; the share is complete when the portal answers that the user chose an
// application. Without a portal the text goes to the clipboard and the file is revealed in the file
// manager (org.freedesktop.FileManager1 over D-Bus, else `xdg-open` on its folder, started with an
// argument vector, never through a shell); that share is complete when both worked.
//
// The clipboard is the window's: the host passes a function that copies a text there (empty: no
// clipboard, so a share without a portal cannot complete). Poll() handles the bus's answers; results
// arrive only from there, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/os/share_sheet.h"

namespace kelvaro {

class DesktopShareSheet final : public ShareSheet {
public:
    using CopyText = std::function<bool(const std::string& text)>;

    explicit DesktopShareSheet(CopyText copyText);
    ~DesktopShareSheet() override;
    DesktopShareSheet(const DesktopShareSheet&) = delete;
    DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;

    Task<bool> Share(const std::string& text, const std::filesystem::path& file) override;
    void Poll() override;

private:
    struct Bus;

    bool CopyToClipboard(const std::string& text) const;
    bool Reveal(const std::filesystem::path& file) const;

    CopyText copyText_;
    std::unique_ptr<Bus> bus_;
};

}  // namespace kelvaro
