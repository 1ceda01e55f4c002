// The command line of kelvaro-contact-sheet, parsed:
//   kelvaro-contact-sheet CATEGORY OUT.png [--avatar FILE.vrm] [--poses FOLDER] [--size WxH]
//                         [--yaw DEGREES] [--pitch DEGREES]
// Parsing only; nothing is read or rendered here.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "tools/contact-sheet/contact_sheet.h"

namespace kelvaro::contact_sheet {

struct SheetArguments {
    std::string category;
    std::filesystem::path output;
    std::filesystem::path avatar;       // default: the built-in avatar of the source tree
    std::filesystem::path posesFolder;  // default: the preset poses of the source tree
    SheetOptions options;
    bool help = false;
    std::string error;  // empty when the arguments are usable
};

// `arguments` without the program name; `sourceTree` supplies the default avatar and poses.
// "--help" or "-h" anywhere gives `help` and nothing else.
SheetArguments ParseSheetArguments(std::span<const std::string_view> arguments,
                                   const std::filesystem::path& sourceTree);

std::string SheetUsage();

}  // namespace kelvaro::contact_sheet
