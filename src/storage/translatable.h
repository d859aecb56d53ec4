// Marks English texts made below the windows that the windows and furrow show translated.
#pragma once

// Expands to the text itself: the code below the windows keeps speaking English. lupdate
// collects each marked text under its context (the build's -tr-function-alias makes it read
// this as QT_TRANSLATE_NOOP), and the Qt side looks the English text up in that context
// where it shows it (src/i18n/plain_text.h). A text with a %1 is filled in by fillIn, so
// the Qt side can match it against the template and translate the template.
#define FB_TRANSLATE_NOOP(context, text) text

#include <string>
#include <string_view>

namespace fb {

// `form` with its "%1" replaced by `value`.
std::string fillIn(std::string_view form, std::string_view value);

} // namespace fb
