#include "tests/app/shell/avatar_files.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/avatar/avatar_file.h"

namespace kelvaro::testing {
namespace {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-shell-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteZip(const std::string& path, const std::string& entryName, const std::vector<char>& bytes) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("cannot create " + path);
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr || zip_file_add(archive, entryName.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        zip_discard(archive);
        throw std::runtime_error("cannot add " + entryName + " to " + path);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace

const std::string& AvatarFolder() {
    static const TempFolder folder;
    return folder.path();
}

const std::string& AvatarFile(const std::string& fileName, const avatar::AvatarOptions& options) {
    static std::map<std::string, std::string> written;
    if (auto found = written.find(fileName); found != written.end()) return found->second;
    const std::string path = AvatarFolder() + "/" + fileName;
    if (std::string problem = avatar::WriteAvatarFile(path, options); !problem.empty()) {
        throw std::runtime_error("cannot write the test avatar " + path + ": " + problem);
    }
    return written.emplace(fileName, path).first->second;
}

const std::string& VrmAvatarFile() {
    return AvatarFile("avatar.vrm");
}

const std::string& PlainAvatarFile() {
    return AvatarFile("plain.glb", OptionsWith(&avatar::AvatarOptions::noVrmExtension));
}

std::string CopyAs(const std::string& path, const std::string& fileName) {
    const std::string copy = AvatarFolder() + "/" + fileName;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

avatar::AvatarOptions OptionsWith(bool avatar::AvatarOptions::*flag) {
    avatar::AvatarOptions options;
    options.*flag = true;
    return options;
}

const std::string& ZippedPlainAvatarFile() {
    static const std::string path = [] {
        const std::string zipPath = AvatarFolder() + "/plain.zip";
        WriteZip(zipPath, "plain.glb", ReadAll(PlainAvatarFile()));
        return zipPath;
    }();
    return path;
}

std::string TextFile(const std::string& fileName, const std::string& text) {
    const std::string path = AvatarFolder() + "/" + fileName;
    std::ofstream(path) << text;
    return path;
}

}  // namespace kelvaro::testing
