#include "ReturnTabWidget.h"

ReturnTabWidget::~ReturnTabWidget() = default;
