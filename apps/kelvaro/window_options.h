// The command line of kelvaro, the application's window:
//   kelvaro [--size WxH] [--assets FOLDER] [--screenshot-after-frames N FILE] [--run-for SECONDS]
// --size is the window's size in screen points (default 540 × 960, a phone held upright); --assets the
// folder with the poses and the built-in avatar; --screenshot-after-frames writes frame N as a PNG file
// and quits; --run-for quits after that many seconds and prints how many frames were stepped and drawn
// (for checking the window without a person at it).
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::window_app {

struct Screenshot {
    int afterFrames = 0;
    std::filesystem::path file;
};

struct WindowOptions {
    glm::ivec2 size{540, 960};
    std::filesystem::path assets;
    std::optional<Screenshot> screenshot;
    std::optional<int> runForSeconds;
};

struct ParsedWindowOptions {
    std::optional<WindowOptions> options;  // empty on a mistake
    std::string message;                   // the mistake
};

ParsedWindowOptions ParseWindowOptions(const std::vector<std::string>& arguments,
                                       const std::filesystem::path& defaultAssets);

inline constexpr const char* kUsage =
    "usage: kelvaro [--size WxH] [--assets FOLDER] [--screenshot-after-frames N FILE]\n"
    "               [--run-for SECONDS]\n";

}  // namespace kelvaro::window_app
