// Watching files for other programs' changes, with the events of a burst gathered.
#include "file_watch.h"

#include <QSet>
#include <QSocketNotifier>

#include <cerrno>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace fb {
namespace {

constexpr int kQuietMs = 100;
constexpr int kLongestWaitMs = 500;
constexpr int kPollMs = 2000;

// A folder tells of names made, removed and moved in it; a file of writes in place. Either
// tells of its own removal or move, after which the kernel drops its watch.
constexpr std::uint32_t kFolderEvents =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFileEvents = IN_ATTRIB | IN_MODIFY | IN_MOVE_SELF | IN_DELETE_SELF;
// A folder's files written in place tell of it through the folder.
constexpr std::uint32_t kFolderAndFilesEvents = kFolderEvents | IN_MODIFY;
constexpr std::uint32_t kGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

} // namespace

FileWatch::FileWatch(QObject *parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kLongestWaitMs);
    poll_.setInterval(kPollMs);
    connect(&quiet_, &QTimer::timeout, this, &FileWatch::Settle);
    connect(&deadline_, &QTimer::timeout, this, &FileWatch::Settle);
    connect(&poll_, &QTimer::timeout, this, &FileWatch::Settle);

    kernel_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (kernel_ >= 0) {
        events_ = new QSocketNotifier(kernel_, QSocketNotifier::Read, this);
        connect(events_, &QSocketNotifier::activated, this, &FileWatch::ReadEvents);
    }
}

FileWatch::~FileWatch() {
    delete events_;
    if (kernel_ >= 0)
        ::close(kernel_);
}

void FileWatch::watch(const QStringList &folders, const QHash<QString, std::uint64_t> &files,
                      const QStringList &writtenIn) {
    const auto kindOf = [&](const QString &path) -> std::optional<Kind> {
        if (writtenIn.contains(path))
            return Kind::folderAndFiles;
        if (folders.contains(path))
            return Kind::folder;
        if (files.contains(path))
            return Kind::file;
        return std::nullopt;
    };
    QStringList gone;
    for (auto path = paths_.constBegin(); path != paths_.constEnd(); ++path) {
        const auto file = files.constFind(path.key());
        const bool replaced = file != files.constEnd() && inodes_.value(path.key()) != file.value();
        if (kindOf(path.key()) != path.value().kind || replaced)
            gone.append(path.key());
    }
    for (const QString &path : gone)
        drop(path);

    bool added = false;
    for (const QStringList *list : {&folders, &writtenIn})
        for (const QString &folder : *list)
            if (!paths_.contains(folder)) {
                add(folder, *kindOf(folder));
                added = true;
            }
    for (auto file = files.constBegin(); file != files.constEnd(); ++file)
        if (!paths_.contains(file.key())) {
            add(file.key(), Kind::file);
            inodes_.insert(file.key(), file.value());
            added = true;
        }
    if (kernel_ < 0 && paths_.isEmpty())
        poll_.stop();
    else if (kernel_ < 0 && !poll_.isActive())
        poll_.start();
    if (!added)
        return;
    // A change made between the listener's last read and this watch raised no event: one
    // check follows, which finds nothing to read when nothing changed.
    Note();
}

QStringList FileWatch::watchedFolders() const {
    return watched(true);
}

QStringList FileWatch::watchedFiles() const {
    return watched(false);
}

QStringList FileWatch::watched(bool folder) const {
    QStringList found;
    for (auto path = paths_.constBegin(); path != paths_.constEnd(); ++path)
        if ((path.value().kind != Kind::file) == folder)
            found.append(path.key());
    found.sort();
    return found;
}

void FileWatch::add(const QString &path, Kind kind) {
    if (kernel_ < 0) {
        paths_.insert(path, Watched{-1, kind});
        return;
    }
    const QByteArray name = path.toLocal8Bit();
    const std::uint32_t events = kind == Kind::file     ? kFileEvents
                                 : kind == Kind::folder ? kFolderEvents
                                                        : kFolderAndFilesEvents;
    const int descriptor = inotify_add_watch(kernel_, name.constData(), events);
    // A path that vanished meanwhile is refused; the folder's next event finds it again.
    if (descriptor >= 0)
        paths_.insert(path, Watched{descriptor, kind});
}

void FileWatch::drop(const QString &path) {
    const auto found = paths_.constFind(path);
    if (found == paths_.constEnd())
        return;
    const int descriptor = found.value().descriptor;
    paths_.remove(path);
    inodes_.remove(path);
    // Two names of one file share the kernel's watch: it goes with the last of them.
    for (const Watched &other : std::as_const(paths_))
        if (other.descriptor == descriptor)
            return;
    if (descriptor >= 0)
        inotify_rm_watch(kernel_, descriptor);
}

void FileWatch::dropDescriptor(int descriptor) {
    for (auto path = paths_.begin(); path != paths_.end();) {
        if (path.value().descriptor == descriptor) {
            inodes_.remove(path.key());
            path = paths_.erase(path);
        } else {
            ++path;
        }
    }
}

void FileWatch::ReadEvents() {
    alignas(inotify_event) char buffer[8192];
    bool any = false;
    for (;;) {
        const ssize_t got = ::read(kernel_, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && errno == EINTR)
                continue;
            break;
        }
        any = true;
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->wd >= 0 && (event->mask & kGone) != 0)
                dropDescriptor(event->wd);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (any)
        Note();
}

void FileWatch::Note() {
    quiet_.start();
    if (!deadline_.isActive())
        deadline_.start();
}

void FileWatch::Settle() {
    quiet_.stop();
    deadline_.stop();
    emit changed();
}

} // namespace fb
