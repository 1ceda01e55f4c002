// The GLSL sources of the interface program (ui_program.h), without their version line.
#pragma once

#include <string_view>

namespace kelvaro::ui {

extern const std::string_view kUiVertexShader;
extern const std::string_view kUiFragmentShader;

}  // namespace kelvaro::ui
