// The two weights the interface writes in: regular text, and bold for <b> markup.
#pragma once

namespace kelvaro::text {

enum class FontWeight { Regular, Bold };

}  // namespace kelvaro::text
