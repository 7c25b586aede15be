#include "MainWidgetFactory.h"

QWidget* CreateMainWidget()
{
    return nullptr;
}
