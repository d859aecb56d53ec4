// An export or import of an iCalendar file on a thread of its own.
#include "calendar_transfer.h"

#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "ical/ical_export.h"
#include "ical/ical_text_file.h"
#include "storage/reminder_store.h"

#include <QThread>

namespace fb {

std::unique_ptr<CalendarTransfer> CalendarTransfer::exportTo(std::string programFolder,
                                                             FileSystem &fs, std::string path,
                                                             std::time_t stamp) {
    // The constructor is private, hence new instead of make_unique. The thread is made here but
    // only runs once start() is called.
    return std::unique_ptr<CalendarTransfer>(
        new CalendarTransfer(std::move(programFolder), fs, std::move(path), stamp, false));
}

std::unique_ptr<CalendarTransfer> CalendarTransfer::importFrom(std::string programFolder,
                                                               FileSystem &fs, std::string path) {
    return std::unique_ptr<CalendarTransfer>(
        new CalendarTransfer(std::move(programFolder), fs, std::move(path), 0, true));
}

CalendarTransfer::CalendarTransfer(std::string programFolder, FileSystem &fs, std::string path,
                                   std::time_t stamp, bool importing)
    : programFolder_(std::move(programFolder)), fs_(fs), path_(std::move(path)), stamp_(stamp),
      importing_(importing) {
    // The work asks and tells through these from its own thread: an atomic flag, and a
    // signal that Qt queues for the window's thread.
    progress_.report = [this](double done) { TellProgress(done); };
    progress_.cancelRequested = [this] { return cancel_.load(); };
    // Run is bound to this object and runs on the new thread, which does nothing until start().
    thread_ = QThread::create(&CalendarTransfer::Run, this);
    thread_->setObjectName(QStringLiteral("calendar transfer"));
    // As a child the thread is deleted with this object. The destructor's wait() runs first, so it
    // is never deleted while running.
    thread_->setParent(this);
    // The thread emits finished on its own thread, while this object lives on the window's. Qt
    // therefore queues the signal, and finished() arrives once Run has returned and its results
    // are set.
    connect(thread_, &QThread::finished, this, &CalendarTransfer::finished);
}

CalendarTransfer::~CalendarTransfer() {
    cancel_ = true;
    // Blocks until Run returns; wait() returns at once for a thread that never started.
    thread_->wait();
}

void CalendarTransfer::start() {
    thread_->start();
}

void CalendarTransfer::Cancel() {
    cancel_ = true;
}

void CalendarTransfer::TellProgress(double done) {
    // For example, 0.25 done becomes 250 thousandths.
    emit progressed(static_cast<int>(done * 1000));
}

void CalendarTransfer::Run() {
    try {
        importing_ ? RunImport() : RunExport();
    } catch (...) {
        // Kept for rethrowFailure on the window's thread, since an exception may not leave a
        // thread's function.
        failure_ = std::current_exception();
    }
}

void CalendarTransfer::RunExport() {
    ReminderStore store(programFolder_, fs_);
    try {
        const events::EventsFolder folder(programFolder_, fs_);
        events::KeptInFolder kept(folder);
        const ical::ExportedCalendar calendar =
            ical::exportCalendar(store, stamp_, &kept, progress_);
        // A Cancel that came after exportCalendar returned is still honoured here, before anything
        // is written.
        if (cancel_)
            throw ical::Cancelled();
        // The file is written in one step through a hidden copy, which a Cancel from now on
        // no longer stops.
        ical::writeTextFile(fs_, path_, calendar.text);
        // Only the counts are kept; the calendar's text is dropped once written.
        exported_ = {{}, calendar.events, calendar.leftOut, calendar.fromEventsFolder};
    } catch (const ical::Cancelled &) {
        // Only a cancel is caught here. Every other error goes on to Run and into failure_.
        exportStopped_ = true;
    }
}

void CalendarTransfer::RunImport() {
    ReminderStore store(programFolder_, fs_);
    const events::EventsFolder folder(programFolder_, fs_);
    events::KeptInFolder kept(folder);
    counts_ = ical::importCalendar(ical::readTextFile(fs_, path_), store, &kept, progress_);
}

void CalendarTransfer::rethrowFailure() const {
    if (failure_)
        std::rethrow_exception(failure_);
}

} // namespace fb
