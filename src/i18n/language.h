// The language the programs speak: chosen from the environment as gettext chooses, and the
// translators that speak it, ours and Qt's own.
#pragma once

#include "storage/date.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>
#include <vector>

class QTranslator;

namespace fb {

// The variables that name the user's language, as the process found them.
struct LocaleEnvironment {
    QString language;   // LANGUAGE: a list such as "de:fr"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    static LocaleEnvironment current();
};

// The languages asked for, most wanted first ("de_DE", "fr"), as GNU gettext reads the
// environment: the first of LC_ALL, LC_MESSAGES and LANG that is set names the locale; under
// none, "C" or "POSIX" the answer is empty (English); otherwise LANGUAGE, when set, lists the
// languages and the locale's own is the fallback. Encodings and modifiers are dropped.
QStringList wantedLanguages(const LocaleEnvironment &environment);

// While it lives, the application speaks the first wanted language it has a translation
// for, with Qt's own texts in that language too, and the default QLocale is that
// language's (month names, short dates). A wanted "en" before any translated language, or
// none at all, keeps every text English and the default locale untouched. Installed after
// the QCoreApplication is made; it takes everything back when it goes.
class Translations {
public:
    explicit Translations(const LocaleEnvironment &environment = LocaleEnvironment::current());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language spoken ("de"), or empty for English.
    QString language() const { return language_; }

private:
    void install(const QString &wanted);

    QString language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    // Kept only when a translation changed it: an English run, the notifier's too, then
    // never builds a locale.
    std::optional<QLocale> previousDefault_;
};

// A date as captions show it: day/month/year ("14/9/2009") under an English or C default
// locale, as the program always showed it, and the default locale's short form otherwise.
QString captionDate(const Date &date);
// The format of captionDate, its year in full: what date fields show and take, where a
// two-digit year would be read in another century.
QString editDateFormat();

// The time of day in the locale's long form, without the time zone some locales add to it
// ("t", or "(t)" in Spanish): what the window's clock shows.
QString clockTime(const QLocale &locale, const QTime &time);
// The format clockTime shows the time in, for a clock that keeps it between ticks.
QString clockTimeFormat(const QLocale &locale);
// A time format without its time-zone letters (a run of 't', and brackets around it);
// quoted text stays.
QString withoutTimeZone(const QString &format);

} // namespace fb
