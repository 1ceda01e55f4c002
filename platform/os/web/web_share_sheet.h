// The web's share sheet: the Web Share API with the picture file and the text, where the browser can
// share files (navigator.canShare); elsewhere the picture is downloaded instead (the text is not
// delivered then). Web builds only, with web_os.js linked.
//
// A share answers true when the user completed it (or the download was handed to the browser), false when
// they closed the sheet, the browser refused it (it needs a recent tap) or the file cannot be read. The
// page answers asynchronously; Poll, once per frame, hands the answers over on the main thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/share_sheet.h"

namespace kelvaro {

class WebShareSheet final : public ShareSheet {
public:
    Task<bool> Share(const std::string& text, const std::filesystem::path& file) override;
    void Poll() override;

private:
    struct Open {
        int number;
        TaskSource<bool> answer;
    };
    std::vector<Open> open_;
};

}  // namespace kelvaro
