#include "AnnexlibForms.h"
#include "FormFactoryTable.h"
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

using formkit::newForm;

// The ids are what return files store: an id must keep creating the same class.
const formkit::FormFactoryRow kRows[] = {
    {17, newForm<TaxData_T1172New>},
    {18, newForm<TaxData_T1212New>},
    {20, newForm<TaxData_T2038New>},
    {32, newForm<TaxData_T936New>},
    {40, newForm<TaxData_T657New>},
    {53, newForm<CTaxData_RC71>},
    {55, newForm<TaxData_T5004>},
    {96, newForm<TaxData_T183New>},
    {101, newForm<TaxData_T1135New>},
    {105, newForm<TaxData_T746New>},
    {116, newForm<CTaxData_T1ADJ>},
    {117, newForm<TaxData_T1013New>},
    {124, newForm<CTaxData_T2205>},
    {133, newForm<TaxData_Sch12_MultigHomeReno>},
    {179, newForm<TaxData_T777Covid19>},
    {181, newForm<TaxData_T185>},
    {184, newForm<TaxData_RC59_e>},
    {185, newForm<TaxData_RC59X_e>},
    {186, newForm<TaxData_T1044>},
    {193, newForm<TaxData_T2043>},
    {199, newForm<TaxData_T2039>},
    {205, newForm<TaxData_Sch15>},
    {207, newForm<TaxData_T1248SchD>},
    {209, newForm<TaxData_InstalmentCalc>},
    {212, newForm<TaxData_T2048>},
    {213, newForm<TaxData_T1198>},
};

constexpr formkit::FormFactoryTable kForms(kRows);

} // namespace

CTaxData_Form* AnnexlibForms::create(int formId) { return kForms.create(formId); }

bool AnnexlibForms::isAnnexForm(int formId) { return kForms.contains(formId); }

std::vector<int> AnnexlibForms::formIds() { return kForms.ids(); }
