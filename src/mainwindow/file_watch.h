// Watches files and folders for changes other programs make, and tells of them in batches.
#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>

class QSocketNotifier;

namespace fb {

// Tells `changed` once the events of a burst settle: after 100 ms without a new one, or
// 500 ms after the first, whichever comes first. A file appended to ten thousand times in a
// second costs a few calls, and a single change is told within a tenth of a second. What
// changed is for the listener to find out (by the files' stamps): the events only say that
// something may have.
//
// The watches are the kernel's (inotify) on one descriptor read in the event loop. Where the
// kernel gives none (its limit of watchers reached), `changed` comes every two seconds.
class FileWatch : public QObject {
    Q_OBJECT
public:
    explicit FileWatch(QObject *parent = nullptr);
    ~FileWatch() override;

    // Watches exactly these folders (files made, removed or replaced in them), folders whose
    // files are followed too when written in place (`writtenIn`: an editor may rewrite a file
    // where it stands), and files (written in place), and nothing else. A file is given with the
    // inode it had when last read: a file replaced since it was last given is watched afresh, since
    // the old watch follows the old file. Any path watched afresh is followed by one `changed`, for
    // what happened between the read and the watch. A path that cannot be watched (it is gone) is
    // left out; a watched path that is removed or moved away drops out by itself.
    void watch(const QStringList &folders, const QHash<QString, std::uint64_t> &files,
               const QStringList &writtenIn = {});

    QStringList watchedFolders() const;
    QStringList watchedFiles() const;

signals:
    void changed();

private:
    enum class Kind { file, folder, folderAndFiles };
    struct Watched {
        int descriptor;
        Kind kind;
    };

    void Note();
    void Settle();
    void ReadEvents();
    void add(const QString &path, Kind kind);
    void drop(const QString &path);
    void dropDescriptor(int descriptor);
    QStringList watched(bool folder) const;

    int kernel_ = -1;
    QSocketNotifier *events_ = nullptr;
    QHash<QString, Watched> paths_;
    QHash<QString, std::uint64_t> inodes_;
    QTimer quiet_;
    QTimer deadline_;
    QTimer poll_;
};

} // namespace fb
