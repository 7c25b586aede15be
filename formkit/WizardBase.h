#pragma once
#include <QWizard>

// Base of the program's wizards. Pages are added first, then initUI() sizes the wizard and
// binds and fills every page (pages may override initializePage without calling the base).
// exec() gives 1 when the user finished.
class WizardBase : public QWizard {
    Q_OBJECT
public:
    WizardBase(QWidget* parent, const QString& title);

    void initUI(int width, int height);
};
