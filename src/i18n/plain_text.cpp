// Translating the texts the plain C++ code below the windows makes.
#include "plain_text.h"

#include <QCoreApplication>

namespace fb {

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
        if (english.size() >= before.size() + after.size() && english.starts_with(before) &&
            english.ends_with(after)) {
            const std::string value =
                english.substr(before.size(), english.size() - before.size() - after.size());
            return QCoreApplication::translate(context, form).arg(QString::fromStdString(value));
        }
    }
    const QString translated = QCoreApplication::translate(context, english.c_str());
    return translated.isEmpty() ? text : translated;
}

namespace {

const char *const kStorageContext = "fb::StorageError";

// The system's own reason, unless it is one of ours.
QString reasonOf(const StorageError &failure) {
    return failure.code().category() == fileKindCategory()
               ? translatedPlain(kStorageContext, failure.code().message())
               : QString::fromStdString(failure.code().message());
}

} // namespace

QString failureText(const StorageError &failure) {
    return QCoreApplication::translate("fb::StorageError", "%1 (%2 %3)")
        .arg(reasonOf(failure), translatedPlain(kStorageContext, failure.operation()),
             QString::fromStdString(failure.path()));
}

QString failureLine(const StorageError &failure) {
    return QCoreApplication::translate("fb::StorageError", "%1 '%2': %3")
        .arg(translatedPlain(kStorageContext, failure.operation()),
             QString::fromStdString(failure.path()), reasonOf(failure));
}

QString importReport(const ical::ImportCounts &counts) {
    const char *const context = "fb::ical";
    QString text =
        QCoreApplication::translate("fb::ical", "Imported: %1\nAlready there: %2\nLeft out: %3")
            .arg(counts.imported)
            .arg(counts.alreadyThere)
            .arg(counts.leftOut.size());
    // A long list of reasons would not fit a message box; the first ones show the pattern.
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < counts.leftOut.size() && i < kShown; ++i) {
        const ical::LeftOut &left = counts.leftOut[i];
        const QString summary = left.summary == ical::kNoSummary
                                    ? translatedPlain(context, left.summary)
                                    : QString::fromStdString(left.summary);
        text += QStringLiteral("\n  ") +
                QCoreApplication::translate("fb::ical", "%1: %2")
                    .arg(summary, translatedPlain(context, left.reason, ical::kReasonForms));
    }
    if (counts.leftOut.size() > kShown)
        text += QStringLiteral("\n  ") + QCoreApplication::translate("fb::ical", "and %1 more")
                                             .arg(counts.leftOut.size() - kShown);
    return text;
}

QString notImportableText(const ical::NotImportable &failure) {
    return translatedPlain("fb::ical", failure.what());
}

} // namespace fb
