// The notifier's private file: a line per fact, fields apart by tabs, texts escaped.
#include "notify_memory.h"

#include "storage/file_replacement.h"
#include "storage/storage_error.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace fb {

namespace {

// The first line must be exactly this; decode drops everything in a file that starts otherwise, so
// a changed layout needs a new header.
constexpr const char *kHeader = "furrow notify 1";

// Backslash is doubled before anything else so every escape stays reversible; tab and newline are
// escaped so a text can never split a field or a line, e.g. "a<tab>b" becomes "a\tb".
std::string escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// A backslash at the very end is kept as it is; any other escaped character that is not t, n or r
// comes back without its backslash, so "\x" reads as "x".
std::string unescaped(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Always yields at least one field, even for an empty line, so decode may read f[0] unchecked;
// "a<tab><tab>b" gives "a", "" and "b".
std::vector<std::string> fieldsOf(const std::string &line) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', at);
        fields.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos)
            return fields;
        at = tab + 1;
    }
}

// Empty text or anything after the digits counts as no number, so "12x" gives nullopt rather than
// 12.
std::optional<long long> numberOf(const std::string &text) {
    if (text.empty())
        return std::nullopt;
    char *end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return n;
}

} // namespace

NotifyMemory::NotifyMemory(const std::string &programFolder, FileSystem &fs)
    : path_(programFolder + "/.furrow-notify"), fs_(&fs) {}

// Each snooze line is followed by its own item lines, and decode relies on that order; a reminder
// without a minute is written as -1.
std::string NotifyMemory::encode(const NotifyMemory &m) {
    std::ostringstream out;
    out << kHeader << '\n';
    if (m.lastCheck)
        out << "last\t" << *m.lastCheck << '\n';
    for (const auto &[ref, until] : m.dismissed)
        out << "dismissed\t" << until << '\t' << escaped(ref) << '\n';
    for (const SnoozedNotice &s : m.snoozed) {
        const Notice &n = s.notice;
        out << "snooze\t" << s.due << '\t' << static_cast<int>(n.kind) << '\t' << n.day.day << '\t'
            << n.day.month << '\t' << n.day.year << '\n';
        for (const DueReminder &r : n.reminders)
            out << "item\t" << r.minute.value_or(-1) << '\t' << escaped(r.ref) << '\t'
                << escaped(r.text) << '\n';
    }
    return out.str();
}

// Clears all three fields first, then skips any unknown or malformed line; for a repeated "last"
// or the same dismissed ref, the later line wins.
void NotifyMemory::decode(const std::string &text, NotifyMemory &m) {
    m.lastCheck.reset();
    m.snoozed.clear();
    m.dismissed.clear();
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
        return;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = fieldsOf(line);
        if (f[0] == "last" && f.size() == 2) {
            m.lastCheck = numberOf(f[1]);
        } else if (f[0] == "dismissed" && f.size() == 3) {
            if (const auto until = numberOf(f[1]))
                m.dismissed[unescaped(f[2])] = *until;
        } else if (f[0] == "snooze" && f.size() == 6) {
            const auto due = numberOf(f[1]), kind = numberOf(f[2]), d = numberOf(f[3]),
                       mo = numberOf(f[4]), y = numberOf(f[5]);
            // Kind must lie in 0 to 2 to be cast to Notice::Kind.
            if (!due || !kind || !d || !mo || !y || *kind < 0 || *kind > 2)
                continue;
            SnoozedNotice s;
            s.due = *due;
            s.notice.kind = static_cast<Notice::Kind>(*kind);
            s.notice.day = {static_cast<int>(*d), static_cast<int>(*mo), static_cast<int>(*y)};
            m.snoozed.push_back(std::move(s));
        } else if (f[0] == "item" && f.size() == 4 && !m.snoozed.empty()) {
            const auto minute = numberOf(f[1]);
            // Accepts -1 for no minute, or a minute of the day from 0 to 1439.
            if (!minute || *minute < -1 || *minute >= 24 * 60)
                continue;
            DueReminder r;
            if (*minute >= 0)
                r.minute = static_cast<int>(*minute);
            r.ref = unescaped(f[2]);
            r.text = unescaped(f[3]);
            m.snoozed.back().notice.reminders.push_back(std::move(r));
        }
    }
}

// A missing file or a StorageError returns before decode, so the fields keep whatever they held.
void NotifyMemory::load() {
    if (!fs_)
        return;
    FileSystem &fs = *fs_;
    std::string text;
    try {
        if (!fs.exists(path_))
            return;
        const FileSystem::Handle h = fs.openForReading(path_);
        try {
            // Reads at most 1 MiB (1 << 20 bytes); a longer file is cut there, possibly mid-line.
            const std::uint64_t n = std::min<std::uint64_t>(fs.size(h, path_), 1 << 20);
            text.resize(n);
            const std::size_t got =
                n ? fs.readAt(h, path_, 0, reinterpret_cast<unsigned char *>(text.data()), n) : 0;
            text.resize(got);
        } catch (...) {
            fs.close(h, path_);
            throw;
        }
        fs.close(h, path_);
    } catch (const StorageError &) {
        return;
    }
    decode(text, *this);
}

// Without a file system nothing is written; otherwise the whole encoded text goes through
// FileReplacement, which is then committed.
void NotifyMemory::save() const {
    if (!fs_)
        return;
    const std::string text = encode(*this);
    FileReplacement replacement(*fs_, path_, reinterpret_cast<const unsigned char *>(text.data()),
                                text.size());
    replacement.commit();
}

} // namespace fb
