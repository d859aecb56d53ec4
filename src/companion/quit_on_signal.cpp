// SIGTERM and SIGINT turned into a clean quit of the event loop.
#include "quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace fb {

namespace {

// sockets[0] is the end the signal handler writes to and sockets[1] the end the notifier reads; -1
// marks a pair that was never made or is already closed, which the destructor checks.
int sockets[2] = {-1, -1};

void onSignal(int) {
    // Only write is called in the handler, and errno is put back so the interrupted code still
    // sees its own value.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(sockets[0], &byte, 1);
    errno = saved;
}

} // namespace

QuitOnSignal::QuitOnSignal() {
    // When the pair cannot be made, neither a notifier nor the handler is installed, and both
    // signals keep their earlier behaviour.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return;
    notifier_ = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignal::signalled);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
    // The default dispositions come back before the sockets close, so a later signal never reaches
    // a closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    delete notifier_;
    for (int &s : sockets) {
        if (s >= 0)
            ::close(s);
        s = -1;
    }
}

void QuitOnSignal::signalled() {
    char byte;
    // Reading the byte empties the socket, so the notifier does not fire again for the same
    // signal.
    [[maybe_unused]] const auto read = ::read(sockets[1], &byte, 1);
    QCoreApplication::quit();
}

} // namespace fb
