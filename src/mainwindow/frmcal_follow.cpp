// Following other programs' changes: the files of the shown month watched, and what changed
// read and shown again.
#include "frmcal.h"

#include "day_view_model.h"
#include "file_watch.h"
#include "month_calendar.h"
#include "preferences/frmpref.h"

namespace fb {

void frmCal::WatchFiles() {
    prefsStamp_ = fs_.stamp(PrefsFile(paths_.programFolder, fs_).path());
    watching_ = true;
    WatchShownFiles();
}

void frmCal::WatchFromNowOn() {
    // Already watching: the stamps are those of the last reads, and must stay so.
    if (watching_)
        return;
    watching_ = true;
    WatchShownFiles();
}

void frmCal::WatchShownFiles() {
    if (!watching_)
        return;
    // The folders tell of files made, removed or replaced; the files, of appends in place.
    // The stamps are those of the last reads, so a file replaced since is watched afresh
    // once it has been read again.
    // The program folder tells of a preferences file made or replaced.
    QStringList folders{QString::fromStdString(paths_.programFolder)};
    QHash<QString, std::uint64_t> files;
    const auto watchFile = [&files](const std::string &path, const FileStamp &stamp) {
        if (stamp.exists)
            files.insert(QString::fromStdString(path), stamp.inode);
    };
    if (marksMonth_ >= 1 && marksMonth_ <= 12) {
        folders.append(QString::fromStdString(store_.monthFolder(marksMonth_)));
        for (int day = 1; day <= daysInMonth(marksMonth_, marksYear_); ++day)
            watchFile(store_.dayFile(day, marksMonth_), markStamps_[static_cast<std::size_t>(day)]);
    }
    if (dayViewDate_.month != marksMonth_) {
        folders.append(QString::fromStdString(store_.monthFolder(dayViewDate_.month)));
        watchFile(store_.dayFile(dayViewDate_.day, dayViewDate_.month), dayViewStamp_);
    }
    watchFile(PrefsFile(paths_.programFolder, fs_).path(), prefsStamp_);
    // The window and the sync replace files of the events folder whole, an editor may rewrite
    // one in place: its folder tells of both. A folder not there yet is told of by the
    // program folder when it is made.
    QStringList writtenIn;
    if (fs_.stamp(events_.folder()).exists)
        writtenIn.append(QString::fromStdString(events_.folder()));
    watch_->watch(folders, files, writtenIn);
}

void frmCal::FollowOutsideChanges() {
    bool followed = FollowPreferences();
    const bool eventsChanged = RefreshEvents();
    if (eventsChanged)
        occurrencesStale_ = true;
    const Date shown = cal_->date();
    if (shown == dayViewDate_ &&
        (eventsChanged || store_.dayFileStamp(shown.day, shown.month) != dayViewStamp_)) {
        ShowDayAgain();
        followed = true;
    }
    std::vector<int> changed;
    if (marksMonth_ == cal_->monthShown() && marksYear_ == cal_->yearShown()) {
        // A changed event may list on any day of the month.
        for (int day = 1; day <= daysInMonth(marksMonth_, marksYear_); ++day)
            if (eventsChanged ||
                store_.dayFileStamp(day, marksMonth_) != markStamps_[static_cast<std::size_t>(day)])
                changed.push_back(day);
    }
    if (!changed.empty()) {
        ReadMarks(changed);
        followed = true;
    } else {
        // A file replaced by this window's own write is watched again.
        WatchShownFiles();
    }
    if (followed)
        emit followedOutsideChange();
}

void frmCal::ShowDayAgain() {
    std::optional<std::uint64_t> selected;
    std::optional<events::OccurrenceRef> selectedOccurrence;
    if (const int row = SelectedRow(); row >= 0) {
        if (static_cast<std::size_t>(row) < listedRecords_.size())
            selected = listedRecords_[static_cast<std::size_t>(row)];
        else if (const events::Occurrence *occurrence = ListedOccurrence(row))
            selectedOccurrence = occurrence->ref;
    }
    // Nothing is removed here, even when nothing is listed: the writer may be about to
    // append to the file it has just made.
    ShowEntries(dayViewDate_);
    if (selected)
        if (const int row = ListedRow(*selected); row >= 0)
            SelectRow(row);
    if (selectedOccurrence)
        if (const int row = ListedOccurrenceRow(*selectedOccurrence); row >= 0)
            SelectRow(row);
}

bool frmCal::FollowPreferences() {
    const FileStamp stamp = fs_.stamp(PrefsFile(paths_.programFolder, fs_).path());
    if (stamp == prefsStamp_)
        return false;
    prefsStamp_ = stamp;
    // A hidden window reads the file when it is shown; a missing file is not made again
    // behind the back of whoever removed it.
    if (!stamp.exists || !pref_ || !pref_->isVisible())
        return false;
    // The window saves its copy whole: an old copy would undo the other program's change.
    pref_->ReadPreferences();
    return true;
}

} // namespace fb
