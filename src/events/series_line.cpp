// One file's series as the index's table keeps it: written out as one line of text.
#include "series_line.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fb::events {
namespace {

// Fields are separated by tabs, files by line ends; a text's tabs, line ends and
// backslashes are escaped, so any UTF-8 text reads back as written.
class Writer {
public:
    // Writes the number in decimal, with a tab before it unless it opens the line; Reader::number
    // reads it back within the bounds each reader passes.
    void number(long long v) {
        separate();
        out_ += std::to_string(v);
    }
    // Written as 0 or 1, the only two values Reader::flag accepts.
    void flag(bool v) { number(v ? 1 : 0); }
    // Each backslash, tab, line end and carriage return becomes a two-character escape, so a field
    // never holds a raw separator. For example, a tab in the text is written as a backslash and a
    // 't', and Reader::text turns that pair back into a tab.
    void text(std::string_view v) {
        separate();
        for (char c : v) {
            switch (c) {
            case '\\':
                out_ += "\\\\";
                break;
            case '\t':
                out_ += "\\t";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            default:
                out_ += c;
            }
        }
    }
    // Three fields in the order day, month, year, which is the order Reader::date reads them back.
    void date(const Date &d) {
        number(d.day);
        number(d.month);
        number(d.year);
    }
    // Resets first_ so the next line's first field gets no leading tab.
    void endLine() {
        out_ += '\n';
        first_ = true;
    }
    // Moves the text out; the writer is left empty and should not be written to again.
    std::string take() { return std::move(out_); }

private:
    // Puts a tab before every field of a line except the first.
    void separate() {
        if (!first_)
            out_ += '\t';
        first_ = false;
    }
    std::string out_;
    bool first_ = true;
};

// Thrown for any fault in the line; SeriesLine::read catches it and returns false instead.
struct Unreadable : std::runtime_error {
    Unreadable() : std::runtime_error("cache does not parse") {}
};

// Reads fields from a view it does not own, so the bytes must outlive the reader. at_ is the next
// unread byte, and lineDone_ is true once a field has ended the line.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool atEnd() const { return at_ >= in_.size(); }
    // The next field; throws at the end of a line unless the line is to end.
    std::string_view field() {
        if (atEnd() || lineDone_)
            throw Unreadable();
        // A plain scan: a start reads some hundred thousand fields.
        std::size_t end = at_;
        while (end < in_.size() && in_[end] != '\t' && in_[end] != '\n')
            ++end;
        // A last field with no line end after it is refused, not taken.
        if (end == in_.size())
            throw Unreadable(); // every line ends with a line end
        // For "3\t4\n", the first call returns "3". The second returns "4" and sets lineDone_, so
        // the next call throws until endLine.
        const std::string_view f = in_.substr(at_, end - at_);
        lineDone_ = in_[end] == '\n';
        at_ = end + 1;
        return f;
    }
    // Refuses a line whose last field read did not end it, so a line with extra fields does not
    // read back.
    void endLine() {
        if (!lineDone_)
            throw Unreadable();
        lineDone_ = false;
    }
    std::size_t at() const { return at_; }
    // Passes the rest of a line that has more fields, unread.
    void skipLine() {
        if (atEnd() || lineDone_)
            throw Unreadable();
        // Jumps past the next line end without splitting fields; lineDone_ stays false for the
        // line that follows.
        const void *end = std::memchr(in_.data() + at_, '\n', in_.size() - at_);
        if (!end)
            throw Unreadable();
        at_ = static_cast<std::size_t>(static_cast<const char *>(end) - in_.data()) + 1;
    }
    // The whole field must be digits with an optional leading minus: an empty field, a '+',
    // spaces, a trailing byte or a value too large for long long all throw. Both bounds are
    // inclusive.
    long long number(long long low, long long high) {
        const std::string_view f = field();
        long long v = 0;
        const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
        if (ec != std::errc() || ptr != f.data() + f.size() || v < low || v > high)
            throw Unreadable();
        return v;
    }
    // Callers pass bounds within int, so the cast cannot change the value.
    int small(int low, int high) { return static_cast<int>(number(low, high)); }
    bool flag() { return number(0, 1) == 1; }
    std::string text() {
        const std::string_view f = field();
        // Most texts hold nothing escaped: taken whole.
        if (f.find('\\') == std::string_view::npos)
            return std::string(f);
        // Undoes Writer::text's escapes one pair at a time.
        std::string out;
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (f[i] != '\\') {
                out += f[i];
                continue;
            }
            // A backslash that ends the field has nothing to escape and is refused; so is any
            // escape letter other than the four Writer uses.
            if (++i == f.size())
                throw Unreadable();
            switch (f[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                throw Unreadable();
            }
        }
        return out;
    }
    Date date() {
        Date d;
        d.day = small(1, 31);
        d.month = small(1, 12);
        d.year = small(1, 9999);
        // Checks the day against the month and year, so a line such as "31 4 2027" is refused even
        // though each field is in range.
        if (d.day > daysInMonth(d.month, d.year))
            throw Unreadable();
        return d;
    }
    // A count of items that follow, each of which takes at least one field.
    int count() { return small(0, 400); }

private:
    std::string_view in_;
    std::size_t at_ = 0;
    bool lineDone_ = false;
};

