// The hidden file in the events folder that keeps what the index lists.
#include "index_cache.h"

#include "events_folder.h"
#include "storage/file_replacement.h"
#include "storage/storage_error.h"
#include "storage/translatable.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <vector>

namespace fb::events {
namespace {

// Fields are separated by tabs, files by line ends; a text's tabs, line ends and
// backslashes are escaped, so any UTF-8 text reads back as written.
class Writer {
public:
    void number(long long v) {
        separate();
        out_ += std::to_string(v);
    }
    void flag(bool v) { number(v ? 1 : 0); }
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
    void date(const Date &d) {
        number(d.day);
        number(d.month);
        number(d.year);
    }
    void endLine() {
        out_ += '\n';
        first_ = true;
    }
    std::string take() { return std::move(out_); }

private:
    void separate() {
        if (!first_)
            out_ += '\t';
        first_ = false;
    }
    std::string out_;
    bool first_ = true;
};

struct Unreadable : std::runtime_error {
    Unreadable() : std::runtime_error("cache does not parse") {}
};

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
        if (end == in_.size())
            throw Unreadable(); // every line ends with a line end
        const std::string_view f = in_.substr(at_, end - at_);
        lineDone_ = in_[end] == '\n';
        at_ = end + 1;
        return f;
    }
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
        const void *end = std::memchr(in_.data() + at_, '\n', in_.size() - at_);
        if (!end)
            throw Unreadable();
        at_ = static_cast<std::size_t>(static_cast<const char *>(end) - in_.data()) + 1;
    }
    long long number(long long low, long long high) {
        const std::string_view f = field();
        long long v = 0;
        const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), v);
        if (ec != std::errc() || ptr != f.data() + f.size() || v < low || v > high)
            throw Unreadable();
        return v;
    }
    int small(int low, int high) { return static_cast<int>(number(low, high)); }
    bool flag() { return number(0, 1) == 1; }
    std::string text() {
        const std::string_view f = field();
        // Most texts hold nothing escaped: taken whole.
        if (f.find('\\') == std::string_view::npos)
            return std::string(f);
        std::string out;
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (f[i] != '\\') {
                out += f[i];
                continue;
            }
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

constexpr long long kMax = 0x7fffffffffffffffLL;

void writeWeekdays(Writer &w, const std::vector<WeekdayPick> &picks) {
    w.number(static_cast<long long>(picks.size()));
    for (const WeekdayPick &p : picks) {
        w.number(p.weekday);
        w.number(p.ordinal);
    }
}

std::vector<WeekdayPick> readWeekdays(Reader &r) {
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

std::vector<int> readNumbers(Reader &r, int low, int high) {
    std::vector<int> v(static_cast<std::size_t>(r.count()));
    for (int &n : v)
        n = r.small(low, high);
    return v;
}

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
    w.flag(info.time.has_value());
    if (info.time) {
        w.number(info.time->hour);
        w.number(info.time->minute);
    }
    w.flag(info.rule.has_value());
    if (info.rule)
        writeRule(w, *info.rule);
    w.flag(info.hasExtraDates);
}

SeriesInfo readInfo(Reader &r, const std::string &fileName) {
    SeriesInfo info;
    info.fileName = fileName;
    info.uid = r.text();
    info.text = r.text();
    info.first = r.date();
    if (r.flag())
        info.time = TimeOfDay{r.small(0, 23), r.small(0, 59)};
    if (r.flag())
        info.rule = readRule(r);
    info.hasExtraDates = r.flag();
    return info;
}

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
        a.seconds = r.number(-kMax, kMax);
        a.repeat = r.small(0, 100);
        a.every = r.number(0, kMax);
        a.acknowledged = r.number(-kMax, kMax);
    }
    return alarms;
}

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
        w.flag(c.time.has_value());
        if (c.time) {
            w.number(c.time->hour);
            w.number(c.time->minute);
        }
        w.number(c.days);
        w.text(c.text);
        w.flag(c.alarmMinutesBefore.has_value());
        if (c.alarmMinutesBefore)
            w.number(*c.alarmMinutesBefore);
        writeAlarms(w, c.alarms);
    }
}

