#include "MyEvent.h"

MyEvent::MyEvent(int type, int value) : QEvent(static_cast<QEvent::Type>(type)), m_value(value) {}

MyEvent::~MyEvent() = default;