// The largest long long; bounds of -kMax to kMax leave out the single most negative value.
constexpr long long kMax = 0x7fffffffffffffffLL;

// The number of picks first, then each pick's weekday and ordinal, as readWeekdays expects.
void writeWeekdays(Writer &w, const std::vector<WeekdayPick> &picks) {
    w.number(static_cast<long long>(picks.size()));
    for (const WeekdayPick &p : picks) {
        w.number(p.weekday);
        w.number(p.ordinal);
    }
}

std::vector<WeekdayPick> readWeekdays(Reader &r) {
    // The vector is sized from the count, then each entry is filled; a line too short for its
    // count throws partway.
    std::vector<WeekdayPick> picks(static_cast<std::size_t>(r.count()));
    for (WeekdayPick &p : picks) {
        p.weekday = r.small(1, 7);
        p.ordinal = r.small(-53, 53);
    }
    return picks;
}

void writeNumbers(Writer &w, const std::vector<int> &v) {
    w.number(static_cast<long long>(v.size()));
    for (int n : v)
        w.number(n);
}

// Each element must lie within low and high; the bounds differ by list, as the callers show.
std::vector<int> readNumbers(Reader &r, int low, int high) {
    std::vector<int> v(static_cast<std::size_t>(r.count()));
    for (int &n : v)
        n = r.small(low, high);
    return v;
}

// A time of day where there is one: a flag, then its hour and minute.
void writeTime(Writer &w, const std::optional<TimeOfDay> &time) {
    w.flag(time.has_value());
    if (time) {
        w.number(time->hour);
        w.number(time->minute);
    }
}

// The flag tells whether an hour and a minute follow.
std::optional<TimeOfDay> readTime(Reader &r) {
    if (!r.flag())
        return std::nullopt;
    return TimeOfDay{r.small(0, 23), r.small(0, 59)};
}

// The field order here must match readRule exactly, since fields carry no names.
void writeRule(Writer &w, const Repetition &rule) {
    w.number(static_cast<int>(rule.frequency));
    w.number(rule.interval);
    writeWeekdays(w, rule.weekdays);
    writeNumbers(w, rule.monthDays);
    writeNumbers(w, rule.months);
    writeNumbers(w, rule.setPositions);
    w.flag(rule.until.has_value());
    if (rule.until)
        w.date(*rule.until);
    w.number(rule.count);
    w.flag(rule.exact);
}

Repetition readRule(Reader &r) {
    Repetition rule;
    // 0 to 6 covers the seven Frequency enumerators in declared order, which is how writeRule
    // writes them.
    rule.frequency = static_cast<Frequency>(r.small(0, 6));
    rule.interval = r.small(1, 1 << 30);
    rule.weekdays = readWeekdays(r);
    rule.monthDays = readNumbers(r, -31, 31);
    rule.months = readNumbers(r, 1, 12);
    rule.setPositions = readNumbers(r, -366, 366);
    if (r.flag())
        rule.until = r.date();
    rule.count = r.small(0, 1 << 30);
    rule.exact = r.flag();
    return rule;
}

