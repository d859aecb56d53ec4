// Translating the texts the plain C++ code below the windows makes.
#include "plain_text.h"

#include "storage/code_page.h"

#include <QCoreApplication>
#include <QStringList>

namespace fb {

// Each form holding "%1" is split at it into the English before and after the blank. The first
// form whose two ends both match `english` gives the middle as the filled-in value; that form is
// translated and the value put back. For example, a form "No %1 here" and the text "No zone here"
// give the value "zone". Forms without "%1" are passed over, and the form order decides between
// two that both match.
QString translatedPlain(const char *context, const std::string &english,
                        std::span<const char *const> forms) {
    const QString text = QString::fromStdString(english);
    for (const char *form : forms) {
        const std::string_view whole(form);
        const std::size_t blank = whole.find("%1");
        if (blank == std::string_view::npos)
            continue;
        const std::string_view before = whole.substr(0, blank);
        const std::string_view after = whole.substr(blank + 2);
        // The length check keeps the two ends from overlapping: the form "ab%1ba" and the text
        // "aba" start with "ab" and end with "ba", but the text is one byte short of both, so the
        // form is not taken.
        if (english.size() >= before.size() + after.size() && english.starts_with(before) &&
            english.ends_with(after)) {
            const std::string value =
                english.substr(before.size(), english.size() - before.size() - after.size());
            // With no translation installed, translate hands back the form unchanged, so an
            // English run gets back exactly `english`.
            return QCoreApplication::translate(context, form).arg(QString::fromStdString(value));
        }
    }
    // A text that matches no form is looked up whole as its own key; an empty result falls back to
    // the text as given.
    const QString translated = QCoreApplication::translate(context, english.c_str());
    return translated.isEmpty() ? text : translated;
}

namespace {

// Every storage text is looked up under this one context, the same one the literal calls below
// name.
const char *const kStorageContext = "fb::StorageError";

// The system's own reason, unless it is one of ours.
QString reasonOf(const StorageError &failure) {
    // Codes of fileKindCategory carry the program's own English messages and go through the
    // translation. A code of any other category keeps the message its category makes,
    // untranslated.
    return failure.code().category() == fileKindCategory()
               ? translatedPlain(kStorageContext, failure.code().message())
               : QString::fromStdString(failure.code().message());
}

} // namespace

// There are two shapes. A lock failure that names its operation reads as a sentence, "Operation
// path: message.". Every other failure reads as "reason (operation path)".
QString failureText(const StorageError &failure) {
    // "Another program is writing the reminders in /home/ann/cal: nothing was written; ..."
    if (failure.code().category() == lockCategory() && !failure.operation().empty()) {
        QString operation = translatedPlain(kStorageContext, failure.operation());
        // `operation` cannot be empty here. The check above makes the English non-empty, and
        // translatedPlain falls back to that English when a translation comes back empty.
        operation[0] = operation[0].toUpper();
        return QCoreApplication::translate("fb::StorageError", "%1 %2: %3.")
            .arg(operation, QString::fromStdString(failure.path()),
                 translatedPlain(kStorageContext, failure.code().message()));
    }
    // The three-argument arg fills all markers in one pass, so a path or reason that itself holds
    // "%1" is not filled in a second time.
    return QCoreApplication::translate("fb::StorageError", "%1 (%2 %3)")
        .arg(reasonOf(failure), translatedPlain(kStorageContext, failure.operation()),
             QString::fromStdString(failure.path()));
}

// The same parts as failureText's second shape, in the order of a command-line error: operation,
// quoted path, reason.
QString failureLine(const StorageError &failure) {
    return QCoreApplication::translate("fb::StorageError", "%1 '%2': %3")
        .arg(translatedPlain(kStorageContext, failure.operation()),
             QString::fromStdString(failure.path()), reasonOf(failure));
}

namespace {

// The first `shown` of `lines`, each on a line of its own, then how many more there are.
void appendList(QString &text, const QStringList &lines, qsizetype shown) {
    // Shows at most `shown` lines, then counts the rest: 25 lines with 20 shown give 20 lines and
    // "and 5 more". With `shown` at 0, only the count appears.
    for (qsizetype i = 0; i < lines.size() && i < shown; ++i)
        text += QStringLiteral("\n  ") + lines[i];
    if (lines.size() > shown)
        text += QStringLiteral("\n  ") +
                QCoreApplication::translate("fb::ical", "and %1 more").arg(lines.size() - shown);
}

// Only the placeholder kNoSummary is the program's own text and is translated. Any other summary
// comes from the user's data and passes through withoutControls, so it stays on its one line of
// the report.
QString shownSummary(const std::string &summary) {
    return summary == ical::kNoSummary ? translatedPlain("fb::ical", summary)
                                       : QString::fromStdString(withoutControls(summary));
}

// The events left out, each with its reason, under the line that counts them.
void appendLeftOut(QString &text, const std::vector<ical::LeftOut> &leftOut) {
    // A long list would not fit a message box; the first ones show the pattern.
    constexpr qsizetype kReasonsShown = 20;
    // Reasons are matched against kReasonForms, so a reason with a value filled in (a year, a
    // name) is translated with that value kept.
    QStringList lines;
    for (const ical::LeftOut &left : leftOut)
        lines += QCoreApplication::translate("fb::ical", "%1: %2")
                     .arg(shownSummary(left.summary),
                          translatedPlain("fb::ical", left.reason, ical::kReasonForms));
    appendList(text, lines, kReasonsShown);
}

} // namespace

// Says in English exactly what ical::describeImport says; the tests hold the two together.
QString importReport(const ical::ImportCounts &counts) {
    // Nothing was written, so the counts would say nothing new and the single sentence stands
    // alone.
    if (counts.cancelled && counts.imported == 0)
        return QCoreApplication::translate(
            "fb::ical", "The import was cancelled before any reminder was written.");
    QString text;
    // A cancelled import that wrote something gets a heading before the counts; the trailing
    // newline puts the counts on the next line.
    if (counts.cancelled)
        text = QCoreApplication::translate("fb::ical",
                                           "The import was cancelled; the days written before "
                                           "it keep their new reminders.\nNot imported: %1")
                   .arg(counts.notImported) +
               QStringLiteral("\n");
    // The longer form is used only when some events were kept whole: imported 12 with keptWhole 3
    // reads "Imported: 12 (3 of them into the events folder)".
    if (counts.keptWhole > 0)
        text += QCoreApplication::translate("fb::ical",
                                            "Imported: %1 (%2 of them into the events folder)\n"
                                            "Already there: %3\nLeft out: %4")
                    .arg(counts.imported)
                    .arg(counts.keptWhole)
                    .arg(counts.alreadyThere)
                    .arg(counts.leftOut.size());
    else
        text +=
            QCoreApplication::translate("fb::ical", "Imported: %1\nAlready there: %2\nLeft out: %3")
                .arg(counts.imported)
                .arg(counts.alreadyThere)
                .arg(counts.leftOut.size());
    // The left-out events follow straight under the counts line "Left out: N", capped at 20.
    appendLeftOut(text, counts.leftOut);
    // This cap is shared by the two lists below, each capped on its own, and is separate from the
    // 20 reasons above.
    constexpr qsizetype kTextsShown = 36;
    QStringList lines;
    if (!counts.charactersReplaced.empty()) {
        text += QStringLiteral("\n") +
                QCoreApplication::translate("fb::ical",
                                            "Characters replaced: %1 (Windows-1252 lacks them)")
                    .arg(counts.charactersReplaced.size());
        lines.clear();
        for (const ical::StoredOtherwise &r : counts.charactersReplaced)
            lines += QCoreApplication::translate("fb::ical", "%1: stored as %2")
                         .arg(shownSummary(r.summary), QString::fromStdString(r.detail));
        appendList(text, lines, kTextsShown);
    }
    // The detail here is a time zone name read from the file, so control characters are removed
    // from it before it is shown.
    if (!counts.readAsLocalTime.empty()) {
        text += QStringLiteral("\n") + QCoreApplication::translate(
                                           "fb::ical", "Read as local time: %1 (time zone unknown)")
                                           .arg(counts.readAsLocalTime.size());
        // `lines` still holds the replaced-character lines from the section above, which would
        // otherwise be shown again here.
        lines.clear();
        for (const ical::StoredOtherwise &r : counts.readAsLocalTime)
            lines += QCoreApplication::translate("fb::ical", "%1: time zone %2")
                         .arg(shownSummary(r.summary),
                              QString::fromStdString(withoutControls(r.detail)));
        appendList(text, lines, kTextsShown);
    }
    return text;
}

// Says in English exactly what ical::describeExport says; the tests hold the two together.
QString exportReport(const ical::ExportedCalendar &calendar) {
    // As in importReport, the form that names the events folder is chosen only when at least one
    // event came from it.
    QString text = calendar.fromEventsFolder > 0
                       ? QCoreApplication::translate(
                             "fb::ical", "Exported: %1 (%2 of them from the events folder)\n"
                                         "Left out: %3")
                             .arg(calendar.events)
                             .arg(calendar.fromEventsFolder)
                             .arg(calendar.leftOut.size())
                       : QCoreApplication::translate("fb::ical", "Exported: %1\nLeft out: %2")
                             .arg(calendar.events)
                             .arg(calendar.leftOut.size());
    appendLeftOut(text, calendar.leftOut);
    return text;
}

// Says in English exactly what caldav::describeSync says; the tests hold the two together.
QString syncReport(const caldav::SyncReport &report) {
    // The five counts always appear; the optional lines follow in a fixed order: refused,
    // cancelled, incomplete, then the failure and left-out lists.
    QString text = QCoreApplication::translate(
                       "fb::caldav", "Uploaded: %1\nDownloaded: %2\nChanged: %3\nDeleted: %4\n"
                                     "Conflicts kept: %5")
                       .arg(report.uploaded)
                       .arg(report.downloaded)
                       .arg(report.changed)
                       .arg(report.deleted)
                       .arg(report.conflictsKept);
    if (report.refused > 0)
        text += QStringLiteral("\n") +
                QCoreApplication::translate("fb::caldav", "Not sent (refused by the server): %1")
                    .arg(report.refused);
    if (report.cancelled)
        text += QStringLiteral("\n") +
                QCoreApplication::translate("fb::caldav",
                                            "Cancelled: the next sync goes on from here.");
    // kIncompleteListing is itself a marked text and is translated directly, with nothing to fill
    // in.
    if (report.incomplete)
        text += QStringLiteral("\n") +
                QCoreApplication::translate("fb::caldav", caldav::kIncompleteListing);
    // A failure's reason is the sync's own; a left-out event's the import's, unless it lies
    // outside the calendar.
    const auto lineOf = [](const ical::LeftOut &left, bool failed) {
        // A failed event's reason, and a left-out event outside the collection, use the sync's
        // forms under the caldav context. Every other left-out reason uses the import's forms
        // under the ical context.
        const QString reason =
            failed || left.reason == caldav::kOutsideCollection
                ? translatedPlain("fb::caldav", left.reason, caldav::kFailureForms)
                : translatedPlain("fb::ical", left.reason, ical::kReasonForms);
        return QCoreApplication::translate("fb::ical", "%1: %2")
            .arg(shownSummary(left.summary), reason);
    };
    // The same cap as the English describeSync, converted once for appendList's qsizetype.
    constexpr auto kShown = static_cast<qsizetype>(caldav::kSyncReasonsShown);
    // Failures get a count line and a capped list. The left-out events below get no count line of
    // their own, only the same cap and an "and N more" tail.
    if (!report.failed.empty()) {
        text += QStringLiteral("\n") +
                QCoreApplication::translate("fb::caldav", "Failed: %1").arg(report.failed.size());
        QStringList lines;
        for (const ical::LeftOut &left : report.failed)
            lines += lineOf(left, true);
        appendList(text, lines, kShown);
    }
    // Left-out events stand on lines of their own, under the counts.
    for (std::size_t i = 0; i < report.leftOut.size() && i < caldav::kSyncReasonsShown; ++i)
        text += QStringLiteral("\n") + lineOf(report.leftOut[i], false);
    // For example, with kSyncReasonsShown at 20 and 23 left-out events, 20 lines are shown and
    // then "and 3 more".
    if (report.leftOut.size() > caldav::kSyncReasonsShown)
        text += QStringLiteral("\n") + QCoreApplication::translate("fb::ical", "and %1 more")
                                           .arg(report.leftOut.size() - caldav::kSyncReasonsShown);
    // Both file names come from the server, so each has control characters removed before it
    // enters the text.
    for (const auto &[name, kept] : report.sameEventFiles)
        text +=
            QStringLiteral("\n") + QCoreApplication::translate("fb::caldav", caldav::kSameEventFile)
                                       .arg(QString::fromStdString(withoutControls(name)),
                                            QString::fromStdString(withoutControls(kept)));
    // One line for each replaced title, in the report's order, with no cap.
    for (const std::string &title : report.titlesReplaced)
        text +=
            QStringLiteral("\n") + QCoreApplication::translate("fb::caldav", caldav::kTitleReplaced)
                                       .arg(QString::fromStdString(withoutControls(title)));
    return text;
}

// The exception's English what() is matched against kMassDeleteForms so that its filled-in numbers
// survive translation.
QString massDeleteText(const caldav::MassDeleteRefused &refused) {
    return translatedPlain("fb::caldav", refused.what(), caldav::kMassDeleteForms);
}

QString syncText(const std::exception &failure) {
    // kCalendarGone is the only form with a blank here. Any other message is translated whole when
    // it is a marked text, or shown as it is.
    static constexpr const char *kForms[] = {caldav::kCalendarGone};
    return translatedPlain("fb::caldav", failure.what(), kForms);
}

// No forms are passed: the message is translated only when it is a marked text word for word.
QString notImportableText(const ical::NotImportable &failure) {
    return translatedPlain("fb::ical", failure.what());
}

} // namespace fb