SimpleSeries readSimple(Reader &r) {
    SimpleSeries s;
    s.zone = r.text();
    s.allDay = r.flag();
    s.start = r.date();
    s.hour = r.small(0, 23);
    s.minute = r.small(0, 59);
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
    s.skippedDays.resize(static_cast<std::size_t>(r.small(0, 1 << 20)));
    for (long long &d : s.skippedDays)
        d = r.number(0, 99991231);
    s.skippedTimes.resize(static_cast<std::size_t>(r.small(0, 1 << 20)));
    for (long long &t : s.skippedTimes)
        t = r.number(0, 99991231235960LL);
    s.skippedInstants.resize(static_cast<std::size_t>(r.small(0, 1 << 20)));
    for (long long &t : s.skippedInstants)
        t = r.number(-kMax, kMax);
    s.replaced.resize(static_cast<std::size_t>(r.count()));
    for (InstanceKey &k : s.replaced) {
        k.first = r.small(0, 4);
        k.second = r.number(-kMax, kMax);
    }
    s.changedDates.resize(static_cast<std::size_t>(r.count()));
    for (ChangedDate &c : s.changedDates) {
        c.id = r.text();
        c.date = r.date();
        if (r.flag())
            c.time = TimeOfDay{r.small(0, 23), r.small(0, 59)};
        c.days = r.small(1, 1 << 20);
        c.text = r.text();
        if (r.flag())
            c.alarmMinutesBefore = r.small(0, 7 * 24 * 60);
        c.alarms = readAlarms(r);
    }
    return s;
}

// More days than any two zones' clocks differ by: a date on another clock moves no further.
constexpr long kZoneDays = 3;

// The day numbers a good file's occurrences can fall on; {0, -1} for any day, a last day of
// -1 for no end. Only a series listed without a parse is bounded.
std::pair<long, long> listedDays(const CachedFile &file) {
    if (!file.simple)
        return {0, -1};
    const SimpleSeries &s = *file.simple;
    const long start = dayNumberOf(s.start);
    long first = start - kZoneDays;
    long last = start + kZoneDays;
    if (s.hasRule) {
        last = -1;
        if (s.untilDate)
            last = dayNumberOf(*s.untilDate) + kZoneDays;
        // A daily or weekly rule of no other parts has an instance in each of its steps.
        if (s.count > 0 && (s.frequency == 0 || s.frequency == 1) && s.weekdays.empty() &&
            s.monthDays.empty() && s.months.empty() && s.setPositions.empty()) {
            const long byCount =
                start + static_cast<long>(s.count - 1) * s.interval * (s.frequency == 0 ? 1 : 7) +
                kZoneDays;
            last = last < 0 ? byCount : std::min(last, byCount);
        }
    }
    for (const ChangedDate &c : s.changedDates) {
        const long day = dayNumberOf(c.date);
        first = std::min(first, day - kZoneDays);
        if (last >= 0)
            last = std::max(last, day + c.days + kZoneDays);
    }
    return {std::max(first, 0L), last};
}

void readSeriesOf(Reader &r, const std::string &name, CachedFile &file) {
    file.info = readInfo(r, name);
    if (r.flag())
        file.simple = readSimple(r);
    r.endLine();
}

// The table's layout: the magic line, the checksum of all that follows it, the zone, seven
// counts, then the rows, the lists by day and the texts. Numbers are little-endian whatever
// the machine.
constexpr std::string_view kMagic = "furrowbook events index 8\n";
constexpr std::size_t kRowBytes = 64;
// A file is listed under each stretch of 32 days its occurrences can fall in; one that can
// fall in more than this many stretches (or has no end) is looked at for any days.
constexpr long kDaysPerBucket = 32;
constexpr long kMostBuckets = 24;

// The stretches a good file is listed under, first and last; none when it is listed always.
std::optional<std::pair<long, long>> stretchesOf(long firstDay, long lastDay) {
    const long first = std::max(firstDay, 0L) / kDaysPerBucket;
    const long last = lastDay / kDaysPerBucket;
    if (lastDay < 0 || last - first + 1 > kMostBuckets)
        return std::nullopt;
    return std::pair(first, last);
}

void putWord(std::string &out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putLong(std::string &out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

std::uint64_t getBytes(std::string_view in, std::size_t at, int n) {
    // A start reads some thousand numbers: on a little-endian machine, each is one copy.
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t v = 0;
        std::memcpy(&v, in.data() + at, static_cast<std::size_t>(n));
        return v;
    }
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return v;
}

// A checksum that any change within one 8-byte word changes: each step is a one-to-one
// function both of the sum so far and of the word, so one flipped bit (or byte) always
// shows. It reads a word at a time, as fast as the table is read.
std::uint64_t checksum(std::string_view in) {
    const auto mix = [](std::uint64_t x) {
        x *= 0xff51afd7ed558ccdULL;
        return x ^ (x >> 33);
    };
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ in.size();
    std::size_t at = 0;
    for (; at + 8 <= in.size(); at += 8)
        h = mix(h ^ getBytes(in, at, 8));
    if (at < in.size())
        h = mix(h ^ getBytes(in, at, static_cast<int>(in.size() - at)));
    return h;
}

std::uint32_t narrow(std::size_t n) {
    if (n > 0xffffffffu)
        throw StorageError(std::make_error_code(std::errc::file_too_large),
                           FB_TRANSLATE_NOOP("fb::StorageError", "write"), IndexCache::kFileName);
    return static_cast<std::uint32_t>(n);
}

} // namespace

