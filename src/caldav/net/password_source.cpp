// The keyring and command password sources.
#include "caldav/net/password_source.h"

#include "caldav/net/net_text.h"

#include <qt6keychain/keychain.h>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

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

// The words of a command line by the shell's quoting rules ('single', "double" with \\ \" \$ \`
// escapes, a backslash outside quotes), with nothing expanded. QProcess::splitCommand knows
// only double quotes, and `pass show 'my dav'` must work as in a terminal.
QStringList shellWords(const QString &command) {
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        if (c == u'\'') {
            const qsizetype end = command.indexOf(u'\'', i + 1);
            if (end < 0)
                throw PasswordUnavailable(
                    NetText::tr("the password command has an unbalanced ' quote").toStdString());
            word += command.mid(i + 1, end - i - 1);
            i = end;
            inWord = true;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i >= command.size())
                    throw PasswordUnavailable(
                        NetText::tr("the password command has an unbalanced \" quote")
                            .toStdString());
                if (command[i] == u'"')
                    break;
                if (command[i] == u'\\' && i + 1 < command.size() &&
                    QStringView(u"\\\"$`").contains(command[i + 1]))
                    ++i;
                word += command[i];
            }
            inWord = true;
        } else if (c == u'\\' && i + 1 < command.size()) {
            word += command[++i];
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
        } else {
            // A tilde starts a word unquoted: the shell's home folder.
            if (!inWord && c == u'~' &&
                (i + 1 == command.size() || command[i + 1] == u'/' || command[i + 1].isSpace())) {
                word += QDir::homePath();
            } else {
                word += c;
            }
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// The keyring's failure, with why in words the window and furrow can speak of.
PasswordUnavailable keyringFailure(const QString &what, const KeychainAnswer &answer) {
    using Why = PasswordUnavailable::Why;
    const Why why =
        !desktopSessionReachable() ? Why::NoSession
        : answer.error == QKeychain::AccessDenied || answer.error == QKeychain::AccessDeniedByUser
            ? Why::Refused
            : Why::Other;
    return PasswordUnavailable(what.arg(answer.errorText).toStdString(), why);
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

bool desktopSessionReachable() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // The bus a systemd user session keeps without naming it in the environment.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

CommandPassword::CommandPassword(QString command, int timeoutMs)
    : command_(std::move(command)), timeoutMs_(timeoutMs) {}

QString CommandPassword::password() {
    // Split as a shell would, but run without one: nothing in the command is interpreted
    // twice. The command line itself may name a secret, so no message repeats it whole.
    QStringList words = shellWords(command_);
    if (words.isEmpty())
        throw PasswordUnavailable(NetText::tr("the password command is empty").toStdString());
    const QString program = words.takeFirst();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, words, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs_))
        throw PasswordUnavailable(NetText::tr("the password command %1 did not start: %2")
                                      .arg(program, process.errorString())
                                      .toStdString());
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs_)) {
        process.kill();
        process.waitForFinished(1000);
        throw PasswordUnavailable(
            NetText::tr("the password command %1 did not finish").arg(program).toStdString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw PasswordUnavailable(NetText::tr("the password command %1 failed (exit status %2)")
                                      .arg(program, QString::number(process.exitCode()))
                                      .toStdString());
    const QByteArray output = process.readAllStandardOutput();
    QByteArray line = output.left(output.indexOf('\n') < 0 ? output.size() : output.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        throw PasswordUnavailable(
            NetText::tr("the password command %1 printed no password").arg(program).toStdString());
    return QString::fromUtf8(line);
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
