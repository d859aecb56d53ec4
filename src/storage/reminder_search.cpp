// Finding reminders by the words of their text, over every day file of the program folder.
#include "reminder_search.h"

#include "code_page.h"
#include "fields.h"
#include "reminder_record.h"
#include "reminder_store.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace fb {
namespace {

constexpr std::size_t kTextWidth = ReminderRecord::kTextWidth;

// A Windows-1252 byte with a capital letter replaced by its small letter: ASCII, the
// accented capitals of Latin-1 (but not the multiplication sign), and the four capitals
// that Windows-1252 keeps at 0x8A-0x9F (S and Z with caron, the OE ligature, Y with
// diaeresis). Comparing folded bytes ignores case and keeps every accent apart. Written
// without branches or a table, so a loop over a record's text folds many bytes at once.
constexpr unsigned char folded(unsigned char c) {
    const bool ascii = static_cast<unsigned char>(c - 'A') < 26;
    const bool latin = (static_cast<unsigned char>(c - 0xC0) < 0x1F) & (c != 0xD7);
    const bool caron = (c == 0x8A) | (c == 0x8C) | (c == 0x8E);
    const bool diaeresis = c == 0x9F;
    return static_cast<unsigned char>(c + ((ascii | latin) << 5) + (caron << 4) + diaeresis * 0x60);
}
static_assert(folded('A') == 'a' && folded('z') == 'z' && folded(0xC9) == 0xE9 &&
              folded(0xD7) == 0xD7 && folded(0xDE) == 0xFE && folded(0xDF) == 0xDF &&
              folded(0x8A) == 0x9A && folded(0x8C) == 0x9C && folded(0x8E) == 0x9E &&
              folded(0x9F) == 0xFF);

void foldInPlace(std::string &bytes) {
    for (char &c : bytes)
        c = static_cast<char>(folded(static_cast<unsigned char>(c)));
}

// Trims in place: a found text needs no second copy.
std::string trimmed(std::string &&text) {
    const std::string_view kept = trimSpaces(text);
    if (kept.empty())
        return {};
    const auto from = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(from + kept.size());
    text.erase(0, from);
    return std::move(text);
}

// A one-day reminder of some year, or a yearly one whose text is not blank: what the day
// view of some date lists.
bool listedInSomeYear(const unsigned char *record, const ReminderRecord &decoded) {
    return decoded.isYearly() ? listedIn(record, decoded.year) : isDatedOneDay(record);
}

} // namespace

SearchWords::SearchWords(std::string_view utf8Query) {
    std::size_t at = 0;
    while (at < utf8Query.size()) {
        const std::size_t start = utf8Query.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(utf8Query.find(' ', start), utf8Query.size());
        const std::string_view word = utf8Query.substr(start, end - start);
        std::string bytes = utf8ToCp1252(word);
        // A character Windows-1252 lacks comes back as '?', which would match a question
        // mark; no stored text can hold the character itself.
        if (cp1252ToUtf8(bytes) != word)
            unmatchable_ = true;
        foldInPlace(bytes);
        words_.push_back(std::move(bytes));
        at = end;
    }
}

bool SearchWords::foundIn(std::string_view storedText) const {
    if (unmatchable_ || words_.empty())
        return false;
    std::array<unsigned char, kTextWidth> lower;
    const std::size_t n = std::min(storedText.size(), lower.size());
    const auto *from = reinterpret_cast<const unsigned char *>(storedText.data());
    for (std::size_t i = 0; i < n; ++i)
        lower[i] = folded(from[i]);
    const std::string_view text(reinterpret_cast<const char *>(lower.data()), n);
    return std::all_of(words_.begin(), words_.end(), [&](const std::string &word) {
        return text.find(word) != std::string_view::npos;
    });
}

ReminderSearch::ReminderSearch(std::string programFolder, FileSystem &fs)
    : store_(std::move(programFolder), fs) {}

std::vector<FoundReminder> ReminderSearch::find(std::string_view query,
                                                const std::function<bool()> &abandon) const {
    const SearchWords words(query);
    std::vector<FoundReminder> found;
    if (words.empty())
        return found;
    for (int month = 1; month <= 12; ++month) {
        // A leap year, so that 29 February is searched too.
        for (int day = 1; day <= daysInMonth(month, 2000); ++day) {
            if (abandon && abandon())
                return {};
            const std::size_t first = found.size();
            store_.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *at) {
                const std::string_view text(reinterpret_cast<const char *>(at), kTextWidth);
                if (!words.foundIn(text))
                    return;
                ReminderRecord r = decodeReminder(at);
                if (listedInSomeYear(at, r))
                    found.push_back({month, day, r.year, r.isYearly(), n,
                                     trimmed(std::move(r.time)), trimmed(std::move(r.text))});
            });
            // Files are read in calendar order, so only the order within a day is left
            // to set.
            std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                             [](const FoundReminder &a, const FoundReminder &b) {
                                 return std::tuple(!a.yearly, a.yearly ? 0 : a.year) <
                                        std::tuple(!b.yearly, b.yearly ? 0 : b.year);
                             });
        }
    }
    return found;
}

} // namespace fb
