// The calendar window on the session bus: one name per program folder, the window's object
// that others call, and the callers' side.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace fb {

// The object and interface every calendar window serves under its name.
inline const QString kCalendarObjectPath = QStringLiteral("/org/tilthwise/Furrowbook");
inline const QString kCalendarInterface = QStringLiteral("org.tilthwise.Furrowbook.Calendar");

// "org.tilthwise.Furrowbook.Folder_" and 32 hexadecimal digits of the SHA-256 of the program
// folder's canonical path: the same folder reached through a link or with a trailing slash
// gives the same name, and two program folders give two names.
QString calendarBusName(const std::string &programFolder);

// What the bus may ask of the window. Each is an entry point from the event loop and guards
// itself.
struct CalendarActions {
    std::function<bool(int day, int month)> showDate;
    std::function<void()> raise;
};

// The window's object. Its methods, as D-Bus sees them:
//   ShowDate(i day, i month) -> b   moves the window to that day of the current year and
//                                   brings it to the front; false for a date that year lacks
//   Raise()                         brings the window to the front, first showing a date
//                                   a request in the hand-off file asks for
class CalendarService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tilthwise.Furrowbook.Calendar")
public:
    explicit CalendarService(QDBusConnection bus, QObject *parent = nullptr);

    enum class Start {
        alone,      // no session bus, or a calendar holding the name did not answer
        first,      // this process now holds the folder's name
        handedOver, // another calendar of the folder holds it and came to the front
    };
    // Takes the folder's name on the bus, or hands over to the calendar that holds it.
    Start claim(const std::string &programFolder);
    // Answers calls with these from now on; calls before it are refused.
    void serve(CalendarActions actions);

public slots:
    bool ShowDate(int day, int month);
    void Raise();

private:
    QDBusConnection bus_;
    CalendarActions actions_;
};

// The callers' side: `furrow` and a later start.
class CalendarRemote {
public:
    CalendarRemote(QDBusConnection bus, const std::string &programFolder);

    enum class Answer {
        done,
        noCalendar, // no bus, or no calendar window of the folder runs
        refused,    // the window has no such date this year
        failed,     // a calendar holds the name but the call failed; see error()
    };
    Answer showDate(int day, int month);
    Answer raise();
    // The bus's description of the last failure.
    const QString &error() const { return error_; }

private:
    Answer call(const QString &method, const QVariantList &arguments);

    QDBusConnection bus_;
    QString name_;
    QString error_;
};

} // namespace fb
