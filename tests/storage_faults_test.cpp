// Every writing operation, failed at each of its file-system calls in turn: afterwards a
// user sees the state before or the state after, and no other file has changed.
#include "faulty_file_system.h"
#include "test_support.h"

#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "handoff/handoff_file.h"
#include "ical/ical_import.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

// Every file under the program folder, hidden ones included, by relative path.
using Snapshot = std::map<std::string, Bytes>;
// What a user can see, by the relative path of the file it comes from.
using View = std::map<std::string, std::string>;

// Each whole record that the day view of some year lists; a torn tail is never seen.
std::string dayFileView(const Bytes &bytes) {
    std::string seen;
    for (const ReminderRecord &r : recordsOf(bytes)) {
        if (r.isYearly() ? trimSpaces(r.text).empty() : r.year == 0)
            continue;
        seen += std::to_string(r.year) + (r.isYearly() ? " yearly " : " once ") + r.time + " " +
                std::string(trimSpaces(r.text)) + "\n";
    }
    return seen;
}

View reminderView(const stdfs::path &root) {
    View view;
    for (const auto &[name, bytes] : filesUnder(root))
        if (name.ends_with(".rmd") && stdfs::path(name).filename().string()[0] != '.') {
            // A day file that shows nothing looks to a user just like a missing one.
            std::string seen = dayFileView(bytes);
            if (!seen.empty())
                view[name] = std::move(seen);
        }
    return view;
}

// A missing or short file reads as all zero, so that is what a user gets from it.
View prefsView(const stdfs::path &root) {
    Bytes bytes = readBytes(root / "Preferences.rmx");
    bytes.resize(std::max(bytes.size(), PrefsRecord::kLength), 0);
    const PrefsRecord p = decodePrefs(bytes.data());
    return {{"Preferences.rmx", std::to_string(p.warnAhead) + "," + std::to_string(p.warnOnDay) +
                                    "," + std::to_string(p.daysPrior)}};
}

// The whole records of one file as any reader gets them, for files whose every record is
// read by someone (the hand-off file's records are read by the companion program).
std::function<View(const stdfs::path &)> wholeRecordsView(std::string name, std::size_t length) {
    return [name = std::move(name), length](const stdfs::path &root) {
        Bytes bytes = readBytes(root / name);
        bytes.resize(bytes.size() - bytes.size() % length);
        return View{{name, std::string(bytes.begin(), bytes.end())}};
    };
}

// Two day files in September, one in March, a stray file and the preferences.
void populate(const stdfs::path &root) {
    ReminderStore store(root.string());
    store.ensureMonthFolders();
    store.append(14, 9, reminderRecord("Birthday", 2009, true));
    store.append(14, 9, reminderRecord("Dentist", 2010, false, "10:30"));
    store.append(14, 9, reminderRecord("Dentist", 2011, false));
    store.append(15, 9, reminderRecord("Rent", 2010, false));
    store.append(5, 3, reminderRecord("Spring", 2001, true));
    writeBytes(root / "9" / "notes.txt", {'n', 'o', 't', 'e'});
    PrefsFile(root.string()).save({kTrue, kFalse, 5});
}

void populateWithoutPrefs(const stdfs::path &root) {
    populate(root);
    stdfs::remove(root / "Preferences.rmx");
}

// The hand-off file as the companion leaves it: its own first record, the location of an
// earlier install, `pending` in record 14 with a request for 5 March, and a record of its
// own after them.
void populateWithHandoff(const stdfs::path &root, const std::string &pending) {
    populate(root);
    constexpr std::size_t L = HandoffRecord::kLength;
    Bytes bytes(17 * L, 0);
    const std::pair<std::uint64_t, std::string> records[] = {
        {1, "companion"}, {12, "/old/folder"}, {13, "/old/folder/furrowbook"},
        {14, pending},    {15, "3"},           {16, "5"},
        {17, "later"}};
    for (const auto &[n, text] : records) {
        const Bytes record = encodeHandoff({text});
        std::copy(record.begin(), record.end(), bytes.begin() + static_cast<long>((n - 1) * L));
    }
    writeBytes(root / "rmx_log.rmx", bytes);
}

// The file itself, or a hidden copy beside it that even its removal failed to take away
// (the hand-off file's lock file among them).
bool fileOrItsCopy(const std::string &file, const std::string &name) {
    const stdfs::path path(name);
    const stdfs::path copy = path.parent_path() / ("." + path.filename().string() + ".");
    return file == name || file.starts_with(copy.string());
}

