#include "StyledComboBox.h"

StyledComboBox::StyledComboBox(QWidget* parent) : QComboBox(parent) {}

void StyledComboBox::SetCurSel(int row) { setCurrentIndex(row >= 0 && row < count() ? row : -1); }

int StyledComboBox::AddString(const QString& text)
{
    addItem(text);
    return count() - 1;
}
