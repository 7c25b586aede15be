#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWorksheetMedExp.h"
#include <array>
#include <list>

// The medical expenses of the interview: the taxpayer, the spouse and twelve dependants, each
// with a detail worksheet. A view of the return form's medical data and of the shared dependant
// table, refilled at every calculation; nothing here is registered or stored.
class CWizData_MedExp : public CTaxData_Form {
    Q_OBJECT
public:
    // The taxpayer or the spouse.
    struct Person {
        Person();
        Person(const Person&) = delete;
        Person& operator=(const Person&) = delete;

        CStringField fld_fn;
        CStringField fld_ln;
        CDateField fld_bdate;
        DataWorksheetMedExp fld_medexp;
    };
    // One dependant, in the order of the dependant table.
    struct Dependant : Person {
        Dependant();

        CIntField fld_relation;
    };
    static constexpr int kDependants = 12;
    // The detail identifiers of the taxpayer and the spouse; dependants are 1 to 12.
    static constexpr int kIdTaxpayer = 100;
    static constexpr int kIdSpouse = 101;

    CWizData_MedExp();
    ~CWizData_MedExp() override;

    // Appends the interview page (page 1); returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Runs the fourteen worksheets: taxpayer, spouse, dependants 1 to 12; returns 0.
    int Calculate02() override;

    // Dependant number 1 to 12; null for any other number.
    Dependant* dependant(int number);
    // The worksheet of a detail identifier (100 the taxpayer, 101 the spouse, 1 to 12 the
    // dependants); null for any other identifier.
    DataWorksheetMedExp* worksheet(int id);

    // Attendant care claimed above the limits by the taxpayer (no limit then applies).
    CBoolField fld_disabled_nodisablityclaim_me;
    Person m_me;
    Person m_spouse;

private:
    std::array<Dependant, kDependants> m_dependants;
};
