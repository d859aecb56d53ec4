// Watching files for other programs' changes, with the events of a burst gathered.
#include "file_watch.h"

#include <QFileSystemWatcher>
#include <QSet>

namespace fb {
namespace {

constexpr int kQuietMs = 100;
constexpr int kLongestWaitMs = 500;

} // namespace

FileWatch::FileWatch(QObject *parent) : QObject(parent), watcher_(new QFileSystemWatcher(this)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kLongestWaitMs);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::Note);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::Note);
    connect(&quiet_, &QTimer::timeout, this, &FileWatch::Settle);
    connect(&deadline_, &QTimer::timeout, this, &FileWatch::Settle);
}

FileWatch::~FileWatch() = default;

void FileWatch::watch(const QStringList &folders, const QHash<QString, std::uint64_t> &files) {
    // Qt drops a watched path by itself once it is removed or moved away; what it still
    // watches is what it lists.
    QStringList gone;
    const QStringList watchedNow = watcher_->directories() + watcher_->files();
    for (const QString &path : watchedNow) {
        const auto file = files.constFind(path);
        const bool replaced = file != files.constEnd() && inodes_.value(path) != file.value();
        if ((!folders.contains(path) && file == files.constEnd()) || replaced)
            gone.append(path);
    }
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
    for (const QString &path : gone)
        inodes_.remove(path);

    const QSet<QString> still(watchedNow.begin(), watchedNow.end());
    QStringList added;
    for (const QString &folder : folders)
        if (!still.contains(folder) || gone.contains(folder))
            added.append(folder);
    for (auto file = files.constBegin(); file != files.constEnd(); ++file)
        if (!still.contains(file.key()) || gone.contains(file.key())) {
            added.append(file.key());
            inodes_.insert(file.key(), file.value());
        }
    if (added.isEmpty())
        return;
    // A path that vanished meanwhile is refused; the folder's next event finds it again.
    watcher_->addPaths(added);
    // A change made between the listener's last read and this watch raised no event: one
    // check follows, which finds nothing to read when nothing changed.
    Note();
}

QStringList FileWatch::watchedFolders() const {
    QStringList found = watcher_->directories();
    found.sort();
    return found;
}

QStringList FileWatch::watchedFiles() const {
    QStringList found = watcher_->files();
    found.sort();
    return found;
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
