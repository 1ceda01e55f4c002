#include "platform/os/user_dirs.h"

#include <string>

namespace kelvaro {
namespace {

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// Removes `prefix` from the front of `text` when it is there.
bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The folder of one line, when the line assigns `name` a valid value.
std::optional<std::filesystem::path> ParseLine(std::string_view line, std::string_view name,
                                               const std::filesystem::path& home) {
    line = SkipBlanks(line);
    if (!Consume(line, name)) return std::nullopt;
    line = SkipBlanks(line);
    if (!Consume(line, "=")) return std::nullopt;
    line = SkipBlanks(line);
    if (!Consume(line, "\"")) return std::nullopt;

    const bool underHome = Consume(line, "$HOME");
    // After $HOME only a path or the closing quote may follow ("$HOMEDIR" would be another variable);
    // without $HOME the value must be an absolute path.
    const bool validStart =
        underHome ? line.starts_with('/') || line.starts_with('"') : line.starts_with('/');
    if (!validStart) return std::nullopt;

    std::string folder;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return std::filesystem::path(underHome ? home.string() + folder : folder);
        if (c == '\\' && i + 1 < line.size()) c = line[++i];
        folder += c;
    }
    return std::nullopt;  // no closing quote
}

}  // namespace

std::optional<std::filesystem::path> FindUserDir(std::string_view fileText, std::string_view name,
                                                 const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    while (!fileText.empty()) {
        const std::size_t end = fileText.find('\n');
        if (auto folder = ParseLine(fileText.substr(0, end), name, home)) found = std::move(folder);
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
    }
    return found;
}

}  // namespace kelvaro
