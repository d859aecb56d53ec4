// A zone's clocks from its TZif file: the transitions it lists and its footer's rule.
#include "zone_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>

namespace fb::ical {

namespace {

using namespace std::chrono;

// A zone file is some kilobytes; a bigger one is none.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// Letters, digits, '_', '+', '-' in parts joined by single '/', none beginning with '.':
// every IANA name, and never a way out of the folder.
bool isZoneName(std::string_view name) {
    // The loop runs one step past the end so that the last part is checked too. "Europe/Berlin"
    // passes, while "a//b", "/x", "x/" and "../etc" fail on an empty part or a leading '.'.
    if (name.empty() || name.size() > 255)
        return false;
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            if (i == partStart || name[partStart] == '.')
                return false;
            partStart = i + 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c) && c != '_' && c != '+' && c != '-')
            return false;
    }
    return true;
}

// Reads big-endian numbers, failing once past the end.
class BigEndian {
public:
    // Once a read runs past the end, at_ stays at the end, so every later read fails as well and
    // gives 0.
    explicit BigEndian(std::string_view bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    std::size_t at() const { return at_; }
    void skip(std::uint64_t n) {
        // Comparing with the bytes still left, rather than adding n to at_, cannot overflow for
        // any n.
        if (n > bytes_.size() - at_) {
            ok_ = false;
            at_ = bytes_.size();
            return;
        }
        at_ += static_cast<std::size_t>(n);
    }
    std::uint64_t unsignedOf(int n) {
        if (static_cast<std::size_t>(n) > bytes_.size() - at_) {
            ok_ = false;
            at_ = bytes_.size();
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes_[at_++]);
        return v;
    }
    std::int64_t signedOf(int n) {
        const std::uint64_t v = unsignedOf(n);
        if (n == 8)
            return static_cast<std::int64_t>(v);
        // Sign-extends an n-byte value. For n = 4 and 0xFFFFFFFF: xor with 0x80000000 gives
        // 0x7FFFFFFF, and subtracting 0x80000000 gives -1.
        const std::uint64_t sign = std::uint64_t{1} << (8 * n - 1);
        return static_cast<std::int64_t>(v ^ sign) - static_cast<std::int64_t>(sign);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Reads a POSIX TZ string from the front.
class RuleText {
public:
    explicit RuleText(std::string_view text) : text_(text) {}
    bool done() const { return at_ == text_.size(); }
    bool next(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool nextIsOffset() const {
        return at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-' ||
                                      std::isdigit(static_cast<unsigned char>(text_[at_])));
    }
    // A zone's abbreviation: letters, or anything but '>' between '<' and '>'.
    bool name() {
        const std::size_t start = at_;
        if (next('<')) {
            while (at_ < text_.size() && text_[at_] != '>')
                ++at_;
            // "<>" fails: the brackets must hold at least one character, as in "<+03>".
            return next('>') && at_ - start > 2;
        }
        while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])))
            ++at_;
        return at_ > start;
    }
    std::optional<int> number(int most) {
        const std::size_t start = at_;
        long value = 0;
        // Reads four digits at most, so the value stays below 10000 and cannot overflow.
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) &&
               at_ - start < 4)
            value = value * 10 + (text_[at_++] - '0');
        if (at_ == start || value > most)
            return std::nullopt;
        return static_cast<int>(value);
    }
    // [+-]hh[:mm[:ss]] in seconds.
    std::optional<int> clock(int mostHours) {
        // A '-' gives -1; otherwise an optional '+' is consumed and the sign is 1.
        const int sign = next('-') ? -1 : (next('+'), 1);
        const std::optional<int> h = number(mostHours);
        if (!h)
            return std::nullopt;
        int seconds = *h * 3600;
        // Minutes and then seconds follow only after a ':', and each is at most 59.
        for (int unit : {60, 1}) {
            if (!next(':'))
                break;
            const std::optional<int> part = number(59);
            if (!part)
                return std::nullopt;
            seconds += *part * unit;
        }
        return sign * seconds;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

sys_days dayOf(int year, int month, int day) {
    return sys_days(std::chrono::year{year} / month / day);
}

} // namespace

