#include "CrownformsForms.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1DD.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T626_New.h"
#include "TaxData_T691New.h"
#include "TaxData_UnusedForm.h"

namespace {

template <class Form>
CTaxData_Form* make(int)
{
    return new Form;
}

// The summary class serves the summary, its re-filing copy and its prior-year copy.
CTaxData_Form* makeSummary(int formId)
{
    return new TaxData_T1KSNew(ENUMTYPE_FORM(formId));
}

struct FormRow {
    int id;
    CTaxData_Form* (*creator)(int formId);
};

// The ids are what return files store: an id must keep creating the same class. Retired ids
// still load into the placeholder so that old files open.
const FormRow kForms[] = {
    {1, make<TaxData_T1New>},
    {2, make<TaxData_UnusedForm>},
    {3, make<TaxData_Sch2>},
    {5, make<TaxData_UnusedForm>},
    {6, make<TaxData_Sch5>},
    {29, make<TaxData_T1206New>},
    {30, make<TaxData_T626_New>},
    {31, make<TaxData_T691New>},
    {35, make<TaxData_T2209_2036>},
    {52, make<CTaxData_T1DD>},
    {89, make<CTaxData_T1219>},
    {93, makeSummary},
    {97, make<CTaxData_T1153>},
    {118, make<TaxData_T1032_New>},
    {151, make<TaxData_UnusedForm>},
    {156, make<TaxData_T2203>},
    {159, makeSummary},
    {161, make<TaxData_T1159>},
    {165, makeSummary},
    {166, make<TaxData_UnusedForm>},
    {167, make<TaxData_SchA_B>},
    {168, make<TaxData_SchC>},
    {198, make<TaxData_UnusedForm>},
};

const FormRow* findRow(int formId)
{
    for (const FormRow& row : kForms)
        if (row.id == formId)
            return &row;
    return nullptr;
}

} // namespace

CTaxData_Form* CrownformsForms::create(int formId)
{
    const FormRow* row = findRow(formId);
    return row ? row->creator(formId) : nullptr;
}

bool CrownformsForms::isCrownForm(int formId)
{
    return findRow(formId) != nullptr;
}

std::vector<int> CrownformsForms::formIds()
{
    std::vector<int> ids;
    for (const FormRow& row : kForms)
        ids.push_back(row.id);
    return ids;
}
