#include "AnnexlibForms.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T2205.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch15.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2039.h"
#include "TaxData_T2043.h"
#include "TaxData_T2048.h"
#include "TaxData_T5004.h"
#include "TaxData_T657New.h"
#include "TaxData_T746New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_T936New.h"

namespace {

template <class Form>
CTaxData_Form* make()
{
    return new Form;
}

struct FormRow {
    int id;
    CTaxData_Form* (*creator)();
};

// The ids are what return files store: an id must keep creating the same class.
const FormRow kForms[] = {
    {17, make<TaxData_T1172New>},
    {18, make<TaxData_T1212New>},
    {20, make<TaxData_T2038New>},
    {32, make<TaxData_T936New>},
    {40, make<TaxData_T657New>},
    {53, make<CTaxData_RC71>},
    {55, make<TaxData_T5004>},
    {96, make<TaxData_T183New>},
    {101, make<TaxData_T1135New>},
    {105, make<TaxData_T746New>},
    {116, make<CTaxData_T1ADJ>},
    {117, make<TaxData_T1013New>},
    {124, make<CTaxData_T2205>},
    {133, make<TaxData_Sch12_MultigHomeReno>},
    {179, make<TaxData_T777Covid19>},
    {181, make<TaxData_T185>},
    {184, make<TaxData_RC59_e>},
    {185, make<TaxData_RC59X_e>},
    {186, make<TaxData_T1044>},
    {193, make<TaxData_T2043>},
    {199, make<TaxData_T2039>},
    {205, make<TaxData_Sch15>},
    {207, make<TaxData_T1248SchD>},
    {209, make<TaxData_InstalmentCalc>},
    {212, make<TaxData_T2048>},
    {213, make<TaxData_T1198>},
};

const FormRow* findRow(int formId)
{
    for (const FormRow& row : kForms)
        if (row.id == formId)
            return &row;
    return nullptr;
}

} // namespace

CTaxData_Form* AnnexlibForms::create(int formId)
{
    const FormRow* row = findRow(formId);
    return row ? row->creator() : nullptr;
}

bool AnnexlibForms::isAnnexForm(int formId)
{
    return findRow(formId) != nullptr;
}

std::vector<int> AnnexlibForms::formIds()
{
    std::vector<int> ids;
    for (const FormRow& row : kForms)
        ids.push_back(row.id);
    return ids;
}
