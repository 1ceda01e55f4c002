// The page's file picker: the hidden <input type="file" id="avatar-file"> of the page (web/index.html).
//
// PickFile sets the input's accepted extensions from the allowed types and clicks it, which the browser
// allows while the user's tap that led there is recent. The chosen file is copied into the page's file
// system, under /tmp/picked/N/ with its own name (slashes and a leading dot replaced, so the name cannot
// leave that folder), and its path is the answer; the user closing the chooser answers nothing. The last
// chosen file is removed when the next one arrives. A file set on the input while no picker is open (a
// test may set files on the hidden input directly, the way a chooser would) answers the next PickFile at
// its first Poll.
//
// PickSaveFile answers at once with a path under /tmp/saved/N/ named as suggested; once a file appears
// there, a later Poll hands it to the browser as a download of that name and removes it.
//
// File types are the extensions themselves, in lower case. Main thread only; one picker per page.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/file_picker.h"

namespace kelvaro::host {

class WebFilePicker final : public FilePicker {
public:
    WebFilePicker();
    ~WebFilePicker() override;
    WebFilePicker(const WebFilePicker&) = delete;
    WebFilePicker& operator=(const WebFilePicker&) = delete;

    bool IsPickerOpen() const override { return static_cast<bool>(pending_); }
    void PickFile(Answer answer, std::vector<std::string> allowedFileTypes) override;
    void PickSaveFile(Answer answer, std::string suggestedName,
                      std::vector<std::string> allowedFileTypes) override;
    void Poll() override;

    // From the page: the file copied into folder number `folder`, or none (the chooser was closed).
    void Chosen(std::optional<int> folder);

private:
    Answer pending_;
    std::optional<std::optional<std::string>> arrived_;  // what the page delivered, not yet answered
    std::filesystem::path lastChosen_;
    std::vector<std::filesystem::path> saves_;  // answered saves, handed over as downloads once written
    int nextSaveFolder_ = 0;
};

}  // namespace kelvaro::host
