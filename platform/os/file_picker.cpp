#include "platform/os/file_picker.h"

#include <cctype>

namespace kelvaro {

std::string FilePicker::ConvertExtensionToFileType(std::string_view extension) const {
    std::string type(extension);
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

}  // namespace kelvaro
