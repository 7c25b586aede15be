#pragma once
#include "CString.h"
#include "StyledComboBox.h"
#include <list>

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
    // A blank item for no province (code 0), then the provinces and territories, codes 1 to
    // 13: an item's row is its code.
    void LoadProvsPlus1();
    // The relationships of a dependant to the taxpayer, codes 0 to 11 (globalRelationships).
    void LoadRelationships();
    // The health statuses of a dependant, codes 0 to 2 (globalInfirmTypes).
    void LoadInfirmTypes();
    // The program types of a Saskatchewan graduate retention certificate (form RC360): a blank
    // item for none (code 0), then types 1 to 4 with their eligibility maximums.
    void LoadSKGraduateRententionProgramType();
    // The countries and the United States states, each item's data its table row, in table
    // order from row 1 (AddressTables.h).
    void LoadCountries();
    void LoadUSStates();
    // Chooses the item whose code is the value; none when no item has it.
    void SetCurSelData(int code);
    // The chosen item's code; -1 when none is chosen.
    int curSelData() const;
    // Appends one item per listed form type that the filter admits, with the type as the
    // item's data. The filter matches, ignoring case, any part of the form's number, name
    // or description; an empty filter admits every form.
    void LoadTaxForms(unsigned char edition, const std::list<unsigned int>& formTypes, const CString& filter);

private:
    void loadProvRange(int first, int last);
    // Replaces the items by the texts, coded by their rows; chooses none.
    void loadCodedTexts(const char* const texts[], int count);
};
