// Shared by the sync's tests: events as a phone writes them, what each side holds in one
// comparable form, and a program folder beside an in-memory collection.
#pragma once

#include "fake_dav_server.h"
#include "test_support.h"

#include "caldav/projection.h"
#include "caldav/sync_run.h"
#include "storage/reminder_store.h"

#include <set>
#include <string>

namespace fb::test {

inline std::string event(const std::string &uid, const std::string &summary,
                         const std::string &start, const std::string &more = "") {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20261213T000000Z\r\nDTSTART" + (start.size() == 8 ? ";VALUE=DATE:" : ":") +
           start + "\r\nSUMMARY:" + summary + "\r\n" + more + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// What a side holds, in a form both sides share: one line per reminder or event, sorted.
using Holdings = std::multiset<std::string>;

inline std::string lineOf(int month, int day, const ReminderRecord &r) {
    const int year = r.isYearly() ? 0 : r.year;
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + " " +
           std::string(trimSpaces(r.time)) + " " + std::string(trimSpaces(r.text));
}

inline Holdings localHoldings(const ReminderStore &store) {
    Holdings all;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            store.forEachRecord(day, month, [&](std::uint64_t, const unsigned char *at) {
                const Bytes bytes(at, at + ReminderRecord::kLength);
                if (caldav::holdsReminder(day, month, bytes))
                    all.insert(lineOf(month, day, decodeReminder(at)));
            });
    return all;
}

inline Holdings serverHoldings(const FakeDavServer &server) {
    Holdings all;
    for (const auto &[href, r] : server.resources()) {
        const caldav::ServerEvent e = caldav::projectEvent({href, r.etag, r.body});
        all.insert(e.storable() ? lineOf(e.date->month, e.date->day, e.record)
                                : "left out: " + e.summary);
    }
    return all;
}

inline std::set<std::string> uids(const FakeDavServer &server) {
    std::set<std::string> all;
    for (const auto &[href, r] : server.resources())
        all.insert(caldav::projectEvent({href, r.etag, r.body}).uid);
    return all;
}

// A program folder and the collection it syncs with.
struct SyncedFolder {
    TempFolder folder;
    ReminderStore store{folder.str()};
    FakeDavServer server;

    SyncedFolder() { store.ensureMonthFolders(); }

    caldav::SyncReport sync(bool allowMassDelete = false) {
        caldav::SyncOptions options;
        options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
        options.allowMassDelete = allowMassDelete;
        return caldav::runSync(folder.str(), server, options);
    }

    std::string hrefOf(const std::string &summary) const {
        for (const auto &[href, r] : server.resources())
            if (caldav::projectEvent({href, r.etag, r.body}).summary == summary)
                return href;
        return "";
    }

    // The phone changes an event's summary and start, keeping its UID.
    void changeOnServer(const std::string &summary, const std::string &now,
                        const std::string &start) {
        const std::string href = hrefOf(summary);
        const std::string uid =
            caldav::projectEvent({href, "", server.resources().at(href).body}).uid;
        server.store(href, event(uid, now, start, "DESCRIPTION:kept\r\n"));
    }
};

} // namespace fb::test