std::optional<CacheTable> CacheTable::open(std::string bytes, std::string_view zone) {
    CacheTable t;
    const std::string_view in = bytes;
    if (!in.starts_with(kMagic) || in.size() < kMagic.size() + 8 + 4)
        return std::nullopt;
    std::size_t at = kMagic.size();
    // A table damaged anywhere, even by one bit, is not used: the index rebuilds it.
    if (getBytes(in, at, 8) != checksum(in.substr(at + 8)))
        return std::nullopt;
    at += 8;
    const std::uint64_t zoneLength = getBytes(in, at, 4);
    at += 4;
    if (zoneLength != zone.size() || in.size() - at < zoneLength + 7 * 4 ||
        in.substr(at, zoneLength) != zone)
        return std::nullopt;
    at += zoneLength;
    std::uint64_t counts[7];
    for (std::uint64_t &c : counts) {
        c = getBytes(in, at, 4);
        at += 4;
    }
    const auto [rows, firstBucket, buckets, inBuckets, always, bad, text] = counts;
    // Where each section starts, added up in 64 bits: no count can make it wrap.
    t.rowsAt_ = at;
    t.bucketsAt_ = t.rowsAt_ + rows * kRowBytes;
    const std::uint64_t listsAt = t.bucketsAt_ + (buckets + 1) * 4;
    t.alwaysAt_ = listsAt + inBuckets * 4;
    t.badAt_ = t.alwaysAt_ + always * 4;
    t.textAt_ = t.badAt_ + bad * 4;
    if (t.textAt_ + text != in.size())
        return std::nullopt;
    t.rows_ = static_cast<std::uint32_t>(rows);
    t.firstBucket_ = static_cast<std::uint32_t>(firstBucket);
    t.buckets_ = static_cast<std::uint32_t>(buckets);
    t.always_ = static_cast<std::uint32_t>(always);
    t.bad_ = static_cast<std::uint32_t>(bad);
    t.text_ = static_cast<std::uint32_t>(text);
    // The starts of the lists by day must rise to their end; a row or an entry of a list
    // that points outside the table is passed by when read.
    std::uint64_t last = 0;
    for (std::uint32_t b = 0; b <= t.buckets_; ++b) {
        const std::uint64_t start = getBytes(in, t.bucketsAt_ + 4 * b, 4);
        if (start < last || start > inBuckets || (b == 0 && start != 0))
            return std::nullopt;
        last = start;
    }
    if (last != inBuckets)
        return std::nullopt;
    // Each list names rows of the table, in order, each once.
    const auto ordered = [&](std::size_t from, std::uint64_t begin, std::uint64_t end) {
        for (std::uint64_t n = begin; n < end; ++n) {
            const std::uint64_t row = getBytes(in, from + 4 * n, 4);
            if (row >= t.rows_ || (n > begin && row <= getBytes(in, from + 4 * (n - 1), 4)))
                return false;
        }
        return true;
    };
    for (std::uint32_t b = 0; b < t.buckets_; ++b)
        if (!ordered(listsAt, getBytes(in, t.bucketsAt_ + 4 * b, 4),
                     getBytes(in, t.bucketsAt_ + 4 * b + 4, 4)))
            return std::nullopt;
    if (!ordered(t.alwaysAt_, 0, always) || !ordered(t.badAt_, 0, bad))
        return std::nullopt;
    t.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return t;
}

std::uint32_t CacheTable::word(std::size_t at) const {
    return static_cast<std::uint32_t>(getBytes(*bytes_, at, 4));
}

std::size_t CacheTable::rowAt(std::uint32_t row) const {
    return rowsAt_ + static_cast<std::size_t>(row) * kRowBytes;
}