bool ownsHandoffFile(const std::string &file) {
    return fileOrItsCopy(file, "rmx_log.rmx");
}

bool recordLocation(FileSystem &fs, const std::string &root) {
    HandoffFile(joinPath(root, "rmx_log.rmx"), fs)
        .recordLocation("/new/folder", "/new/folder/furrowbook");
    return true;
}

// The check's answer does not show in the file; the file is what the loop compares.
bool checkRequest(FileSystem &fs, const std::string &root) {
    HandoffFile(joinPath(root, "rmx_log.rmx"), fs).CheckReminder(2009);
    return true;
}

const auto handoffView = wholeRecordsView("rmx_log.rmx", HandoffRecord::kLength);

struct WriteCase {
    const char *name;
    std::function<void(const stdfs::path &)> prepare;
    // Runs the operation; false when it reports a failure without throwing.
    std::function<bool(FileSystem &, const std::string &root)> run;
    std::function<View(const stdfs::path &)> view;
    // Whether the operation may change this file (relative path).
    std::function<bool(const std::string &)> owns;
    bool swallowsFailures = false;
};

bool ownsDayFile(const std::string &file, const char *name) {
    return fileOrItsCopy(file, std::string("9/") + name);
}

bool importCalendar(FileSystem &fs, const std::string &root) {
    ReminderStore store(root, fs);
    ical::importCalendar("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                         "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20100914T190000\r\n"
                         "SUMMARY:Dinner\r\nEND:VEVENT\r\n"
                         "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20100914\r\n"
                         "SUMMARY:Walk\r\nEND:VEVENT\r\n"
                         "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20100920\r\n"
                         "RRULE:FREQ=YEARLY\r\nSUMMARY:Harvest\r\nEND:VEVENT\r\n"
                         "BEGIN:VEVENT\r\nUID:4\r\nDTSTART;VALUE=DATE:20200305\r\n"
                         "RRULE:FREQ=YEARLY\r\nSUMMARY:Spring\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n",
                         store);
    return true;
}

// Three events kept whole in the events folder, titles in other scripts, and one for a day
// file: every file of the folder is there whole or not yet there.
bool importKeptWhole(FileSystem &fs, const std::string &root) {
    ReminderStore store(root, fs);
    const events::EventsFolder folder(root, fs);
    events::KeptInFolder kept(folder);
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
                       "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20100914T190000\r\n"
                       "SUMMARY:Dinner\r\nEND:VEVENT\r\n";
    for (const char *title : {"Планёрка", "会议", "Spotkanie zespołu"})
        text += std::string("BEGIN:VEVENT\r\nUID:") + title +
                "\r\nDTSTART:20100915T090000\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:" + title +
                "\r\nEND:VEVENT\r\n";
    ical::importCalendar(text + "END:VCALENDAR\r\n", store, kept);
    return true;
}

// The day files as reminderView shows them, and each event file of the events folder whole.
View remindersAndEventsView(const stdfs::path &root) {
    View view = reminderView(root);
    for (const auto &[name, bytes] : filesUnder(root))
        if (name.starts_with("events/") && name.ends_with(".ics") &&
            stdfs::path(name).filename().string()[0] != '.')
            view[name] = std::string(bytes.begin(), bytes.end());
    return view;
}

bool savePreferences(FileSystem &fs, const std::string &root) {
    PrefsFile(root, fs).save({kFalse, kTrue, 12});
    return true;
}

bool ownsPreferences(const std::string &file) {
    return fileOrItsCopy(file, "Preferences.rmx");
}

