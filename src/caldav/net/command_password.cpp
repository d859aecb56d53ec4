// The password command, and whether a desktop session's keyring can be asked.
#include "caldav/net/password_source.h"

#include "caldav/net/net_text.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace fb::caldav {
namespace {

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

} // namespace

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
        throw PasswordUnavailable(NetText::tr("the password command “%1” did not start: %2")
                                      .arg(program, process.errorString())
                                      .toStdString());
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs_)) {
        process.kill();
        process.waitForFinished(1000);
        throw PasswordUnavailable(
            NetText::tr("the password command “%1” did not finish").arg(program).toStdString());
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw PasswordUnavailable(NetText::tr("the password command “%1” failed (exit status %2)")
                                      .arg(program, QString::number(process.exitCode()))
                                      .toStdString());
    const QByteArray output = process.readAllStandardOutput();
    QByteArray line = output.left(output.indexOf('\n') < 0 ? output.size() : output.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty())
        throw PasswordUnavailable(NetText::tr("the password command “%1” printed no password")
                                      .arg(program)
                                      .toStdString());
    return QString::fromUtf8(line);
}

} // namespace fb::caldav