std::string_view CacheTable::text(std::uint32_t row, std::size_t field) const {
    const std::size_t at = word(rowAt(row) + field);
    const std::size_t length = word(rowAt(row) + field + 4);
    if (at > text_ || length > text_ - at)
        return {};
    return std::string_view(*bytes_).substr(textAt_ + at, length);
}

std::string_view CacheTable::name(std::uint32_t row) const {
    return text(row, 40);
}

std::string_view CacheTable::payload(std::uint32_t row) const {
    return text(row, 48);
}

std::size_t CacheTable::seriesAt(std::uint32_t row) const {
    const std::string_view p = payload(row);
    return p.empty() ? bytes_->size() : static_cast<std::size_t>(p.data() - bytes_->data());
}

FileStamp CacheTable::stamp(std::uint32_t row) const {
    const std::size_t at = rowAt(row);
    FileStamp s;
    s.exists = true;
    s.device = getBytes(*bytes_, at, 8);
    s.inode = getBytes(*bytes_, at + 8, 8);
    s.size = getBytes(*bytes_, at + 16, 8);
    s.modifiedNs = static_cast<std::int64_t>(getBytes(*bytes_, at + 24, 8));
    s.changedNs = static_cast<std::int64_t>(getBytes(*bytes_, at + 32, 8));
    return s;
}

long CacheTable::firstDay(std::uint32_t row) const {
    return static_cast<std::int32_t>(word(rowAt(row) + 56));
}

long CacheTable::lastDay(std::uint32_t row) const {
    return static_cast<std::int32_t>(word(rowAt(row) + 60));
}

std::vector<std::uint32_t> CacheTable::rowsFor(long from, long to) const {
    std::vector<std::uint32_t> found;
    if (to < from || to < 0)
        return found;
    from = std::max(from, 0L);
    const long first = std::max(from / kDaysPerBucket, static_cast<long>(firstBucket_));
    const long last = std::min(to / kDaysPerBucket, static_cast<long>(firstBucket_) + buckets_ - 1);
    const std::size_t listsAt = bucketsAt_ + (static_cast<std::size_t>(buckets_) + 1) * 4;
    for (long b = first; b <= last; ++b) {
        const std::size_t i = static_cast<std::size_t>(b - firstBucket_);
        for (std::uint32_t n = word(bucketsAt_ + 4 * i); n < word(bucketsAt_ + 4 * i + 4); ++n)
            found.push_back(word(listsAt + 4 * static_cast<std::size_t>(n)));
    }
    for (std::uint32_t n = 0; n < always_; ++n)
        found.push_back(word(alwaysAt_ + 4 * static_cast<std::size_t>(n)));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::erase_if(found, [&](std::uint32_t row) {
        return bad(row) || name(row).empty() || firstDay(row) > to ||
               (lastDay(row) >= 0 && lastDay(row) < from);
    });
    return found;
}

bool CacheTable::listsAgree() const {
    // Each list names rows in rising order, each once (open checked it). So when every row
    // a list names belongs in it, and the lists hold as many rows as belong in them, every
    // row is in each list it belongs in: one pass over the rows and one over the lists,
    // with no row looked for.
    std::uint64_t inBuckets = 0;
    std::uint64_t always = 0;
    std::uint64_t bad = 0;
    for (std::uint32_t row = 0; row < rows_; ++row) {
        if (this->bad(row)) {
            ++bad;
        } else if (const auto stretches = stretchesOf(firstDay(row), lastDay(row))) {
            if (stretches->second >= stretches->first)
                inBuckets += static_cast<std::uint64_t>(stretches->second - stretches->first + 1);
        } else {
            ++always;
        }
    }
    if (inBuckets != word(bucketsAt_ + 4 * static_cast<std::size_t>(buckets_)) ||
        always != always_ || bad != bad_)
        return false;
    const std::size_t listsAt = bucketsAt_ + (static_cast<std::size_t>(buckets_) + 1) * 4;
    for (std::uint32_t i = 0; i < buckets_; ++i) {
        const long b = static_cast<long>(firstBucket_) + i;
        const std::size_t end = word(bucketsAt_ + 4 * static_cast<std::size_t>(i) + 4);
        for (std::size_t n = word(bucketsAt_ + 4 * static_cast<std::size_t>(i)); n < end; ++n) {
            const std::uint32_t row = word(listsAt + 4 * n);
            if (this->bad(row))
                return false;
            const auto stretches = stretchesOf(firstDay(row), lastDay(row));
            if (!stretches || b < stretches->first || b > stretches->second)
                return false;
        }
    }
    for (std::uint32_t n = 0; n < always_; ++n) {
        const std::uint32_t row = word(alwaysAt_ + 4 * static_cast<std::size_t>(n));
        if (this->bad(row) || stretchesOf(firstDay(row), lastDay(row)))
            return false;
    }
    for (std::uint32_t n = 0; n < bad_; ++n)
        if (!this->bad(word(badAt_ + 4 * static_cast<std::size_t>(n))))
            return false;
    return true;
}

