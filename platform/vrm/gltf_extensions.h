// The glTF extensions the loader reads, and a file's extension lists checked against them: a required
// extension the loader does not read fails the load; one only used is named in a warning and left out.
//
// Reads no extension's data: that is the work of the readers that know each one.
#pragma once

#include <string>
#include <vector>

#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

// UnsupportedExtension, naming every extension in `required` that the loader does not read.
LoadResult<void> CheckRequiredExtensions(const std::vector<std::string>& required);

// The extensions in `used` that the loader does not read, in the file's order.
std::vector<std::string> UnsupportedExtensions(const std::vector<std::string>& used);

// "the glTF extension A" or "the glTF extensions A, B", each name shown safely: for one-line messages.
std::string NamedExtensions(const std::vector<std::string>& names);

}  // namespace kelvaro::vrm
