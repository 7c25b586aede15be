#include "ActionShowReturn.h"

ActionShowReturn::ActionShowReturn(ReturnTabWidget* tab, const QString& text, QObject* parent)
    : QAction(text, parent), m_tab(tab)
{
}

ActionShowReturn::~ActionShowReturn() = default;