std::vector<std::uint32_t> CacheTable::badRows() const {
    std::vector<std::uint32_t> found;
    for (std::uint32_t n = 0; n < bad_; ++n)
        if (const std::uint32_t row = word(badAt_ + 4 * static_cast<std::size_t>(n));
            row < rows_ && bad(row))
            found.push_back(row);
    return found;
}

std::optional<std::uint32_t> CacheTable::find(std::string_view fileName) const {
    std::uint32_t low = 0;
    std::uint32_t high = rows_;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (name(mid) < fileName)
            low = mid + 1;
        else
            high = mid;
    }
    if (low < rows_ && name(low) == fileName)
        return low;
    return std::nullopt;
}

std::uint64_t IndexCache::checksumOf(std::string_view afterSum) {
    return checksum(afterSum);
}

IndexCache::IndexCache(const EventsFolder &folder)
    : fs_(folder.fileSystem()), folder_(folder.folder()), path_(folder.folder() + "/" + kFileName) {
}

std::string IndexCache::localZone() {
    std::string zone = "TZ=";
    if (const char *tz = std::getenv("TZ"))
        zone += tz;
    else
        zone += "(unset)";
    std::error_code ec;
    zone += " localtime=";
    zone += std::filesystem::read_symlink("/etc/localtime", ec).string();
    // The offsets of this year's January and July tell apart zones a name might hide.
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    for (int month : {0, 6}) {
        std::tm probe{};
        probe.tm_year = t.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        probe.tm_isdst = -1;
        std::time_t at = std::mktime(&probe);
        std::tm local{};
        localtime_r(&at, &local);
        zone += ' ';
        zone += std::to_string(local.tm_gmtoff);
    }
    return zone;
}

CacheRow IndexCache::rowOf(const std::string &name, const CachedFile &file) {
    CacheRow row;
    row.name = name;
    row.stamp = file.stamp;
    if (file.bad || !file.info) {
        row.bad = true;
        row.payload = file.bad ? file.bad->why : std::string();
        return row;
    }
    std::tie(row.firstDay, row.lastDay) = listedDays(file);
    Writer w;
    writeInfo(w, *file.info);
    w.flag(file.simple.has_value());
    if (file.simple)
        writeSimple(w, *file.simple);
    w.endLine();
    row.payload = w.take();
    return row;
}

CacheRow IndexCache::rowOf(const CacheTable &table, std::uint32_t at) {
    CacheRow row;
    row.name = table.name(at);
    row.stamp = table.stamp(at);
    row.bad = table.bad(at);
    if (!row.bad) {
        row.firstDay = table.firstDay(at);
        row.lastDay = table.lastDay(at);
    }
    row.payload = table.payload(at);
    return row;
}

