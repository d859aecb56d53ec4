// Watches files and folders for changes other programs make, and tells of them in batches.
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>

class QFileSystemWatcher;

namespace fb {

// Tells `changed` once the events of a burst settle: after 100 ms without a new one, or
// 500 ms after the first, whichever comes first. A file appended to ten thousand times in a
// second costs a few calls, and a single change is told within a tenth of a second. What
// changed is for the listener to find out (by the files' stamps): the events only say that
// something may have.
//
// The watches are Qt's (the kernel's inotify on Linux; where the kernel gives none, Qt looks
// at the paths' stamps every second instead).
class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject *parent = nullptr);
    ~FileWatch() override;

    // Watches exactly these folders (files made, removed or replaced in them) and files
    // (written in place), and nothing else. A file is given with the inode it had when last
    // read: a file replaced since it was last given is watched afresh, since the old watch
    // follows the old file. Any path watched afresh is followed by one `changed`, for what
    // happened between the read and the watch. A path that cannot be watched (it is gone) is
    // left out; a watched path that is removed or moved away drops out by itself.
    void watch(const QStringList &folders, const QHash<QString, std::uint64_t> &files);

    QStringList watchedFolders() const;
    QStringList watchedFiles() const;

signals:
    void changed();

private:
    void Note();
    void Settle();

    QFileSystemWatcher *watcher_;
    QHash<QString, std::uint64_t> inodes_;
    QTimer quiet_;
    QTimer deadline_;
};

} // namespace fb
