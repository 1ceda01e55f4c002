#include "tests/app/shell/avatar_files.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_jobs.h"
#include "tests/support/zip_writer.h"
#include "tools/avatar/avatar_file.h"

namespace kelvaro::testing {
namespace {

const TempFolder& Folder() {
    static const TempFolder folder;
    return folder;
}

}  // namespace

const std::string& AvatarFolder() {
    static const std::string path = Folder().path().string();
    return path;
}

const std::string& AvatarFile(const std::string& fileName, const avatar::AvatarOptions& options) {
    static std::map<std::string, std::string> written;
    if (auto found = written.find(fileName); found != written.end()) return found->second;
    const std::string path = AvatarFolder() + "/" + fileName;
    if (std::string problem = avatar::WriteAvatarFile(TestJobs(), path, options); !problem.empty()) {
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
    // Overwriting lets several tests ask for the same copy.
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
        WriteZip(zipPath, {{"plain.glb", ReadFileBytes(PlainAvatarFile())}});
        return zipPath;
    }();
    return path;
}

std::string TextFile(const std::string& fileName, const std::string& text) {
    return Folder().Write(fileName, text).string();
}

}  // namespace kelvaro::testing