std::string IndexCache::encode(const std::vector<CacheRow> &rows, std::string_view zone) {
    // Which stretches of days each good file is listed under.
    std::vector<std::uint32_t> always;
    std::vector<std::uint32_t> bad;
    std::vector<std::pair<long, std::uint32_t>> bucketed; // (stretch, row)
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CacheRow &r = rows[i];
        const std::uint32_t row = narrow(i);
        if (r.bad) {
            bad.push_back(row);
            continue;
        }
        const auto stretches = stretchesOf(r.firstDay, r.lastDay);
        if (!stretches) {
            always.push_back(row);
            continue;
        }
        for (long b = stretches->first; b <= stretches->second; ++b)
            bucketed.emplace_back(b, row);
    }
    std::sort(bucketed.begin(), bucketed.end());
    const long firstBucket = bucketed.empty() ? 0 : bucketed.front().first;
    const long buckets = bucketed.empty() ? 0 : bucketed.back().first - firstBucket + 1;

    std::string out(kMagic);
    putWord(out, narrow(zone.size()));
    out += zone;
    std::string text;
    for (const CacheRow &r : rows)
        text.append(r.name).append(r.payload);
    putWord(out, narrow(rows.size()));
    putWord(out, narrow(static_cast<std::size_t>(firstBucket)));
    putWord(out, narrow(static_cast<std::size_t>(buckets)));
    putWord(out, narrow(bucketed.size()));
    putWord(out, narrow(always.size()));
    putWord(out, narrow(bad.size()));
    putWord(out, narrow(text.size()));
    std::size_t at = 0;
    for (const CacheRow &r : rows) {
        putLong(out, r.stamp.device);
        putLong(out, r.stamp.inode);
        putLong(out, r.stamp.size);
        putLong(out, static_cast<std::uint64_t>(r.stamp.modifiedNs));
        putLong(out, static_cast<std::uint64_t>(r.stamp.changedNs));
        putWord(out, narrow(at));
        putWord(out, narrow(r.name.size()));
        putWord(out, narrow(at + r.name.size()));
        putWord(out, narrow(r.payload.size()));
        putWord(out, static_cast<std::uint32_t>(r.bad ? -1 : r.firstDay));
        putWord(out, static_cast<std::uint32_t>(r.bad ? -1 : r.lastDay));
        at += r.name.size() + r.payload.size();
    }
    std::size_t listed = 0;
    for (long b = 0; b <= buckets; ++b) {
        while (listed < bucketed.size() && bucketed[listed].first < firstBucket + b)
            ++listed;
        putWord(out, narrow(listed));
    }
    for (const auto &entry : bucketed)
        putWord(out, entry.second);
    for (std::uint32_t row : always)
        putWord(out, row);
    for (std::uint32_t row : bad)
        putWord(out, row);
    out += text;
    const std::string sum = [&] {
        std::string bytes;
        putLong(bytes, checksum(std::string_view(out).substr(kMagic.size())));
        return bytes;
    }();
    out.insert(kMagic.size(), sum);
    return out;
}

std::string IndexCache::encode(const CachedFiles &files, std::string_view zone) {
    std::vector<CacheRow> rows;
    rows.reserve(files.size());
    for (const auto &[name, file] : files)
        rows.push_back(rowOf(name, file));
    return encode(rows, zone);
}

std::optional<CachedFiles> IndexCache::decode(std::string bytes, std::string_view zone) {
    const std::optional<CacheTable> table = CacheTable::open(std::move(bytes), zone);
    if (!table)
        return std::nullopt;
    CachedFiles files;
    for (std::uint32_t row = 0; row < table->size(); ++row) {
        std::string name(table->name(row));
        // Written in order, so each name goes at the end; one out of order is a damaged
        // cache.
        if (name.empty() || (!files.empty() && !(files.rbegin()->first < name)))
            return std::nullopt;
        CachedFile file;
        file.stamp = table->stamp(row);
        if (table->bad(row))
            file.bad = BadFile{name, std::string(table->payload(row))};
        else if (!readSeries(*table->bytes(), table->seriesAt(row), name, file))
            return std::nullopt;
        files.emplace_hint(files.end(), std::move(name), std::move(file));
    }
    return files;
}

std::optional<std::string> IndexCache::bytes() const {
    std::string bytes;
    try {
        if (!fs_.exists(path_))
            return std::nullopt;
        const FileSystem::Handle h = fs_.openForReading(path_);
        try {
            const std::uint64_t n = fs_.size(h, path_);
            bytes.resize(n);
            const std::size_t got =
                n ? fs_.readAt(h, path_, 0, reinterpret_cast<unsigned char *>(bytes.data()), n) : 0;
            bytes.resize(got);
        } catch (...) {
            fs_.close(h, path_);
            throw;
        }
        fs_.close(h, path_);
    } catch (const StorageError &) {
        return std::nullopt; // an unreadable cache is rebuilt like a missing one
    }
    return bytes;
}

std::optional<CacheTable> IndexCache::load() const {
    std::optional<std::string> b = bytes();
    if (!b)
        return std::nullopt;
    return CacheTable::open(std::move(*b), localZone());
}

bool IndexCache::readSeries(std::string_view bytes, std::size_t at, const std::string &name,
                            CachedFile &file) {
    if (at >= bytes.size())
        return false;
    try {
        Reader r(bytes.substr(at));
        CachedFile read;
        read.stamp = file.stamp;
        readSeriesOf(r, name, read);
        file = std::move(read);
        return true;
    } catch (const Unreadable &) {
        return false;
    }
}

void IndexCache::save(const std::vector<CacheRow> &rows) const {
    const std::string bytes = encode(rows, localZone());
    FileReplacement replacement(fs_, path_, reinterpret_cast<const unsigned char *>(bytes.data()),
                                bytes.size());
    replacement.commit();
}

} // namespace fb::events