void writeInfo(Writer &w, const SeriesInfo &info) {
    w.text(info.uid);
    w.text(info.text);
    w.date(info.first);
    writeTime(w, info.time);
    w.flag(info.rule.has_value());
    if (info.rule)
        writeRule(w, *info.rule);
    w.flag(info.hasExtraDates);
}

// The file name is not on the line; it comes from the caller.
SeriesInfo readInfo(Reader &r, const std::string &fileName) {
    SeriesInfo info;
    info.fileName = fileName;
    info.uid = r.text();
    info.text = r.text();
    info.first = r.date();
    info.time = readTime(r);
    if (r.flag())
        info.rule = readRule(r);
    info.hasExtraDates = r.flag();
    return info;
}

// Six fields per alarm, in the order readAlarms reads them.
void writeAlarms(Writer &w, const std::vector<Alarm> &alarms) {
    w.number(static_cast<long long>(alarms.size()));
    for (const Alarm &a : alarms) {
        w.number(a.index);
        w.flag(a.absolute);
        w.number(a.seconds);
        w.number(a.repeat);
        w.number(a.every);
        w.number(a.acknowledged);
    }
}

std::vector<Alarm> readAlarms(Reader &r) {
    std::vector<Alarm> alarms(static_cast<std::size_t>(r.count()));
    for (Alarm &a : alarms) {
        a.index = r.small(0, 1 << 20);
        a.absolute = r.flag();
        // seconds and acknowledged may be negative, so both take the full signed range.
        a.seconds = r.number(-kMax, kMax);
        a.repeat = r.small(0, 100);
        a.every = r.number(0, kMax);
        a.acknowledged = r.number(-kMax, kMax);
    }
    return alarms;
}

// The field order here must match readSimple exactly.
void writeSimple(Writer &w, const SimpleSeries &s) {
    w.text(s.zone);
    w.flag(s.allDay);
    w.date(s.start);
    w.number(s.hour);
    w.number(s.minute);
    w.number(s.second);
    w.text(s.text);
    w.flag(s.alarmMinutesBefore.has_value());
    if (s.alarmMinutesBefore)
        w.number(*s.alarmMinutesBefore);
    writeAlarms(w, s.alarms);
    w.flag(s.hasRule);
    w.number(s.frequency);
    w.number(s.interval);
    writeWeekdays(w, s.weekdays);
    writeNumbers(w, s.monthDays);
    writeNumbers(w, s.months);
    writeNumbers(w, s.setPositions);
    w.number(s.count);
    w.flag(s.untilDate.has_value());
    if (s.untilDate)
        w.date(*s.untilDate);
    w.flag(s.untilTime.has_value());
    if (s.untilTime)
        w.number(*s.untilTime);
    w.number(static_cast<long long>(s.skippedDays.size()));
    for (long long d : s.skippedDays)
        w.number(d);
    w.number(static_cast<long long>(s.skippedTimes.size()));
    for (long long t : s.skippedTimes)
        w.number(t);
    w.number(static_cast<long long>(s.skippedInstants.size()));
    for (long long t : s.skippedInstants)
        w.number(t);
    w.number(static_cast<long long>(s.replaced.size()));
    for (const InstanceKey &k : s.replaced) {
        w.number(k.first);
        w.number(k.second);
    }
    w.number(static_cast<long long>(s.changedDates.size()));
    for (const ChangedDate &c : s.changedDates) {
        w.text(c.id);
        w.date(c.date);
        writeTime(w, c.time);
        w.number(c.days);
        w.text(c.text);
        w.flag(c.alarmMinutesBefore.has_value());
        if (c.alarmMinutesBefore)
            w.number(*c.alarmMinutesBefore);
        writeAlarms(w, c.alarms);
    }
}

