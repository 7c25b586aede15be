#include "CrownformsForms.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1DD.h"
#include "FormFactoryTable.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T5013.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "CTaxData_GST370.h"
#include "TaxData_RC359.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch10.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1170.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T626_New.h"
#include "TaxData_T691New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include "TaxData_UnusedForm.h"

namespace {

using formkit::newForm;

// The summary class serves the summary, its re-filing copy and its prior-year copy.
CTaxData_Form* makeSummary(int formId)
{
    return new TaxData_T1KSNew(ENUMTYPE_FORM(formId));
}

// One class serves the business or professional statement and the commission statement.
CTaxData_Form* makeBusinessStatement(int formId)
{
    return new TaxData_T2125_New(ENUMTYPE_FORM(formId));
}

// One class serves the principal residence designation and the estate's designation.
CTaxData_Form* makeResidenceDesignation(int formId)
{
    return new TaxData_T2091(ENUMTYPE_FORM(formId));
}

// The ids are what return files store: an id must keep creating the same class. Retired ids
// still load into the placeholder so that old files open.
const formkit::FormFactoryRow kRows[] = {
    {1, newForm<TaxData_T1New>},
    {2, newForm<TaxData_UnusedForm>},
    {3, newForm<TaxData_Sch2>},
    {4, newForm<TaxData_Sch3>},
    {5, newForm<TaxData_UnusedForm>},
    {6, newForm<TaxData_Sch5>},
    {7, newForm<TaxData_Sch7>},
    {9, newForm<TaxData_Sch9>},
    {10, newForm<TaxData_Sch10>},
    {11, newForm<TaxData_Sch11>},
    {12, newForm<TaxData_T776New>},
    {13, newForm<TaxData_T778New>},
    {14, newForm<TaxData_T929New>},
    {15, newForm<TaxData_T1163New>},
    {21, newForm<TaxData_T2042New>},
    {23, newForm<TaxData_T2204_New>},
    {28, newForm<CTaxData_GST370>},
    {29, newForm<TaxData_T1206New>},
    {30, newForm<TaxData_T626_New>},
    {31, newForm<TaxData_T691New>},
    {35, newForm<TaxData_T2209_2036>},
    {37, newForm<TaxData_T2017New>},
    {38, newForm<CTaxData_T5013>},
    {39, newForm<TaxData_T1ANew>},
    {49, newForm<CTaxData_T2222>},
    {51, newForm<TaxData_T2121New>},
    {52, newForm<CTaxData_T1DD>},
    {57, newForm<TaxData_CPT20_New>},
    {59, newForm<TaxData_T777New>},
    {89, newForm<CTaxData_T1219>},
    {92, newForm<TaxData_TL2_New>},
    {93, makeSummary},
    {97, newForm<CTaxData_T1153>},
    {102, newForm<TaxData_T1MNew>},
    {103, newForm<CTaxData_T1223>},
    {107, newForm<CTaxData_T1229>},
    {113, newForm<TaxData_T1170>},
    {118, newForm<TaxData_T1032_New>},
    {119, newForm<TaxData_Sch6>},
    {125, makeBusinessStatement},
    {131, makeBusinessStatement},
    {136, newForm<TaxData_RC267New>},
    {137, newForm<TaxData_RC268New>},
    {138, newForm<TaxData_RC269>},
    {139, newForm<TaxData_Sch13>},
    {145, newForm<TaxData_RC359>},
    {147, makeResidenceDesignation},
    {148, newForm<TaxData_RC381>},
    {149, newForm<TaxData_RC383>},
    {150, newForm<TaxData_Sch8_14>},
    {151, newForm<TaxData_UnusedForm>},
    {156, newForm<TaxData_T2203>},
    {157, newForm<TaxData_Sch12_2016>},
    {159, makeSummary},
    {160, makeResidenceDesignation},
    {161, newForm<TaxData_T1159>},
    {165, makeSummary},
    {166, newForm<TaxData_UnusedForm>},
    {167, newForm<TaxData_SchA_B>},
    {168, newForm<TaxData_SchC>},
    {171, newForm<TaxData_T90>},
    {173, newForm<TaxData_T224>},
    {174, newForm<TaxData_T225>},
    {198, newForm<TaxData_UnusedForm>},
    {210, newForm<TaxData_WS_D1>},
};

constexpr formkit::FormFactoryTable kForms(kRows);

} // namespace

CTaxData_Form* CrownformsForms::create(int formId) { return kForms.create(formId); }

bool CrownformsForms::isCrownForm(int formId) { return kForms.contains(formId); }

std::vector<int> CrownformsForms::formIds() { return kForms.ids(); }
