#pragma once
#include "PpgWizardPage.h"
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;

// Base of the line worksheet pages that are laid out in code: a heading, then one line per
// field (its caption on the left, its entry on the right), in a scroll area. Entries are named
// after their fields and bound through the page base when the page is bound; what the
// worksheet works out itself is shown read-only.
class WorksheetLinesPage : public PpgWizardPage {
    Q_OBJECT
public:
    WorksheetLinesPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent, const QString& heading);
    ~WorksheetLinesPage() override;

protected:
    void AssociateWorksheetData() override;

    // An amount the user enters, or (shown) one the worksheet works out.
    DoubleLineEdit* addAmountLine(const QString& caption, CFloatField& field, const QString& name, bool shown);
    QCheckBox* addCheckLine(const QString& caption, CBoolField& field, const QString& name);
    QLineEdit* addTextLine(const QString& caption, CStringField& field, const QString& name);
    // The dependant a line is about: "none" and every dependant of the return in use, by their
    // 1-based row in the dependant list.
    QComboBox* addDependantLine(const QString& caption, CIntField& field, const QString& name);
    QLabel* addSubheading(const QString& text);

private:
    void addLine(const QString& caption, QWidget* entry);

    QGridLayout* m_grid = nullptr;
    int m_row = 0;
    std::vector<std::function<void()>> m_binds;
};
