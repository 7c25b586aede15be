#include "BaseDialog.h"

BaseDialog::BaseDialog(const QString& title, QWidget* parent) : QDialog(parent), m_title(title)
{
    setWindowTitle(m_title);
}

void BaseDialog::afterCreateUI()
{
    setWindowTitle(m_title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}
