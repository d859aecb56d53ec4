// Filling in the one blank of a translatable form.
#include "translatable.h"

namespace fb {

std::string fillIn(std::string_view form, std::string_view value) {
    std::string text(form);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace fb
