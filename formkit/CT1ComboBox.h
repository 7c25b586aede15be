#pragma once
#include "StyledComboBox.h"

// A list box of codes: every item carries its code as its data (Qt::UserRole). Filling
// emits no change signal and leaves no item chosen, so a list bound to a field is never
// written by being filled.
class CT1ComboBox : public StyledComboBox {
    Q_OBJECT
public:
    explicit CT1ComboBox(QWidget* parent = nullptr);

    // The provinces and territories, codes 1 to 13.
    void LoadProvs();
    // The non-resident jurisdictions, codes 14 to 16.
    void LoadProvForNonResi();
    // Chooses the item whose code is the value; none when no item has it.
    void SetCurSelData(int code);
    // The chosen item's code; -1 when none is chosen.
    int curSelData() const;

private:
    void loadProvRange(int first, int last);
};
