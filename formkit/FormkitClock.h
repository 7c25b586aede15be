#pragma once
#include <QDate>
#include <QDateTime>

// The one clock of the program: everything that depends on today's date asks it, so that
// tests can fix the date.
class FormkitClock {
public:
    static QDateTime currentDateTime();
    static QDate currentDate() { return currentDateTime().date(); }
    // A fixed time for tests; an invalid QDateTime returns to the system clock.
    static void setFixed(const QDateTime& when);
};
