#include "platform/os/web/download_album.h"

#include "platform/engine/log.h"
#include "platform/os/web/web_files.h"

extern "C" int kelvaro_web_download(const std::uint8_t* bytes, int length, const char* name,
                                    const char* type);

namespace kelvaro {

Task<bool> DownloadAlbum::Add(const std::string&, const std::filesystem::path& file) {
    TaskSource<bool> source;
    Task<bool> task = source.task();
    const auto bytes = ReadWholeFile(file);
    const std::string name = file.filename().string();
    if (!bytes) {
        LogError("Photo album: '" + file.string() + "' cannot be read");
        source.SetResult(false);
        return task;
    }
    const bool started = kelvaro_web_download(bytes->data(), static_cast<int>(bytes->size()), name.c_str(),
                                              MediaTypeOf(file)) == 1;
    if (!started) LogError("Photo album: the download of '" + name + "' did not start");
    source.SetResult(started);
    return task;
}

}  // namespace kelvaro
