// The events folder of a program folder: one iCalendar file per event, read and changed here.
#pragma once

#include "occurrence.h"
#include "repetition.h"
#include "storage/file_system.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fb::events {

// A new repeating reminder as the dialog or `furrow add` gives it.
struct NewSeries {
    Date first;                    // the first date, local
    std::optional<TimeOfDay> time; // local; none for a reminder of the whole day
    std::string text;              // UTF-8, one line
    Repetition rule;
    // Display alarms, each minutes before the start (0: at the start).
    std::vector<int> alarms = {};
};

// The first `n` dates on which the series would be listed, from its first date on, without
// storing anything: what the dialog shows beside the rule in words. Fewer when the rule ends
// sooner or finds none within the next 30 years. Throws std::invalid_argument as addSeries
// does for a series that cannot be stored.
std::vector<Date> firstDates(const NewSeries &series, int n);

// The parts of a series to change; what is none stays as stored.
struct SeriesChange {
    std::optional<std::string> text;
    // The new local time of the start (inner none: the whole day). Changed dates and
    // skipped dates of the series move with it, so they keep meaning the same days.
    std::optional<std::optional<TimeOfDay>> time;
    std::optional<Repetition> rule;
    // The event changed, in a file that holds several (OccurrenceRef::uid); empty for the
    // file's first event.
    std::string uid = {};
    // The alarm "Remind me" shows, minutes before the start (inner none: no alarm), in place
    // of the one it showed, `alarmWas`: that display alarm's TRIGGER alone is rewritten, or
    // the VALARM is added or removed whole; every other alarm stays byte for byte.
    std::optional<std::optional<int>> alarm = {};
    std::optional<int> alarmWas = {};
};

// One date of a series changed (an override with RECURRENCE-ID).
struct DateChange {
    Date date;
    std::optional<TimeOfDay> time;
    std::string text;
};

// What a change replaced: each file's bytes before it (none: the file was not there).
// Undo puts every file back byte for byte.
struct EventsUndo {
    struct FileBefore {
        std::string fileName;
        std::optional<std::string> bytes;
        friend bool operator==(const FileBefore &, const FileBefore &) = default;
    };
    std::vector<FileBefore> files;
    bool empty() const { return files.empty(); }
};

// Holds nothing but the folder's path: every call opens, uses and closes its files.
//
// Files are UTF-8 with CRLF line ends, one VCALENDAR each holding an event's VEVENTs (the
// series and its changed dates) and the VTIMEZONEs they use, as khal and vdirsyncer keep a
// calendar folder. Every change runs under the program folder's change lock (the store's,
// so the window, furrow and a sync take turns) and writes through the hidden-copy replace,
// so a reader sees a file before or after a change, never half of it. Changes patch the
// properties they change and leave every other line of the file (descriptions, alarms,
// attendees, time zones from elsewhere) as it was. A file that cannot be parsed is never
// rewritten or removed, except by removeAll, which the user asked to empty everything.
// Failures of the file system throw StorageError; the busy lock throws its busy error and
// nothing is written.
class EventsFolder {
public:
    explicit EventsFolder(std::string programFolder, FileSystem &fs = realFileSystem());

    // "<program folder>/events".
    const std::string &folder() const { return folder_; }
    const std::string &programFolder() const { return programFolder_; }
    FileSystem &fileSystem() const { return fs_; }

    // The file name an event with this UID is kept under: the UID and ".ics" when the UID is
    // 1-200 characters of A-Za-z0-9@._- and does not start with '.'; otherwise a hash of the
    // UID (hex) and ".ics". Never a path, never hidden.
    static std::string fileNameFor(std::string_view uid);

    // The names of the folder's event files (".ics", not hidden), sorted; a missing folder
    // holds none, and listing never creates it.
    std::vector<std::string> fileNames() const;
    // The same files, each with its stamp, in one look at the folder; `expected`, how many
    // there likely are, saves the listing growing its room step by step.
    std::vector<std::pair<std::string, FileStamp>> stampedFiles(std::size_t expected = 0) const;
    // The same files handed one by one, in the folder's own order; none when there is no
    // folder.
    void eachStampedFile(const FileSystem::EachStamped &each) const;
    // The file's bytes; none when it is missing.
    std::optional<std::string> read(const std::string &fileName) const;
    FileStamp stamp(const std::string &fileName) const;

