// Choosing the language from the environment, and the texts made below the windows in it.
#include "companion_fixture.h"
#include "scoped_language.h"

#include "caldav/net/password_source.h"
#include "caldav/net/qt_dav_server.h"
#include "caldav/sync_run.h"
#include "i18n/language.h"
#include "i18n/plain_text.h"
#include "storage/storage_error.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace fb::test {
namespace {

// One row of the table: the fields of the environment, the languages expected from it in their
// order, and the translation that gets installed; judging by the case names, the environment's
// fields go LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
struct EnvironmentCase {
    const char *name;
    LocaleEnvironment environment;
    QStringList wanted;
    // The translation installed from it: empty for English.
    QString spoken;
};

class WantedLanguagesTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(WantedLanguagesTest, AsGettextReadsTheEnvironment) {
    const EnvironmentCase &c = GetParam();
    EXPECT_EQ(wantedLanguages(c.environment), c.wanted);
    // Translations may change the default locale while it lives; the braces end its life, so the
    // check below sees what its destructor left.
    const QLocale before;
    {
        const Translations translations(c.environment);
        EXPECT_EQ(translations.language(), c.spoken);
    }
    EXPECT_EQ(QLocale(), before) << "the default locale is put back";
}

// The lambda makes each case's name its test name. In LanguageSkipsWhatWeDoNotSpeak, pt_BR comes
// first but has no translation, so fr is spoken, and LANG's pt_BR is still added at the end though
// it repeats. In EnglishFirstStaysEnglish, en_GB comes first, so the result is English even though
// de follows. A C or POSIX locale gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, WantedLanguagesTest,
    ::testing::Values(
        EnvironmentCase{"NothingSet", {}, {}, ""},
        EnvironmentCase{"LangAlone", {"", "", "", "de_DE.UTF-8"}, {"de_DE"}, "de"},
        EnvironmentCase{"ModifierDropped", {"", "", "", "fr_FR.UTF-8@euro"}, {"fr_FR"}, "fr"},
        EnvironmentCase{
            "LcMessagesBeforeLang", {"", "", "es_ES.UTF-8", "de_DE.UTF-8"}, {"es_ES"}, "es"},
        EnvironmentCase{
            "LcAllBeforeTheRest", {"", "fr_CA.UTF-8", "es_ES", "de_DE"}, {"fr_CA"}, "fr"},
        EnvironmentCase{
            "LanguageListFirst", {"es:fr", "", "", "de_DE.UTF-8"}, {"es", "fr", "de_DE"}, "es"},
        EnvironmentCase{"LanguageSkipsWhatWeDoNotSpeak",
                        {"pt_BR:fr", "", "", "pt_BR.UTF-8"},
                        {"pt_BR", "fr", "pt_BR"},
                        "fr"},
        EnvironmentCase{"EnglishFirstStaysEnglish",
                        {"en_GB:de", "", "", "de_DE.UTF-8"},
                        {"en_GB", "de", "de_DE"},
                        ""},
        EnvironmentCase{"EnglishLocale", {"", "", "", "en_US.UTF-8"}, {"en_US"}, ""},
        EnvironmentCase{"UntranslatedLanguage", {"", "", "", "nl_NL.UTF-8"}, {"nl_NL"}, ""},
        // As gettext: under the C locale LANGUAGE is ignored.
        EnvironmentCase{"CLocaleIgnoresLanguage", {"de", "C", "", "de_DE.UTF-8"}, {}, ""},
        EnvironmentCase{"PosixLocale", {"fr", "", "", "POSIX"}, {}, ""},
        EnvironmentCase{"CUtf8Locale", {"fr", "", "", "C.UTF-8"}, {}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// C and en_US both give an unpadded day/month/year such as 14/9/2009, while each other locale
// gives its own short date, such as de_DE's 14.09.09.
TEST(CaptionDate, EnglishAndCKeepDayMonthYearOthersTheirShortForm) {
    const QLocale before;
    for (const auto &[locale, shown] :
         {std::pair{"C", "14/9/2009"}, std::pair{"en_US", "14/9/2009"},
          std::pair{"de_DE", "14.09.09"}, std::pair{"fr_FR", "14/09/2009"},
          std::pair{"es_ES", "14/9/09"}}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(captionDate({14, 9, 2009}), shown);
    }
    // The default locale is put back so later tests do not run under the last locale of the loop.
    QLocale::setDefault(before);
}

TEST(ClockTime, TheLongFormWithoutTheTimeZone) {
    const QTime time(9, 5, 7);
    for (const auto &[locale, shown] :
         {std::pair{"C", "09:05:07"}, std::pair{"en_US", "9:05:07 AM"},
          std::pair{"de_DE", "09:05:07"}, std::pair{"fr_FR", "09:05:07"},
          std::pair{"es_ES", "9:05:07"}}) {
        SCOPED_TRACE(locale);
        // The locale is passed in instead of set as the default, so clockTime is expected to
        // follow its argument; en_US gives 9:05:07 AM.
        EXPECT_EQ(clockTime(QLocale(QString::fromLatin1(locale)), time), QString::fromUtf8(shown));
    }
}

// The zone letters go together with the space and brackets around them: "H:mm:ss (t)" becomes
// "H:mm:ss". A t inside quotes is literal text and stays, so "HH:mm 't' t" loses only its last t.
TEST(ClockTime, TheZoneLettersGoWhereverTheyStand) {
    for (const auto &[format, kept] :
         {std::pair{"HH:mm:ss t", "HH:mm:ss"}, std::pair{"H:mm:ss (t)", "H:mm:ss"},
          std::pair{"tttt HH:mm", "HH:mm"}, std::pair{"HH 'at' mm", "HH 'at' mm"},
          std::pair{"HH:mm 't' t", "HH:mm 't'"}, std::pair{"HH:mm:ss", "HH:mm:ss"}}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(withoutTimeZone(QString::fromLatin1(format)), QString::fromLatin1(kept));
    }
}

// Two imported and one already there, with four fixed left-out entries: one without a summary, a
// reason carrying a value in brackets, a to-do and a reason with no translation. "Standup" entries
// fill the list up to events; below four the loop does not run, so countsLeavingOut(0) still
// leaves four out.
ical::ImportCounts countsLeavingOut(int events) {
    ical::ImportCounts counts;
    counts.imported = 2;
    counts.alreadyThere = 1;
    counts.leftOut.push_back({ical::kNoSummary, "it repeats every 2 years"});
    counts.leftOut.push_back({"Team", "a property could not be read (No value for DTEND)"});
    counts.leftOut.push_back({"Taxes", "it is a to-do, not an event"});
    counts.leftOut.push_back({"Odd", "a reason nobody marked"});
    while (static_cast<int>(counts.leftOut.size()) < events)
        counts.leftOut.push_back({"Standup", "it repeats weekly"});
    return counts;
}

TEST(ImportReport, EnglishAsItWasPrinted) {
    const QString report = importReport(countsLeavingOut(22));
    const QStringList lines = report.split(QLatin1Char('\n'));
    // With 22 left out the report holds the three count lines, 20 listed entries and one closing
    // line, so 2 entries are not listed.
    ASSERT_EQ(lines.size(), 3 + 20 + 1);
    EXPECT_EQ(
        lines.mid(0, 7),
        (QStringList{"Imported: 2", "Already there: 1", "Left out: 22",
                     "  (no summary): it repeats every 2 years",
                     "  Team: a property could not be read (No value for DTEND)",
                     "  Taxes: it is a to-do, not an event", "  Odd: a reason nobody marked"}));
    EXPECT_EQ(lines.back(), "  and 2 more");
}

class GermanTextTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the language is set before Translations
    // reads the environment.
    ScopedLanguage language{"de_DE.UTF-8"};
    Translations translations;
};

TEST_F(GermanTextTest, ImportReportTranslatesCountsReasonsAndTheirValues) {
    const QStringList lines = importReport(countsLeavingOut(4)).split(QLatin1Char('\n'));
    // The counts and known reasons are translated, but the value in brackets stays as given, and a
    // reason without a translation stays in English.
    EXPECT_EQ(lines,
              (QStringList{
                  "Importiert: 2", "Schon vorhanden: 1", "Ausgelassen: 4",
                  "  (ohne Titel): es wiederholt sich alle 2 Jahre",
                  "  Team: eine Eigenschaft konnte nicht gelesen werden (No value for DTEND)",
                  "  Taxes: es ist eine Aufgabe, kein Termin", "  Odd: a reason nobody marked"}));
    EXPECT_EQ(notImportableText(ical::NotImportable("The file is not an iCalendar file.")),
              "Die Datei ist keine iCalendar-Datei.");
}

TEST_F(GermanTextTest, StorageFailuresNameTheOperationInGerman) {
    const StorageError system(std::make_error_code(std::errc::permission_denied), "open",
                              "/x/9/14.rmd");
    // The system's own message is not translated; only the operation in brackets is, giving
    // "öffnen" for "open".
    EXPECT_EQ(failureText(system),
              QString::fromStdString(system.code().message()) + " (öffnen /x/9/14.rmd)");
    EXPECT_EQ(failureLine(system),
              "öffnen '/x/9/14.rmd': " + QString::fromStdString(system.code().message()));
    // The error made for a named pipe has its own text, and that text is translated too, as is the
    // operation "create folder".
    const StorageError pipe(make_error_code(FileKindError::namedPipe), "create folder", "/x/9");
    EXPECT_EQ(failureText(pipe),
              "Ist eine benannte Pipe, keine reguläre Datei (Ordner anlegen /x/9)");
}

TEST_F(GermanTextTest, FurrowSpeaksGerman) {
    CompanionRun run(QDateTime(QDate(2009, 9, 14), QTime(10, 0)));
    // Help ends with 0 and an unknown command ends with 2; the help text must be German both in
    // furrow's own lines and in the lines Qt adds.
    EXPECT_EQ(run.run({"--help"}), 0);
    EXPECT_NE(run.out.str().find("Befehle:\n  agenda    Gibt die Erinnerungen von heute"),
              std::string::npos)
        << run.out.str();
    EXPECT_NE(run.out.str().find("Zeigt Hilfe zu den Kommandozeilenoptionen an."),
              std::string::npos)
        << "Qt's own texts";
    EXPECT_EQ(run.run({"frobnicate"}), 2);
    EXPECT_EQ(run.err.str(), "furrow: unbekannter Befehl 'frobnicate' (siehe furrow --help)\n");
}

TEST_F(GermanTextTest, FurrowHelpNamesItsArgumentsInGerman) {
    CompanionRun run(QDateTime(QDate(2009, 9, 14), QTime(10, 0)));
    ASSERT_EQ(run.run({"--help"}), 0);
    const std::string help = run.out.str();
    // The placeholder and the argument's name must both be translated, with no English left
    // behind.
    EXPECT_NE(help.find("--folder <ORDNER>"), std::string::npos) << help;
    EXPECT_NE(help.find("\n  befehl "), std::string::npos) << "the argument's name\n" << help;
    EXPECT_EQ(help.find("DIR>"), std::string::npos) << help;
    EXPECT_EQ(help.find("command"), std::string::npos) << help;
}

TEST_F(GermanTextTest, TheKeyringsFailuresInOurOwnGermanWords) {
    // QtKeychain's codes: 1 EntryNotFound, 5 NoBackendAvailable, 7 OtherError. Its own
    // texts are English only; only OtherError, which has no code of its own, shows one.
    EXPECT_EQ(caldav::keyringErrorText(1, QStringLiteral("Entry not found")),
              "für diese Adresse und diesen Benutzer ist kein Passwort gespeichert");
    EXPECT_EQ(caldav::keyringErrorText(5, QStringLiteral("No keychain service available")),
              "auf diesem Desktop läuft kein Geheimnisspeicher");
    // Only code 7 adds the keychain's own text in brackets; for codes 1 and 5 our own wording
    // replaces that text entirely.
    EXPECT_EQ(caldav::keyringErrorText(7, QStringLiteral("D-Bus timeout")),
              "der Geheimnisspeicher ist fehlgeschlagen (D-Bus timeout)");
}

TEST_F(GermanTextTest, SyncFailuresOfTheNetworkLayerInGerman) {
    // What the window and furrow show as they get it: made in German where it is made.
    EXPECT_FALSE(caldav::collectionUrlProblem(QUrl(QStringLiteral("http://dav.example.org/a/")))
                     .contains("only accepted"));
    EXPECT_TRUE(caldav::collectionUrlProblem(QUrl(QStringLiteral("http://dav.example.org/a/")))
                    .contains("https://"));
    try {
        // A quote left open in the password command must throw, and the message must not contain
        // the text of the command.
        caldav::CommandPassword(QStringLiteral("'unbalanced")).password();
        ADD_FAILURE() << "no failure";
    } catch (const caldav::PasswordUnavailable &e) {
        EXPECT_EQ(std::string(e.what()).find("unbalanced"), std::string::npos) << e.what();
    }
    CompanionRun run(QDateTime(QDate(2009, 9, 14), QTime(10, 0)));
    // Port 1 and a CA file that does not exist make the run fail with 1; the error names the path
    // but not in the English words "CA file".
    EXPECT_EQ(run.run({"sync", "--folder", QString::fromStdString(run.folder().string()), "--url",
                       "https://127.0.0.1:1/a/", "--ca-file", "/nowhere/ca.pem"}),
              1);
    EXPECT_EQ(run.err.str().find("CA file"), std::string::npos) << run.err.str();
    EXPECT_NE(run.err.str().find("/nowhere/ca.pem"), std::string::npos) << run.err.str();
}

TEST(EnglishFurrow, AVerbsHelpNamesTheVerb) {
    CompanionRun run(QDateTime(QDate(2009, 9, 14), QTime(10, 0)));
    for (const char *verb : {"sync", "agenda"}) {
        SCOPED_TRACE(verb);
        // The same run object is used again, so its output is cleared before each command;
        // rfind(..., 0) == 0 checks that the output starts with the usage line.
        run.out.str("");
        ASSERT_EQ(run.run({verb, "--help"}), 0);
        EXPECT_EQ(run.out.str().rfind("Usage: furrow " + std::string(verb) + " [options]", 0), 0u)
            << run.out.str();
    }
    run.out.str("");
    ASSERT_EQ(run.run({"--help"}), 0);
    EXPECT_EQ(run.out.str().rfind("Usage: furrow [options] command [arguments]", 0), 0u)
        << run.out.str();
}

TEST(EnglishFurrow, StorageFailureLineAsBefore) {
    const StorageError failure(std::make_error_code(std::errc::permission_denied), "open", "/x");
    // In English, failureLine must equal what() and failureText must equal description(), so the
    // windows and furrow word failures as the store does.
    EXPECT_EQ(failureLine(failure).toStdString(), std::string(failure.what()));
    EXPECT_EQ(failureText(failure).toStdString(), failure.description());
}

TEST(EnglishFurrow, BusyLockTextAsTheStoreSaysIt) {
    try {
        throwBusy("another program is writing the reminders in", "/home/ann/cal");
    } catch (const StorageError &busy) {
        // For the lock's busy error, both texts must match the store's own words exactly.
        EXPECT_EQ(failureText(busy).toStdString(), busy.description());
        EXPECT_EQ(failureLine(busy).toStdString(), std::string(busy.what()));
    }
}

// The reports the windows and furrow show say in English what the plain C++ code says.
TEST(EnglishReports, ImportReportIsDescribeImport) {
    // The full counts mix 23 left out, a summary containing a tab, 38 replaced titles of UTF-8
    // text, and a title and time zone that contain control characters, so the Qt report must treat
    // each of these the same way the plain C++ report does.
    ical::ImportCounts full = countsLeavingOut(23);
    full.leftOut[1].summary = "Tab\there";
    for (int i = 0; i < 38; ++i)
        full.charactersReplaced.push_back(
            {"Caf\xC3\xA9 \xE2\x82\xAC" + std::to_string(i), "Caf\xC3\xA9 ?"});
    full.readAsLocalTime.push_back({"Call\x1B[2J", "Mars/Olympus\x07"});
    // Three more variants: cancelled with 12 not imported, cancelled before anything was counted,
    // and a run in which some events were kept whole.
    ical::ImportCounts cancelled = full;
    cancelled.cancelled = true;
    cancelled.notImported = 12;
    ical::ImportCounts cancelledEarly;
    cancelledEarly.cancelled = true;
    ical::ImportCounts kept = countsLeavingOut(2);
    kept.imported = 7;
    kept.keptWhole = 3;
    for (const ical::ImportCounts &counts :
         {countsLeavingOut(0), countsLeavingOut(4), full, cancelled, cancelledEarly, kept}) {
        EXPECT_EQ(importReport(counts).toStdString(), ical::describeImport(counts));
    }
}

TEST(EnglishReports, SyncReportIsDescribeSync) {
    caldav::SyncReport report{3, 4, 5, 6, 7, {}, false, 0, {}, false, {}, {}};
    EXPECT_EQ(syncReport(report).toStdString(), caldav::describeSync(report));
    report.cancelled = true;
    report.leftOut.push_back({ical::kNoSummary, "it repeats every 3 years"});
    report.leftOut.push_back({"Standup", "it repeats weekly"});
    report.leftOut.push_back({"/bob/cal/x.ics", caldav::kOutsideCollection});
    EXPECT_EQ(syncReport(report).toStdString(), caldav::describeSync(report));
    // Refusals and failures, and lists long enough to be cut short.
    report.refused = 2;
    // After the loop, 30 entries have failed and 33 are left out; judging by the expected endings,
    // each list shows 20 entries, so the failed list ends "and 10 more" and the left-out list ends
    // "and 13 more".
    for (int i = 0; i < 30; ++i) {
        report.leftOut.push_back({"To-do " + std::to_string(i), "it is a to-do, not an event"});
        report.failed.push_back(
            {"Bad " + std::to_string(i), fillIn(caldav::kWriteRefused, std::to_string(400 + i))});
    }
    const std::string text = caldav::describeSync(report);
    EXPECT_EQ(syncReport(report).toStdString(), text);
    EXPECT_NE(text.find("\nNot sent (refused by the server): 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nFailed: 30\n  Bad 0: the server refused it (HTTP status 400)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n  and 10 more\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nand 13 more")) << text;
    // A copy of an events file, its name filled in once: a "%1" in it stays.
    report.sameEventFiles.emplace_back("Gym (copy %1).ics", "gym@phone.ics");
    EXPECT_EQ(syncReport(report).toStdString(), caldav::describeSync(report));
    // The file name goes into the line once, so its own "%1" stays literal and does not take the
    // second name.
    EXPECT_TRUE(caldav::describeSync(report).ends_with(
        "\nEvents file Gym (copy %1).ics holds the same event (UID) as gym@phone.ics; only "
        "gym@phone.ics is synced"));

    // Incomplete runs and titles of non-ASCII characters must be reported the same in both forms
    // as well.
    report.incomplete = true;
    report.titlesReplaced.push_back("Spotkanie z Łukaszem");
    EXPECT_EQ(syncReport(report).toStdString(), caldav::describeSync(report));
}

TEST_F(GermanTextTest, SyncTextsInGerman) {
    caldav::SyncReport report{1, 2, 0, 0, 0, {}, true, 0, {}, false, {}, {}};
    report.leftOut.push_back({"Standup", "it repeats weekly"});
    // The German report starts with its translated upload count and has no English "Cancelled"
    // line.
    EXPECT_TRUE(syncReport(report).startsWith("Hochgeladen: 1\n"))
        << syncReport(report).toStdString();
    EXPECT_FALSE(syncReport(report).contains("Cancelled")) << syncReport(report).toStdString();
    const caldav::MassDeleteRefused refused(fillIn(caldav::kEveryEventGone, "40"));
    // The mass-delete text keeps the filled-in count of 40 but loses the English wording, as does
    // the busy lock's text below.
    EXPECT_TRUE(massDeleteText(refused).contains("40")) << massDeleteText(refused).toStdString();
    EXPECT_FALSE(massDeleteText(refused).contains("Every"))
        << massDeleteText(refused).toStdString();
    try {
        throwBusy("another program is writing the reminders in", "/home/ann/cal");
    } catch (const StorageError &busy) {
        EXPECT_FALSE(failureText(busy).contains("nothing was written"))
            << failureText(busy).toStdString();
    }
}

} // namespace
} // namespace fb::test
