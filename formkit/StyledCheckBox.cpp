#include "StyledCheckBox.h"

StyledCheckBox::StyledCheckBox(QWidget* parent) : QCheckBox(parent) {}
