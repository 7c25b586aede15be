#pragma once
#include <QEvent>

// An event of the program's own type (QEvent::User and above) with one integer datum.
// Pages send such events synchronously to the return tab that hosts them.
class MyEvent : public QEvent {
public:
    MyEvent(int type, int value);
    ~MyEvent() override;

    int value() const { return m_value; }

private:
    int m_value;
};