std::optional<ZoneRules> ZoneRules::load(std::string_view name, const std::string &folder) {
    // The name is checked before it is joined to the folder, so it always stays a path inside the
    // folder.
    if (!isZoneName(name))
        return std::nullopt;
    std::ifstream in(folder + '/' + std::string(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    std::array<char, 4096> chunk{};
    // The last, partial chunk fails the read but still has a gcount, so it is appended; the next
    // read gives 0 bytes and the loop ends.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxFileBytes)
            return std::nullopt;
    }
    return parse(bytes);
}

const ZoneRules *ZoneRules::named(const std::string &name) {
    // A month lists series of one or two zones, thousands of times.
    constexpr std::size_t kKept = 8;
    // Results for this thread, including failed loads, kept by name. When full, the entry added
    // first is dropped, whatever its use. A pointer handed out stays valid only until this
    // thread's next call that loads a new name, since erasing or adding moves the entries.
    thread_local std::vector<std::pair<std::string, std::optional<ZoneRules>>> kept;
    auto at =
        std::find_if(kept.begin(), kept.end(), [&name](const auto &k) { return k.first == name; });
    if (at == kept.end()) {
        if (kept.size() >= kKept)
            kept.erase(kept.begin());
        kept.emplace_back(name, load(name));
        at = kept.end() - 1;
    }
    return at->second ? &*at->second : nullptr;
}

std::optional<ZoneRules> ZoneRules::parse(std::string_view bytes) {
    BigEndian in(bytes);
    std::uint64_t counts[6] = {};
    // Checks the "TZif" magic, reads the version byte, skips 15 reserved bytes and reads the six
    // counts. A version byte of zero means version 1. Missing magic gives '\0'.
    const auto header = [&] {
        if (bytes.substr(in.at(), 4) != "TZif")
            return '\0';
        in.skip(4);
        const char version = static_cast<char>(in.unsignedOf(1));
        in.skip(15);
        for (std::uint64_t &c : counts)
            c = in.unsignedOf(4);
        return version == '\0' ? '1' : version;
    };
    const char version = header();
    if (version < '1' || !in.ok())
        return std::nullopt;
    // The counts as RFC 8536 names them.
    const auto [isUt, isStd, leaps, times, types, chars] = counts;
    int timeBytes = 4;
    if (version >= '2') {
        // Version 2 on repeats the data with 64-bit times, then a footer.
        in.skip(times * 5 + types * 6 + chars + leaps * 8 + isStd + isUt);
        if (header() < '2' || !in.ok())
            return std::nullopt;
        timeBytes = 8;
    }
    // For version 1 these are still the first header's counts; from version 2 on they are the
    // second header's.
    const auto [isUt2, isStd2, leaps2, times2, types2, chars2] = counts;
    // A type index is one byte, hence at most 256 types. Each transition needs bytes of its own,
    // so more transitions than bytes cannot be real, and this bounds the loops below.
    if (types2 == 0 || types2 > 256 || times2 > bytes.size())
        return std::nullopt;
    ZoneRules rules;
    for (std::uint64_t i = 0; i < times2; ++i)
        rules.transitions_.push_back(in.signedOf(timeBytes));
    std::vector<std::uint64_t> typeOf;
    for (std::uint64_t i = 0; i < times2; ++i)
        typeOf.push_back(in.unsignedOf(1));
    std::vector<int> offsets;
    for (std::uint64_t i = 0; i < types2; ++i) {
        offsets.push_back(static_cast<int>(in.signedOf(4)));
        // Skips the one-byte summer flag and the one-byte abbreviation index.
        in.skip(2); // summer time or not, abbreviation
    }
    in.skip(chars2 + leaps2 * (timeBytes + 4) + isStd2 + isUt2);
    // Leap seconds are refused, and transitions must be in order because offsetAt searches them
    // with upper_bound.
    if (!in.ok() || leaps2 != 0 ||
        !std::is_sorted(rules.transitions_.begin(), rules.transitions_.end()))
        return std::nullopt;
    // offsetsAfter_[i] is the UTC offset in seconds in force from transitions_[i] on; each index
    // must name a listed type.
    for (std::uint64_t t : typeOf) {
        if (t >= types2)
            return std::nullopt;
        rules.offsetsAfter_.push_back(offsets[static_cast<std::size_t>(t)]);
    }
    if (version >= '2') {
        const std::string_view rest = bytes.substr(in.at());
        // The footer is a POSIX TZ string between two newlines that end the file; an empty one
        // gives no rule after the last transition.
        if (rest.size() < 2 || rest.front() != '\n' || rest.back() != '\n')
            return std::nullopt;
        const std::string_view footer = rest.substr(1, rest.size() - 2);
        if (!footer.empty()) {
            rules.rule_ = parseRule(footer);
            if (!rules.rule_)
                return std::nullopt;
        }
    }
    // With no transitions and no rule, the first type's offset holds at every time; types2 is
    // nonzero, so offsets has a front.
    if (rules.transitions_.empty() && !rules.rule_)
        rules.rule_ = Rule{offsets.front(), std::nullopt, {}, {}};
    return rules;
}

// Example "CET-1CEST,M3.5.0,M10.5.0/3": CET with clock -1 gives standard +3600. CEST has no offset
// of its own, so summer is +7200. Summer begins on the last Sunday of March and ends on the last
// Sunday of October at 3:00. A rule without a second name, like "<+03>-3", has only a standard
// offset of +10800.
std::optional<ZoneRules::Rule> ZoneRules::parseRule(std::string_view text) {
    RuleText in(text);
    Rule rule;
    // A POSIX offset counts hours west of Greenwich.
    std::optional<int> standard;
    if (!in.name() || !(standard = in.clock(24)))
        return std::nullopt;
    rule.standard = -*standard;
    if (in.done())
        return rule;
    if (!in.name())
        return std::nullopt;
    if (in.nextIsOffset()) {
        const std::optional<int> summer = in.clock(24);
        if (!summer)
            return std::nullopt;
        rule.summer = -*summer;
    } else {
        rule.summer = rule.standard + 3600;
    }
    const auto change = [&in](Change &c) {
        if (!in.next(','))
            return false;
        std::optional<int> a, b, d;
        if (in.next('M')) {
            c.form = 'M';
            // Month 1 to 12, week 1 to 5 where 5 means the last, weekday 0 (Sunday) to 6.
            if (!(a = in.number(12)) || *a < 1 || !in.next('.') || !(b = in.number(5)) || *b < 1 ||
                !in.next('.') || !(d = in.number(6)))
                return false;
            c.month = *a;
            c.week = *b;
            c.weekday = *d;
        } else if (in.next('J')) {
            c.form = 'J';
            if (!(a = in.number(365)) || *a < 1)
                return false;
            c.day = *a;
        } else {
            c.form = 'D';
            if (!(a = in.number(365)))
                return false;
            c.day = *a;
        }
        if (in.next('/')) {
            // A change time may reach 167 hours either way, beyond a single day.
            const std::optional<int> at = in.clock(167);
            if (!at)
                return false;
            c.seconds = *at;
        }
        return true;
    };
    if (!change(rule.begins) || !change(rule.ends) || !in.done())
        return std::nullopt;
    return rule;
}

int ZoneRules::offsetByRule(const Rule &rule, std::int64_t utc) {
    if (!rule.summer)
        return rule.standard;
    // The local day of a change in a year, then its instant.
    const auto dayIn = [](int y, const Rule::Change &c) {
        const std::chrono::year year{y};
        switch (c.form) {
        case 'M': {
            const std::chrono::month month{static_cast<unsigned>(c.month)};
            const std::chrono::weekday weekday{static_cast<unsigned>(c.weekday)};
            return c.week == 5 ? sys_days(year / month / weekday[last])
                               : sys_days(year / month / weekday[static_cast<unsigned>(c.week)]);
        }
        case 'J':
            // Counts 1 to 365 and never 29 February.
            return dayOf(y, 1, 1) + days(c.day - 1 + (year.is_leap() && c.day >= 60 ? 1 : 0));
        default:
            return dayOf(y, 1, 1) + days(c.day);
        }
    };
    // The year comes from local standard time, so an instant near New Year falls into the year its
    // clocks show.
    const std::int64_t standardNow = utc + rule.standard;
    const int y =
        static_cast<int>(year_month_day(floor<days>(sys_seconds(seconds(standardNow)))).year());
    // The changes of the years around it, in order; the last one before the instant rules.
    std::int64_t lastAt = 0;
    int offset = rule.standard;
    bool found = false;
    // A begin's day and time are local standard time and an end's are local summer time, so each
    // subtracts its own offset. For CET in 2024, summer begins at 01:00 UTC on 31 March and ends
    // at 01:00 UTC on 27 October. An instant in July takes the latest change at or before it, the
    // 2024 begin, giving +7200.
    for (int year = y - 1; year <= y + 1; ++year) {
        const std::int64_t begins =
            duration_cast<seconds>(dayIn(year, rule.begins).time_since_epoch()).count() +
            rule.begins.seconds - rule.standard;
        const std::int64_t ends =
            duration_cast<seconds>(dayIn(year, rule.ends).time_since_epoch()).count() +
            rule.ends.seconds - *rule.summer;
        for (const auto &[at, after] : {std::pair{begins, *rule.summer}, {ends, rule.standard}})
            if (at <= utc && (!found || at >= lastAt)) {
                found = true;
                lastAt = at;
                offset = after;
            }
    }
    return offset;
}

std::optional<int> ZoneRules::offsetAt(std::int64_t utc) const {
    if (transitions_.empty())
        return rule_ ? std::optional<int>(offsetByRule(*rule_, utc)) : std::nullopt;
    // Before the first listed transition no offset is known, and the answer is empty.
    if (utc < transitions_.front())
        return std::nullopt;
    // upper_bound finds the first transition after utc, so the one before it is the last at or
    // before utc; an instant exactly on a transition takes that transition's offset.
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), utc);
    // Past the last transition the footer rule decides; without one, as in version 1 files, the
    // last offset holds on.
    if (after == transitions_.end() && rule_)
        return offsetByRule(*rule_, utc);
    return offsetsAfter_[static_cast<std::size_t>(std::distance(transitions_.begin(), after) - 1)];
}

} // namespace fb::ical