    struct Added {
        std::string fileName;
        std::string uid;
        EventsUndo undo; // removes the file again
    };
    // Stores a new series under a new UID, creating the folder when missing. Throws
    // std::invalid_argument with whyRefused's sentence, or when the text is empty or a date
    // or time is not one, before anything is written.
    Added addSeries(const NewSeries &series);

    // The edits below return none, having written nothing, when the file is gone, cannot be
    // parsed, or no longer holds the date or series named (another program changed it).

    // Changes the series' text, time and rule in the series' VEVENT only (an empty undo when
    // nothing differs from what is stored). Throws
    // std::invalid_argument, before anything is written, for a rule whyRefused refuses from
    // the series' first date, or a time that is no time of day.
    std::optional<EventsUndo> changeSeries(const std::string &fileName, const SeriesChange &change);
    // Writes (or rewrites) the override of one date: RECURRENCE-ID `ref.recurrenceId`, its
    // new date, time and text; every other property of the series copied over to a new one.
    // Throws std::invalid_argument for a date or time that is not one, writing nothing.
    std::optional<EventsUndo> changeOneDate(const OccurrenceRef &ref, const DateChange &change);
    // Skips one date: an EXDATE on the series, and the date's override, if any, removed. An
    // event that does not repeat is removed as a whole.
    std::optional<EventsUndo> deleteOneDate(const OccurrenceRef &ref);
    // Records that the user dismissed the alarm (the `alarmIndex`th VALARM, from 0, of the
    // VEVENT the occurrence comes from) at `utcSeconds`: its ACKNOWLEDGED set, as RFC 9074
    // has peers keep it, every other line kept. False, writing nothing, when the file or the
    // alarm is gone.
    bool acknowledgeAlarm(const OccurrenceRef &ref, int alarmIndex, long long utcSeconds);
    // Removes the file; with a UID, in a file that holds several events, only the VEVENTs of
    // that UID (the file is removed with its last event).
    std::optional<EventsUndo> deleteSeries(const std::string &fileName,
                                           const std::string &uid = {});
    // Removes every file of the folder (Delete Everything), bad files too; hidden files are
    // left. `undo` receives each file's bytes as it goes, so that when a removal fails midway
    // (StorageError thrown) what was removed can still be taken back.
    void removeAll(EventsUndo &undo);

    // Puts every file of `undo` back as it was (removing those that were not there), under
    // one lock, whatever the files hold now: Undo takes back the user's last change whole.
    void restore(const EventsUndo &undo);

    // Replaces the file that holds `expected` (none: missing) by `bytes` (none: removed),
    // under the lock, creating the folder when missing. Returns false, writing nothing, when
    // the file holds anything else; true too when it already holds `bytes`. The sync keeps
    // the server's body this way, byte for byte.
    bool replaceIf(const std::string &fileName, const std::optional<std::string> &expected,
                   const std::optional<std::string> &bytes);

    // One file of replaceAllIf: its name, what it must hold (none: missing) and its new bytes.
    struct FileChange {
        std::string fileName;
        std::optional<std::string> expected;
        std::string bytes;
    };
    // replaceIf of many files as one change, as a first sync brings them: under one hold of
    // the lock, every file whose present bytes are as expected written to its hidden copy,
    // one flush of them all, then each put in place and the folder synced once, so that a
    // kill leaves each file as it was or whole and none is told written before it is on
    // the device. Returns, for each change in turn, replaceIf's answer.
    std::vector<bool> replaceAllIf(const std::vector<FileChange> &changes);

private:
    std::string path(const std::string &fileName) const;

    std::string programFolder_;
    std::string folder_;
    FileSystem &fs_;
};

} // namespace fb::events
