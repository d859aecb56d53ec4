// Choosing the language from the environment and installing its translators.
#include "language.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibraryInfo>
#include <QTranslator>

namespace fb {
namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString withoutEncoding(QString locale) {
    // The name is cut at the first '.' or '@'. A name with neither is returned whole.
    for (qsizetype i = 0; i < locale.size(); ++i) {
        if (locale[i] == u'.' || locale[i] == u'@') {
            locale.truncate(i);
            break;
        }
    }
    return locale;
}

// Matches "en" and "en_GB", but not a name such as "eng".
bool isEnglish(const QString &language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

QString envText(const char *name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

// The clock ticks every second: a plain scan, never a regular expression built per tick.
QString withoutTimeZone(const QString &format) {
    // A run of 't' letters counts as the zone only when it stands as a whole word outside quotes.
    // For example, "h:mm:ss AP (t)" becomes "h:mm:ss AP". The quote characters themselves are
    // kept, so quoted text reaches the locale unchanged.
    QString kept;
    kept.reserve(format.size());
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c == u't' && (i == 0 || !isWordCharacter(format[i - 1]))) {
            qsizetype end = i;
            while (end < format.size() && format[end] == u't')
                ++end;
            if (end == format.size() || !isWordCharacter(format[end])) {
                // The zone's letters go, with the brackets around them ("(t)").
                if (kept.endsWith(u'('))
                    kept.chop(1);
                if (end < format.size() && format[end] == u')')
                    ++end;
                // The index is set one short of the end because the loop's ++i steps past it.
                i = end - 1;
                continue;
            }
        }
        kept += c;
    }
    // Trimming removes the space that stood before the removed zone.
    return kept.trimmed();
}

LocaleEnvironment LocaleEnvironment::current() {
    return {envText("LANGUAGE"), envText("LC_ALL"), envText("LC_MESSAGES"), envText("LANG")};
}

QStringList wantedLanguages(const LocaleEnvironment &environment) {
    QString locale;
    // Only the first nonempty of LC_ALL, LC_MESSAGES and LANG decides. A C or POSIX locale, or
    // none at all, means no translation, even when LANGUAGE lists some.
    for (const QString *name : {&environment.lcAll, &environment.lcMessages, &environment.lang})
        if (!name->isEmpty()) {
            locale = withoutEncoding(*name);
            break;
        }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    QStringList wanted;
    for (const QString &entry : environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        wanted.append(withoutEncoding(entry));
    wanted.append(locale);
    // Entries like ".UTF-8" become empty once the encoding is cut, and are removed here. The
    // LANGUAGE entries keep their order, with the locale last.
    wanted.removeAll(QString());
    return wanted;
}

Translations::Translations(const LocaleEnvironment &environment) {
    for (const QString &wanted : wantedLanguages(environment)) {
        // English is the untranslated text, so an English entry earlier in the list stops the
        // search. The first language that installs also ends the loop.
        if (isEnglish(wanted))
            return;
        install(wanted);
        if (!language_.isEmpty())
            return;
    }
}

void Translations::install(const QString &wanted) {
    const QLocale locale(wanted);
    // An unknown name gives the C locale; a translation goes by the language alone.
    if (locale.language() == QLocale::C)
        return;
    const QString language = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/furrowbook_") + language))
        return;
    language_ = language;
    // Saved so that the destructor can restore it; the constructor installs at most one language.
    previousDefault_ = QLocale();
    QLocale::setDefault(locale);
    // Qt's standard buttons, dialogs and command-line help, where Qt has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        translators_.push_back(std::move(qt));
    }
    // Ours is installed after Qt's, and Qt consults the most recently installed translator first,
    // so our texts win.
    QCoreApplication::installTranslator(ours.get());
    translators_.push_back(std::move(ours));
}

// The translators are removed before the earlier default locale is restored.
Translations::~Translations() {
    for (const auto &translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    if (previousDefault_)
        QLocale::setDefault(*previousDefault_);
}

QString editDateFormat() {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QStringLiteral("d/M/yyyy");
    // A two-digit year is widened for editing, for example "dd.MM.yy" becomes "dd.MM.yyyy".
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "yy" alone becomes "yyyy"; a "yyyy" stays.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString captionDate(const Date &date) {
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QStringLiteral("%1/%2/%3").arg(date.day).arg(date.month).arg(date.year);
    return locale.toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat);
}

QString clockTime(const QLocale &locale, const QTime &time) {
    return locale.toString(time, clockTimeFormat(locale));
}

QString clockTimeFormat(const QLocale &locale) {
    // Uses the locale's long time format with its time zone removed.
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

} // namespace fb
