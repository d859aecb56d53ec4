// The bytes of the index's table: its header, checksum, rows, lists by day and texts.
#include "index_format.h"

#include "storage/storage_error.h"
#include "storage/translatable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <system_error>
#include <tuple>
#include <vector>

namespace fb::events {
namespace {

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

// The table's layout: the magic line, the checksum of all that follows it, the zone, seven
// counts, then the rows, the lists by day and the texts. Numbers are little-endian whatever
// the machine.
constexpr std::string_view kMagic = "furrowbook events index 9\n";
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
                           FB_TRANSLATE_NOOP("fb::StorageError", "write"), IndexFormat::kFileName);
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

std::uint64_t IndexFormat::checksumOf(std::string_view afterSum) {
    return checksum(afterSum);
}

CacheRow IndexFormat::rowOf(const std::string &name, const CachedFile &file) {
    CacheRow row;
    row.name = name;
    row.stamp = file.stamp;
    if (file.bad || !file.info) {
        row.bad = true;
        row.payload = file.bad ? file.bad->why : std::string();
        return row;
    }
    std::tie(row.firstDay, row.lastDay) = listedDays(file);
    row.payload = SeriesLine::write(file);
    return row;
}

CacheRow IndexFormat::rowOf(const CacheTable &table, std::uint32_t at) {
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

std::string IndexFormat::encode(const std::vector<CacheRow> &rows, std::string_view zone) {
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

std::string IndexFormat::encode(const CachedFiles &files, std::string_view zone) {
    std::vector<CacheRow> rows;
    rows.reserve(files.size());
    for (const auto &[name, file] : files)
        rows.push_back(rowOf(name, file));
    return encode(rows, zone);
}

std::optional<CachedFiles> IndexFormat::decode(std::string bytes, std::string_view zone) {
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
        else if (!SeriesLine::read(*table->bytes(), table->seriesAt(row), name, file))
            return std::nullopt;
        files.emplace_hint(files.end(), std::move(name), std::move(file));
    }
    return files;
}

} // namespace fb::events
