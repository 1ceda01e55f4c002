#include "platform/host/web/web_file_picker.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"

namespace kelvaro::host {
namespace {

// The page's side: each chosen file is written to /tmp/picked/N/ and the picker told N (or -1 when the
// chooser closed without a file).
// clang-format off
EM_JS(void, WatchFileInput, (void* picker), {
    const input = document.getElementById("avatar-file");
    if (!input) return;
    let next = 0;
    input.addEventListener("change", async () => {
        const file = input.files && input.files[0];
        if (!file) {
            _kelvaro_web_file_chosen(picker, -1);
            return;
        }
        const folder = next++;
        const bytes = new Uint8Array(await file.arrayBuffer());
        const bad = [ 47, 92, 0 ].map((code) => String.fromCharCode(code));  // slash, backslash, NUL
        let name = Array.from(file.name, (c) => bad.includes(c) ? "_" : c).join("") || "file";
        if (name.startsWith(".")) name = "_" + name.slice(1);
        FS.mkdirTree("/tmp/picked/" + folder);
        FS.writeFile("/tmp/picked/" + folder + "/" + name, bytes);
        input.value = "";
        _kelvaro_web_file_chosen(picker, folder);
    });
    input.addEventListener("cancel", () => _kelvaro_web_file_chosen(picker, -1));
});
// clang-format on

// clang-format off
EM_JS(void, OpenFileInput, (const char* accept), {
    const input = document.getElementById("avatar-file");
    if (!input) return;
    input.accept = UTF8ToString(accept);
    input.click();
});
// clang-format on

// clang-format off
EM_JS(void, OfferDownload, (const char* path, const char* name), {
    const bytes = FS.readFile(UTF8ToString(path));
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes]));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
});
// clang-format on

const std::filesystem::path kPickedFolder = "/tmp/picked";
const std::filesystem::path kSavedFolder = "/tmp/saved";

// A file name that stays inside its folder.
std::string SafeName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    if (!name.empty() && name.front() == '.') name.front() = '_';
    return name.empty() ? "file" : name;
}

}  // namespace

WebFilePicker::WebFilePicker() {
    WatchFileInput(this);
}

WebFilePicker::~WebFilePicker() = default;

void WebFilePicker::PickFile(Answer answer, std::vector<std::string> allowedFileTypes) {
    if (IsPickerOpen()) {
        LogWarning("file picker: already open, the new request is refused");
        return;
    }
    pending_ = std::move(answer);
    if (arrived_) return;  // a file set on the input beforehand answers without a chooser
    std::string accept;
    for (const std::string& type : allowedFileTypes) accept += (accept.empty() ? "." : ",.") + type;
    OpenFileInput(accept.c_str());
}

void WebFilePicker::PickSaveFile(Answer answer, std::string suggestedName,
                                 std::vector<std::string> /*allowedFileTypes*/) {
    if (IsPickerOpen()) {
        LogWarning("file picker: already open, the new request is refused");
        return;
    }
    const std::filesystem::path folder = kSavedFolder / std::to_string(nextSaveFolder_++);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Answered at the next Poll, as a chooser would be.
    pending_ = std::move(answer);
    arrived_ = std::optional<std::string>((folder / SafeName(std::move(suggestedName))).string());
}

void WebFilePicker::Chosen(std::optional<int> folder) {
    std::optional<std::string> path;
    if (folder) {
        std::error_code error;
        for (const auto& entry :
             std::filesystem::directory_iterator(kPickedFolder / std::to_string(*folder), error))
            path = entry.path().string();
    }
    if (!pending_ && !path) return;  // a chooser closed that nobody waits for
    arrived_ = std::move(path);
}

void WebFilePicker::Poll() {
    std::error_code error;
    if (pending_ && arrived_) {
        std::optional<std::string> path = std::exchange(arrived_, std::nullopt).value();
        const std::filesystem::path file = path.value_or("");
        if (file.parent_path().parent_path() == kPickedFolder) {
            if (!lastChosen_.empty()) std::filesystem::remove_all(lastChosen_.parent_path(), error);
            lastChosen_ = file;
        } else if (file.parent_path().parent_path() == kSavedFolder) {
            saves_.push_back(file);
        }
        // Closed before answering, so the answer may open the picker again.
        Answer answer = std::exchange(pending_, nullptr);
        answer(std::move(path));
    }
    // A file written where a save was answered goes to the browser (in this Poll when the answer wrote it).
    for (auto it = saves_.begin(); it != saves_.end();) {
        if (!std::filesystem::is_regular_file(*it, error)) {
            ++it;
            continue;
        }
        OfferDownload(it->c_str(), it->filename().c_str());
        std::filesystem::remove_all(it->parent_path(), error);
        it = saves_.erase(it);
    }
}

}  // namespace kelvaro::host

extern "C" EMSCRIPTEN_KEEPALIVE void kelvaro_web_file_chosen(void* picker, int folder) {
    static_cast<kelvaro::host::WebFilePicker*>(picker)->Chosen(folder >= 0 ? std::optional<int>(folder)
                                                                           : std::nullopt);
}
