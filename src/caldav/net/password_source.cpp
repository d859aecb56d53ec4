// The keyring password source, and the source the settings name.
#include "caldav/net/password_source.h"

#include "caldav/net/net_text.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include <utility>

namespace fb::caldav {
namespace {

const QString kService = QStringLiteral("Furrowbook CalDAV");

// What a finished keychain job answered.
struct KeychainAnswer {
    QKeychain::Error error = QKeychain::OtherError;
    QString errorText;
    QString text;
};

// Starts `job` and waits for it on a local event loop. QtKeychain queues every job of the
// process in one object of its own, which only the thread that made it may touch: callers
// keep all jobs on one thread. The job deletes itself once its backend is done with it, so
// nothing the backend still calls into is freed under it; the answer is copied out first.
KeychainAnswer runKeychainJob(QKeychain::Job *job) {
    QEventLoop loop;
    KeychainAnswer answer;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
        answer.error = done->error();
        answer.errorText = done->errorString();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            answer.text = read->textData();
        finished = true;
        loop.quit();
    });
    job->setAutoDelete(true);
    job->start();
    if (!finished)
        loop.exec();
    return answer;
}

} // namespace

QString keyringErrorText(int error, const QString &detail) {
    // QtKeychain's own texts are English only ("Entry not found").
    switch (static_cast<QKeychain::Error>(error)) {
    case QKeychain::NoError:
        return {};
    case QKeychain::EntryNotFound:
        return NetText::tr("no password is stored for this address and user");
    case QKeychain::CouldNotDeleteEntry:
        return NetText::tr("the stored password could not be removed");
    case QKeychain::AccessDeniedByUser:
        return NetText::tr("access was refused at the desktop's prompt");
    case QKeychain::AccessDenied:
        return NetText::tr("access was denied");
    case QKeychain::NoBackendAvailable:
        return NetText::tr("no secret store is running on this desktop");
    case QKeychain::NotImplemented:
        return NetText::tr("this system has no secret store");
    case QKeychain::OtherError:
        break;
    }
    return NetText::tr("the secret store failed (%1)").arg(detail);
}

namespace {

// The keyring's failure, with why in words the window and furrow can speak of.
PasswordUnavailable keyringFailure(const QString &what, const KeychainAnswer &answer) {
    using Why = PasswordUnavailable::Why;
    const Why why =
        !desktopSessionReachable() ? Why::NoSession
        : answer.error == QKeychain::AccessDenied || answer.error == QKeychain::AccessDeniedByUser
            ? Why::Refused
            : Why::Other;
    return PasswordUnavailable(
        what.arg(keyringErrorText(answer.error, answer.errorText)).toStdString(), why);
}

} // namespace

KeyringPassword::KeyringPassword(QString url, QString user)
    : url_(std::move(url)), user_(std::move(user)) {}

QString KeyringPassword::key() const {
    return user_ + QLatin1Char('@') + url_;
}

QString KeyringPassword::password() {
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key());
    const KeychainAnswer answer = runKeychainJob(job);
    if (answer.error != QKeychain::NoError)
        throw keyringFailure(NetText::tr("the keyring gave no password: %1"), answer);
    return answer.text;
}

void KeyringPassword::store(const QString &password) {
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key());
    job->setTextData(password);
    const KeychainAnswer answer = runKeychainJob(job);
    if (answer.error != QKeychain::NoError)
        throw keyringFailure(NetText::tr("the keyring did not keep the password: %1"), answer);
}

void KeyringPassword::remove() {
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key());
    const KeychainAnswer answer = runKeychainJob(job);
    if (answer.error != QKeychain::NoError && answer.error != QKeychain::EntryNotFound)
        throw keyringFailure(NetText::tr("the keyring did not forget the password: %1"), answer);
}

std::unique_ptr<PasswordSource> passwordSourceFor(const SyncSettings &settings,
                                                  const QString &commandOverride) {
    if (!commandOverride.isEmpty())
        return std::make_unique<CommandPassword>(commandOverride);
    if (settings.passwordSource == PasswordSourceKind::Command)
        return std::make_unique<CommandPassword>(settings.passwordCommand);
    return std::make_unique<KeyringPassword>(settings.url, settings.user);
}

} // namespace fb::caldav
