// libFuzzer target for the user-dirs.dirs reader: looks the pictures folder up in the input and checks
// what the reader promises: a folder it finds is absolute (values are $HOME-based or absolute, and home
// is), and the last valid line wins, so the text reads as its first line followed by the rest does.
//
// Seed, from any folder (the file xdg-user-dirs writes, with the forms it ignores):
//   mkdir -p /tmp/user_dirs_corpus
//   printf '# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR="$HOME/Desktop"\n' \
//     > /tmp/user_dirs_corpus/user-dirs.dirs
//   printf 'XDG_PICTURES_DIR="$HOME/Pictures"\n XDG_PICTURES_DIR = "/data/My \\"Pics\\"" # note\n' \
//     >> /tmp/user_dirs_corpus/user-dirs.dirs
//   printf 'XDG_PICTURES_DIR="$XDG_DATA_HOME/x"\n' >> /tmp/user_dirs_corpus/user-dirs.dirs
//   build-fuzz/bin/user_dirs_fuzz -max_total_time=180 /tmp/user_dirs_corpus
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/os/user_dirs.h"

namespace {

constexpr std::string_view kName = "XDG_PICTURES_DIR";

void Require(bool property) {
    if (!property) std::abort();
}

std::optional<std::filesystem::path> Find(std::string_view text) {
    return kelvaro::FindUserDir(text, kName, "/home/fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto found = Find(text);
    Require(!found || found->is_absolute());

    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const auto fromRest = Find(text.substr(lineEnd + 1));
    Require(found == (fromRest ? fromRest : Find(text.substr(0, lineEnd))));
    return 0;
}
