// The command line of kelvaro, the application's window (kUsage lists every option):
//   kelvaro [--size WxH] [--assets FOLDER] [--lang ja|en] [--screenshot-after-frames N FILE]
//           [--run-for SECONDS] [--help]
// --size is the window's size in screen points (default: the size it had when last closed, else 540 × 960,
// a phone held upright); --assets the folder with the poses and the built-in avatar; --lang the
// interface's language (default: the locale's); --screenshot-after-frames writes frame N as a PNG file and
// quits; --run-for quits after that many seconds and prints how many frames were stepped and drawn and the
// CPU time used meanwhile, in all and drawing (for checking the window without a person at it); --help
// prints the usage and the keyboard shortcuts.
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/language.h"

namespace kelvaro::window_app {

inline constexpr glm::ivec2 kDefaultWindowSize{540, 960};

struct Screenshot {
    int afterFrames = 0;
    std::filesystem::path file;
};

struct WindowOptions {
    std::optional<glm::ivec2> size;  // none: the remembered size, else kDefaultWindowSize
    std::filesystem::path assets;
    std::optional<DeviceLanguage> language;  // none: the locale's
    std::optional<Screenshot> screenshot;
    std::optional<int> runForSeconds;
    bool help = false;  // print the usage and quit
};

struct ParsedWindowOptions {
    std::optional<WindowOptions> options;  // empty on a mistake
    std::string message;                   // the mistake
};

ParsedWindowOptions ParseWindowOptions(const std::vector<std::string>& arguments,
                                       const std::filesystem::path& defaultAssets);

inline constexpr const char* kUsage =
    "usage: kelvaro [--size WxH] [--assets FOLDER] [--lang ja|en] [--screenshot-after-frames N FILE]\n"
    "               [--run-for SECONDS] [--help]\n"
    "  --size                     the window's size in screen points (default: as it was last closed,\n"
    "                             else 540x960)\n"
    "  --assets                   the folder with poses/ and avatars/builtin.vrm\n"
    "  --lang                     the interface's language (default: LC_ALL, LC_MESSAGES or LANG)\n"
    "  --screenshot-after-frames  write frame N to FILE as a PNG and quit\n"
    "  --run-for                  quit after SECONDS and print how many frames were stepped and drawn,\n"
    "                             and the CPU time used\n"
    "  --help                     print this text\n"
    "keys (not while typing into a text field):\n"
    "  P or Ctrl+S                capture a picture\n"
    "  Ctrl+Z                     undo in the pose editor\n"
    "  Ctrl+Shift+Z or Ctrl+Y     redo in the pose editor\n"
    "  1 to 5                     choose a slot\n"
    "  E                          start or end the pose editor's edit mode\n"
    "  H                          hide the interface, or bring it back\n";

}  // namespace kelvaro::window_app