const std::vector<WriteCase> &writeCases() {
    static const std::vector<WriteCase> cases = {
        {"append", populate,
         [](FileSystem &fs, const std::string &root) {
             ReminderStore(root, fs).append(14, 9, reminderRecord("Dinner", 2010, false, "19:00"));
             return true;
         },
         reminderView, [](const std::string &f) { return ownsDayFile(f, "14.rmd"); }},
        {"appendCreatingTheFile", populate,
         [](FileSystem &fs, const std::string &root) {
             ReminderStore(root, fs).append(20, 9, reminderRecord("Harvest", 2010, true));
             return true;
         },
         reminderView, [](const std::string &f) { return ownsDayFile(f, "20.rmd"); }},
        {"appendAll", populate,
         [](FileSystem &fs, const std::string &root) {
             ReminderStore(root, fs).appendAll(14, 9,
                                               {reminderRecord("Dinner", 2010, false, "19:00"),
                                                reminderRecord("Harvest", 2010, true)});
             return true;
         },
         reminderView, [](const std::string &f) { return ownsDayFile(f, "14.rmd"); }},
        // Two records for one day, one for a new day, one already there on a third.
        {"importCalendar", populate, importCalendar, reminderView,
         [](const std::string &f) { return ownsDayFile(f, "14.rmd") || ownsDayFile(f, "20.rmd"); }},
        {"importKeptWhole", populate, importKeptWhole, remindersAndEventsView,
         [](const std::string &f) { return ownsDayFile(f, "14.rmd") || f.starts_with("events/"); }},
        {"blankOneDay", populate,
         [](FileSystem &fs, const std::string &root) {
             return ReminderStore(root, fs).blankFirstListed({14, 9, 2010}, "  Dentist ");
         },
         reminderView, [](const std::string &f) { return ownsDayFile(f, "14.rmd"); }},
        {"blankYearly", populate,
         [](FileSystem &fs, const std::string &root) {
             return ReminderStore(root, fs).blankFirstListed({14, 9, 2015}, "Birthday");
         },
         reminderView, [](const std::string &f) { return ownsDayFile(f, "14.rmd"); }},
        {"removeDay", populate,
         [](FileSystem &fs, const std::string &root) {
             ReminderStore(root, fs).removeDay(14, 9);
             return true;
         },
         reminderView, [](const std::string &f) { return f == "9/14.rmd"; }},
        {"removeMonth", populate,
         [](FileSystem &fs, const std::string &root) {
             ReminderStore(root, fs).removeMonth(9);
             return true;
         },
         reminderView, [](const std::string &f) { return f.starts_with("9/"); }},
        {"removeAll", populate,
         [](FileSystem &fs, const std::string &root) {
             return ReminderStore(root, fs).removeAll();
         },
         reminderView, [](const std::string &f) { return f != "Preferences.rmx"; }, true},
        {"savePreferences", populate, savePreferences, prefsView, ownsPreferences},
        {"savePreferencesAsWholeRecords", populate, savePreferences,
         wholeRecordsView("Preferences.rmx", PrefsRecord::kLength), ownsPreferences},
        {"savePreferencesCreatingTheFile", populateWithoutPrefs, savePreferences, prefsView,
         ownsPreferences},
        {"recordLocation", [](const stdfs::path &root) { populateWithHandoff(root, "1"); },
         recordLocation, handoffView, ownsHandoffFile},
        {"recordLocationCreatingTheFile", populate, recordLocation, handoffView, ownsHandoffFile},
        // A one after a space: the reset torn after its first byte would read "01", a
        // request that the next start honours although the companion never made it.
        {"checkWithARequest", [](const stdfs::path &root) { populateWithHandoff(root, " 1"); },
         checkRequest, handoffView, ownsHandoffFile},
        {"checkWithNoRequest",
         [](const stdfs::path &root) { populateWithHandoff(root, std::string(160, '\0')); },
         checkRequest, handoffView, ownsHandoffFile},
    };
    return cases;
}

struct FaultMode {
    const char *name;
    bool persistent;
    std::optional<std::size_t> tornBytes;
};

const FaultMode kModes[] = {
    {"once", false, std::nullopt},     {"fromThenOn", true, std::nullopt},
    {"tornWriteOnce", false, 3},       {"tornWriteOfOneByte", false, 1},
    {"tornWriteFromThenOn", true, 87},
};

std::optional<std::string> lookup(const View &view, const std::string &key) {
    const auto it = view.find(key);
    return it == view.end() ? std::nullopt : std::optional(it->second);
}

void PrintTo(const WriteCase &c, std::ostream *out) {
    *out << c.name;
}

// A copy of a prepared folder, made without syncing every file again.
void copyFolder(const stdfs::path &from, const stdfs::path &to) {
    stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing);
}

