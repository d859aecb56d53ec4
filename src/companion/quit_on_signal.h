// Ending the event loop cleanly when the process is asked to stop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace fb {

// While it lives, SIGTERM and SIGINT make the running QCoreApplication quit with status 0.
// The handler only writes a byte to a socket; the event loop reads it and quits.
class QuitOnSignal final : public QObject {
    Q_OBJECT
public:
    QuitOnSignal();
    ~QuitOnSignal() override;
    QuitOnSignal(const QuitOnSignal &) = delete;
    QuitOnSignal &operator=(const QuitOnSignal &) = delete;

private:
    void signalled();

    QSocketNotifier *notifier_ = nullptr;
};

} // namespace fb
