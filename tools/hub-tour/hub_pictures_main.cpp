// kelvaro-hub-pictures [--out FOLDER] [--assets FOLDER]: draws every Hub screen, in English and in
// Japanese, against the stand-in Hub, into FOLDER (default docs/hub of the source tree) as
// hub-<screen>-<en|ja>.png.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/hub-tour/hub_tour.h"

namespace {

using kelvaro::hubtour::HubTour;

std::string Capture(const std::filesystem::path& out, const std::string& screen,
                    const std::string& language) {
    return R"({"do": "capture", "file": ")" + (out / ("hub-" + screen + "-" + language + ".png")).string() +
           "\"}";
}

std::string Click(const std::string& control) {
    return R"({"do": "click", "control": ")" + control + "\"}";
}

int Tour(const std::filesystem::path& out, const std::filesystem::path& assets, bool japanese) {
    const std::string language = japanese ? "ja" : "en";
    const auto shot = [&](const std::string& screen) { return Capture(out, screen, language); };
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("kelvaro-hub-pictures-" + std::to_string(getpid()) + "-" + language);
    std::filesystem::remove_all(work);
    auto started = HubTour::Start({assets, work, japanese});
    if (!started) {
        std::cerr << "kelvaro-hub-pictures: " << started.error().message << "\n";
        return 1;
    }
    HubTour& tour = *started.value();
    // A sign-in the service refuses, then one that succeeds.
    tour.UseBrowser("wrong-state");
    const std::string parts[] = {
        "[" + Click("HubButton") + ", " + shot("sign-in-failed") + "]",
        "[" + Click("LoginConnectButton") + ", " + Click("HubButton") + ", " + shot("list-yours") + ", " +
            Click("CharacterModelsTabLike") + ", " + shot("list-hearts") + ", " +
            Click("CharacterModelsTabPickup") + ", " + Click("SeeMoreButton") + ", " +
            Click("SeeMoreButton") + ", " + shot("list-staff-picks") + ", " +
            Click("CharacterModelThumbnail5") + ", " + shot("detail") + ", " +
            R"({"do": "setToggle", "control": "AcceptLicenseToggle", "on": true}, )" + shot("detail-agreed") +
            ", " + Click("ModelUseButton") + ", " + shot("loading") + R"(, {"do": "wait", "frames": 30}, )" +
            shot("avatar-in-slot") + ", " + Click("HubButton") + ", " + Click("LoadedModelPropertyButton") +
            ", " + shot("property") + ", " + Click("PropertyCloseButton") + ", " +
            Click("LoadedModelLicenseButton") + ", " + shot("loaded-terms") + ", " +
            Click("ModelUseCancelButton") + ", " + Click("CharacterModelThumbnail0") + ", " +
            shot("own-model") + ", " + Click("DownloadCancelButton") + "]",
        "[" + Click("CharacterModelThumbnail7") +
            R"(, {"do": "setToggle", "control": "AcceptLicenseToggle", "on": true}, )" +
            Click("ModelUseButton") + R"(, {"do": "wait", "frames": 5}, )" + shot("download-failed") + "]",
    };
    int status = 0;
    for (std::size_t i = 0; i < std::size(parts) && status == 0; ++i) {
        if (i == 1) tour.UseBrowser("follow");
        if (i == 2) tour.service().InjectFault(kelvaro::fakehub::Fault::TruncatedDownload);
        if (auto ran = tour.Run(parts[i]); !ran) {
            std::cerr << "kelvaro-hub-pictures (" << language << "): " << ran.error().message << "\n";
            status = 1;
        }
    }
    started.value().reset();
    std::filesystem::remove_all(work);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = KELVARO_SOURCE_DIR "/docs/hub";
    std::filesystem::path assets = KELVARO_SOURCE_DIR "/assets";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--out") {
            out = argv[i + 1];
        } else if (name == "--assets") {
            assets = argv[i + 1];
        } else {
            std::cerr << "usage: kelvaro-hub-pictures [--out FOLDER] [--assets FOLDER]\n";
            return 2;
        }
    }
    std::filesystem::create_directories(out);
    out = std::filesystem::absolute(out);
    for (const bool japanese : {false, true}) {
        if (const int status = Tour(out, assets, japanese); status != 0) return status;
    }
    std::cout << "pictures in " << out.string() << "\n";
    return 0;
}
