// Where the windows learn today's date and the time now.
#pragma once

#include <QDateTime>

namespace fb {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The local date and time of the machine.
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace fb
