#include "FormkitClock.h"

namespace {
QDateTime& fixedTime()
{
    static QDateTime t;
    return t;
}
} // namespace

QDateTime FormkitClock::currentDateTime()
{
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTime();
}

void FormkitClock::setFixed(const QDateTime& when) { fixedTime() = when; }