// Bounds are tighter here than in readRule: frequency 0 to 3 for the four cases the date walk
// handles, weekday ordinals within ±5, and set positions within ±31.
SimpleSeries readSimple(Reader &r) {
    SimpleSeries s;
    s.zone = r.text();
    s.allDay = r.flag();
    s.start = r.date();
    s.hour = r.small(0, 23);
    s.minute = r.small(0, 59);
    // The second may be 60, allowing a leap second.
    s.second = r.small(0, 60);
    s.text = r.text();
    if (r.flag())
        s.alarmMinutesBefore = r.small(0, 7 * 24 * 60);
    s.alarms = readAlarms(r);
    s.hasRule = r.flag();
    s.frequency = r.small(0, 3);
    s.interval = r.small(1, 32767);
    s.weekdays = readWeekdays(r);
    for (const WeekdayPick &p : s.weekdays)
        if (p.ordinal < -5 || p.ordinal > 5)
            throw Unreadable();
    s.monthDays = readNumbers(r, -31, 31);
    s.months = readNumbers(r, 1, 12);
    s.setPositions = readNumbers(r, -31, 31);
    s.count = r.small(0, 1 << 30);
    if (r.flag())
        s.untilDate = r.date();
    if (r.flag())
        s.untilTime = r.small(-1, 235960);
    // These lists may hold up to 2^20 entries, not count()'s 400.
    s.skippedDays.resize(static_cast<std::size_t>(r.small(0, 1 << 20)));
    for (long long &d : s.skippedDays)
        d = r.number(0, 99991231);
    s.skippedTimes.resize(static_cast<std::size_t>(r.small(0, 1 << 20)));
    // Skipped times are yyyymmddhhmmss digits.
    for (long long &t : s.skippedTimes)
        t = r.number(0, 99991231235960LL);
    s.skippedInstants.resize(static_cast<std::size_t>(r.small(0, 1 << 20)));
    for (long long &t : s.skippedInstants)
        t = r.number(-kMax, kMax);
    s.replaced.resize(static_cast<std::size_t>(r.count()));
    for (InstanceKey &k : s.replaced) {
        // The key kinds 0 to 4 are the kinds that SimpleSeries::visit builds when it checks for
        // replaced instances.
        k.first = r.small(0, 4);
        k.second = r.number(-kMax, kMax);
    }
    s.changedDates.resize(static_cast<std::size_t>(r.count()));
    for (ChangedDate &c : s.changedDates) {
        c.id = r.text();
        c.date = r.date();
        c.time = readTime(r);
        c.days = r.small(1, 1 << 20);
        c.text = r.text();
        if (r.flag())
            c.alarmMinutesBefore = r.small(0, 7 * 24 * 60);
        c.alarms = readAlarms(r);
    }
    // countedLastDay is not stored on the line, so it is worked out again from the fields just
    // read.
    s.settleCount();
    return s;
}

// endLine after the last field refuses a line that has more fields than this reader takes.
void readSeriesOf(Reader &r, const std::string &name, CachedFile &file) {
    file.info = readInfo(r, name);
    if (r.flag())
        file.simple = readSimple(r);
    r.endLine();
}

} // namespace

// file.info is dereferenced, so only a good file's entry may be written.
std::string SeriesLine::write(const CachedFile &file) {
    Writer w;
    writeInfo(w, *file.info);
    w.flag(file.simple.has_value());
    if (file.simple)
        writeSimple(w, *file.simple);
    w.endLine();
    return w.take();
}

bool SeriesLine::read(std::string_view bytes, std::size_t at, const std::string &name,
                      CachedFile &file) {
    if (at >= bytes.size())
        return false;
    try {
        // The reader starts at `at` and reads one line; anything after that line is left unread.
        Reader r(bytes.substr(at));
        // Reads into a new entry so that `file` stays as it was on failure. The stamp is copied
        // because it is not part of the line.
        CachedFile read;
        read.stamp = file.stamp;
        readSeriesOf(r, name, read);
        // Replaces the whole entry, so any bad reason `file` held is cleared.
        file = std::move(read);
        return true;
    } catch (const Unreadable &) {
        return false;
    }
}

} // namespace fb::events