class WriteFaults : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteFaults, LeaveTheStateBeforeOrAfterAndReportTheFailure) {
    const WriteCase &c = GetParam();
    TempFolder original;
    c.prepare(original.path());
    const Snapshot filesBefore = filesUnder(original.path());
    const View before = c.view(original.path());
    TempFolder completed;
    copyFolder(original.path(), completed.path());
    ASSERT_TRUE(c.run(realFileSystem(), completed.str()));
    const View after = c.view(completed.path());
    ASSERT_NE(before, after) << "the operation must change what a user sees";

    for (const FaultMode &mode : kModes) {
        for (int call = 1;; ++call) {
            SCOPED_TRACE(std::string(mode.name) + ", failing call " + std::to_string(call));
            ASSERT_LT(call, 200) << "the operation never completed";
            TempFolder folder;
            copyFolder(original.path(), folder.path());
            FaultyFileSystem faulty(FaultyFileSystem::Fault()
                                        .after(call - 1)
                                        .fromThenOn(mode.persistent)
                                        .tornWrite(mode.tornBytes));
            bool threw = false;
            bool reportedOk = false;
            try {
                reportedOk = c.run(faulty, folder.str());
            } catch (const StorageError &e) {
                threw = true;
                EXPECT_EQ(e.code(), std::error_code(EIO, std::generic_category()));
            }

            const View now = c.view(folder.path());
            if (!faulty.injected()) {
                EXPECT_FALSE(threw);
                EXPECT_TRUE(reportedOk);
                EXPECT_EQ(now, after);
                break;
            }
            // Only the months' failures are swallowed; without the lock nothing is tried.
            if (c.swallowsFailures && faulty.firstFailure() != FaultyFileSystem::Call::lock) {
                EXPECT_FALSE(threw);
                EXPECT_FALSE(reportedOk) << "the failure must be reported";
            } else {
                EXPECT_TRUE(threw) << "the failure must reach the caller";
            }

            std::set<std::string> keys;
            for (const View *v : {&before, &after, &now})
                for (const auto &[key, seen] : *v)
                    keys.insert(key);
            for (const std::string &key : keys) {
                const auto seen = lookup(now, key);
                EXPECT_TRUE(seen == lookup(before, key) || seen == lookup(after, key))
                    << key << " shows a state that is neither before nor after:\n"
                    << seen.value_or("(gone)");
            }

            const Snapshot filesNow = filesUnder(folder.path());
            for (const auto &[name, bytes] : filesBefore)
                if (!c.owns(name)) {
                    const auto it = filesNow.find(name);
                    EXPECT_TRUE(it != filesNow.end() && it->second == bytes) << name << " changed";
                }
            for (const auto &[name, bytes] : filesNow) {
                EXPECT_TRUE(filesBefore.contains(name) || c.owns(name)) << name << " appeared";
                // Only an append cut short leaves a torn last record.
                if (name.ends_with(".rmd") && !mode.tornBytes) {
                    EXPECT_EQ(bytes.size() % ReminderRecord::kLength, 0u) << name;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Store, WriteFaults, ::testing::ValuesIn(writeCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// A last append cut off after any number of bytes is never seen, and the next append
// takes its place as a whole record.
TEST(TornAppend, IsIgnoredAndOverwrittenByTheNextAppendForEveryCutLength) {
    const Date day{14, 9, 2010};
    for (std::size_t cut = 0; cut < ReminderRecord::kLength; ++cut) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        TempFolder folder;
        ReminderStore store(folder.str());
        store.ensureMonthFolders();
        Bytes bytes = bytesOf({reminderRecord("Birthday", 2009, true),
                               reminderRecord("Dentist", 2010, false, "10:30"),
                               reminderRecord("Torn", 2010, false)});
        const stdfs::path file = store.dayFile(14, 9);
        writeBytes(file, Bytes(bytes.begin(), bytes.begin() + 2 * ReminderRecord::kLength));
        const auto earlier = store.list(day);
        ASSERT_EQ(earlier.size(), 2u);
        bytes.resize(2 * ReminderRecord::kLength + cut);
        writeBytes(file, bytes);

        EXPECT_EQ(store.list(day), earlier);
        store.append(14, 9, reminderRecord("Next", 2010, false));
        EXPECT_EQ(stdfs::file_size(file), 3 * ReminderRecord::kLength);
        const auto entries = store.list(day);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(std::vector(entries.begin(), entries.begin() + 2), earlier);
        EXPECT_EQ(trimSpaces(entries[2].text), "Next");
    }
}

} // namespace
} // namespace fb::test
