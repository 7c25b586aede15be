#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <array>
#include <list>

// The dependants of the interview: twelve slots over the first twelve rows of the return's
// shared dependant table, which is the stored data. The slot fields are neither registered nor
// named: nothing of this object is stored; the dependants page binds the slots directly.
class CWizData_Dependant : public CTaxData_Form {
    Q_OBJECT
public:
    // One dependant, in the order of the table row it mirrors.
    struct Slot {
        Slot();
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

        CStringField fld_firstname;
        CStringField fld_lastname;
        CIntField fld_relation;
        CDateField fld_dob;
        CFloatField fld_netinc;
        CIntField fld_Infirm;
        CStringField fld_infirmnature;
        CStringField fld_addr;
        CIntField fld_iProv;
    };
    static constexpr int kSlots = 12;

    CWizData_Dependant();
    ~CWizData_Dependant() override;

    // Appends the interview page (page 1); returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Keeps each slot's net income at least 0; returns 0.
    int Calculate02() override;

    // Slot number 1 to 12; null for any other number.
    Slot* slot(int number);
    const Slot* slot(int number) const;

private:
    std::array<Slot, kSlots> m_slots;
};
