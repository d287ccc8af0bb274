// A message box's content: text, caption and icon. The answer check builds
// these; the windows show them.
#pragma once

#include <string>

namespace quorvel {

enum class MessageIcon { Information, Warning, Error, Question };

// UTF-8 text and caption, and the box's icon.
struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;
};

} // namespace quorvel
