// `furrow sync`: the saved settings, the command line over them, one run, its report.
#include "calendar_sync.h"

#include "caldav/net/password_source.h"
#include "caldav/net/sync_module.h"
#include "events_index_update.h"
#include "i18n/plain_text.h"
#include "modules/module_loader.h"
#include "program_location.h"

#include <QCommandLineParser>
#include <QLocale>

#include <iostream>
#include <unistd.h>

namespace fb {
namespace {

struct SyncFlags {
    QCommandLineOption url{QStringLiteral("url"), Furrow::tr("The calendar collection's URL."),
                           QStringLiteral("URL")};
    QCommandLineOption user{QStringLiteral("user"), Furrow::tr("The user name."),
                            QStringLiteral("USER")};
    QCommandLineOption passwordCommand{
        QStringLiteral("password-command"),
        Furrow::tr("A command whose first line of output is the password (run without a "
                   "shell)."),
        QStringLiteral("CMD")};
    QCommandLineOption caFile{QStringLiteral("ca-file"),
                              Furrow::tr("A certificate authority to trust (PEM)."),
                              QStringLiteral("FILE")};
    QCommandLineOption allowMassDelete{
        QStringLiteral("allow-mass-delete"),
        Furrow::tr("Go on when one side went from many items to none.")};
    QCommandLineOption reupload{
        QStringLiteral("reupload"),
        Furrow::tr("Put every reminder whose event the server lost back on the server (after "
                   "the server was emptied, or the calendar deleted: it is made again at its "
                   "URL); nothing here is deleted.")};
    QCommandLineOption noSave{
        QStringLiteral("no-save"),
        Furrow::tr("Use --url, --user, --password-command and --ca-file for this run only; "
                   "without it they are saved for the runs after.")};
};

// The sentence for a run that stopped on the network or the server: what the user can do,
// and a promise that the next run carries on only where it can.
std::string stoppedText(const caldav::DavError &e) {
    QString why = syncText(e);
    // The reason runs on into the sentence: no full stop of its own before the semicolon.
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    switch (e.failure()) {
    case caldav::DavFailure::password:
        return Furrow::tr("sync: %1; no sync can go on until the user name or password is "
                          "corrected (--user, --password-command, or the calendar's Tools > Sync "
                          "Settings...)")
            .arg(why)
            .toStdString();
    case caldav::DavFailure::address:
        return Furrow::tr("sync: %1; no sync can go on until the URL is corrected (--url, or "
                          "the calendar's Tools > Sync Settings...)")
            .arg(why)
            .toStdString();
    case caldav::DavFailure::calendarGone:
        return Furrow::tr("sync: %1; run again with --reupload to make the calendar again at "
                          "its URL and put this calendar's reminders back on it, or name another "
                          "with --url URL")
            .arg(why)
            .toStdString();
    case caldav::DavFailure::unreachable:
        return Furrow::tr("sync: %1; once the server answers, the next run resumes")
            .arg(why)
            .toStdString();
    case caldav::DavFailure::passing:
    case caldav::DavFailure::tooLarge:
        break;
    }
    return Furrow::tr("sync: %1; the next run resumes").arg(why).toStdString();
}

// "412 of 18,000", rewritten in place on a terminal.
std::function<void(long, long)> terminalProgress(CompanionServices &services) {
    if (&services.err != &std::cerr || !isatty(STDERR_FILENO))
        return {};
    return [&err = services.err](long done, long total) {
        const QLocale english(QLocale::English);
        err << '\r'
            << Furrow::tr("%1 of %2")
                   .arg(english.toString(static_cast<qlonglong>(done)),
                        english.toString(static_cast<qlonglong>(total)))
                   .toStdString()
            << std::flush;
        if (done == total)
            err << '\n';
    };
}

// "sync: " and the reason, translated where it is one of the marked texts.
std::string syncFailure(const std::exception &failure) {
    return Furrow::tr("sync: %1").arg(syncText(failure)).toStdString();
}

QString passwordFor(caldav::SyncModule &module, const caldav::SyncSettings &settings,
                    const QString &commandOverride) {
    if (settings.user.isEmpty())
        return {};
    try {
        if (!commandOverride.isEmpty())
            return caldav::CommandPassword(commandOverride).password();
        if (settings.passwordSource == caldav::PasswordSourceKind::Command)
            return caldav::CommandPassword(settings.passwordCommand).password();
        return module.keyringPassword(settings.url, settings.user);
    } catch (const caldav::PasswordUnavailable &e) {
        if (!commandOverride.isEmpty() ||
            settings.passwordSource == caldav::PasswordSourceKind::Command)
            throw CompanionError(syncFailure(e));
        // Under cron or ssh no session bus runs, so no keyring can ever answer there,
        // whatever the window kept in it.
        if (e.why() == caldav::PasswordUnavailable::Why::NoSession)
            throw CompanionError(
                Furrow::tr("sync: no password for %1: no desktop session is running (as under "
                           "cron or ssh), so the desktop's password store cannot be asked. Give "
                           "a password command instead: --password-command CMD, or Password "
                           "command in the calendar's Tools > Sync Settings...")
                    .arg(settings.user)
                    .toStdString());
        throw CompanionError(
            Furrow::tr("sync: no password for %1: pass --password-command CMD, or keep it in the "
                       "keyring through the calendar's Tools > Sync Settings... (%2)")
                .arg(settings.user, QString::fromStdString(e.what()))
                .toStdString());
    }
}

// The address is an account or a server: the calendars found there, and how to name one.
std::string notACalendar(caldav::SyncModule &module, const caldav::SyncSettings &settings,
                         const QString &password, const caldav::NotACalendar &failure) {
    std::vector<caldav::FoundCalendar> found;
    try {
        found = module.findCalendars(settings, password);
    } catch (const caldav::DavError &e) {
        return Furrow::tr("sync: %1, and no calendars were found there: %2")
            .arg(QString::fromStdString(failure.what()), QString::fromStdString(e.what()))
            .toStdString();
    }
    if (found.empty())
        return Furrow::tr("sync: %1, and the account holds no calendar for events; make one "
                          "in the calendar's Tools > Sync Settings... or on the server")
            .arg(QString::fromStdString(failure.what()))
            .toStdString();
    // One line, as every failure of furrow: "Name <url>", comma-separated.
    QStringList named;
    for (const caldav::FoundCalendar &calendar : found)
        named << calendar.name + QStringLiteral(" <") +
                     calendar.url.toDisplayString(QUrl::RemoveUserInfo) + QLatin1Char('>');
    return Furrow::tr("sync: %1; the calendars found there: %2; name one with --url URL")
        .arg(QString::fromStdString(failure.what()), named.join(QStringLiteral(", ")))
        .toStdString();
}

} // namespace

int runSyncVerb(Invocation &invocation) {
    QCommandLineParser parser;
    const SyncFlags flags;
    parser.addOptions({flags.url, flags.user, flags.passwordCommand, flags.caFile,
                       flags.allowMassDelete, flags.reupload, flags.noSave});
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(Furrow::tr("sync: unexpected argument '%1'")
                             .arg(parser.positionalArguments().first())
                             .toStdString());

    CompanionServices &services = invocation.services;
    const ProgramLocation location = locateProgram(invocation);
    caldav::SyncSettings settings;
    try {
        settings = caldav::loadSyncSettings(location.folder);
    } catch (const caldav::SyncSettingsError &e) {
        throw CompanionError(syncFailure(e));
    }
    const caldav::SyncSettings saved = settings;
    if (parser.isSet(flags.url))
        settings.url = parser.value(flags.url);
    if (parser.isSet(flags.user))
        settings.user = parser.value(flags.user);
    if (parser.isSet(flags.caFile))
        settings.caFile = parser.value(flags.caFile);
    if (parser.isSet(flags.passwordCommand)) {
        // Kept as the settings window keeps it: the password's source, never the password.
        settings.passwordSource = caldav::PasswordSourceKind::Command;
        settings.passwordCommand = parser.value(flags.passwordCommand);
    }
    if (!settings.configured())
        throw UsageError(Furrow::tr("sync: no calendar URL: pass --url URL, or set it up in the "
                                    "calendar's Tools > Sync Settings...")
                             .toStdString());

    // Only now the network, the keyring and the sync state's database are loaded.
    caldav::SyncModule *module = nullptr;
    try {
        module = &caldav::syncModule();
    } catch (const ModuleMissing &e) {
        throw CompanionError(
            Furrow::tr("sync: %1").arg(QString::fromStdString(e.what())).toStdString());
    }
    const QString password = passwordFor(*module, settings, parser.value(flags.passwordCommand));
    caldav::SyncOptions options;
    options.allowMassDelete = parser.isSet(flags.allowMassDelete);
    options.reupload = parser.isSet(flags.reupload);
    options.progress = terminalProgress(services);
    bool carriedOut = true;
    // What the command line gave is saved once the server has answered at that URL with that
    // password, as the settings window saves them, so that a plain `furrow sync` later
    // does the same.
    const bool save = !parser.isSet(flags.noSave) && settings != saved;
    const auto saveGiven = [&](const QString &movedTo) {
        caldav::SyncSettings kept = save ? settings : saved;
        if (!movedTo.isEmpty() && (save || settings.url == saved.url))
            kept.url = movedTo;
        if (kept != saved)
            caldav::saveSyncSettings(location.folder, kept);
    };
    try {
        caldav::SyncJobResult result;
        try {
            result = module->runSyncJob(location.folder, settings, password, options);
        } catch (const caldav::DavError &e) {
            if (e.failure() != caldav::DavFailure::calendarGone || !options.reupload)
                throw;
            // Deleted on the server: made again at its URL, then filled from here.
            module->remakeCalendar(settings, password);
            result = module->runSyncJob(location.folder, settings, password, options);
        }
        updateEventsIndex(location.folder, services.fs);
        saveGiven(result.movedTo);
        services.out << syncReport(result.report).toStdString() << '\n';
        carriedOut = result.report.carriedOut();
    } catch (const caldav::MassDeleteRefused &e) {
        saveGiven({});
        if (e.serverEmptied())
            throw CompanionError(
                Furrow::tr("sync: %1 Run again with --reupload to put this calendar's "
                           "reminders back on the server, or with --allow-mass-delete to delete "
                           "them here too.")
                    .arg(massDeleteText(e))
                    .toStdString());
        throw CompanionError(
            Furrow::tr("sync: %1 Run again with --allow-mass-delete to delete them on the other "
                       "side too.")
                .arg(massDeleteText(e))
                .toStdString());
    } catch (const caldav::NotACalendar &e) {
        throw CompanionError(notACalendar(*module, settings, password, e));
    } catch (const caldav::SyncBusy &e) {
        throw CompanionError(syncFailure(e));
    } catch (const caldav::UnusableConnection &e) {
        // Refused before anything was sent: there is no run to resume.
        throw CompanionError(syncFailure(e));
    } catch (const caldav::DavError &e) {
        throw CompanionError(stoppedText(e));
    } catch (const caldav::SyncSettingsError &e) {
        throw CompanionError(syncFailure(e));
    }
    services.out.flush();
    // A write the server refused is work left undone, as a script must learn.
    return carriedOut ? 0 : 1;
}

} // namespace fb
