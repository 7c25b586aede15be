#include "T1TestSupport.h"
#include "CWSAgeAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWSAdoptionExpense.h"
#include "FormTestSupport.h"
#include "T1Worksheets.h"
#include <QDate>

namespace t1test {

QByteArray store(TaxData_T1New& t1, unsigned int version)
{
    bool ok = false;
    QByteArray bytes = formtest::store(t1, version, &ok);
    return ok ? bytes : QByteArray();
}

// True when the stream stayed sound; unread bytes are not checked here.
bool load(TaxData_T1New& t1, const QByteArray& bytes, unsigned int version)
{
    return formtest::loadStream(t1, bytes, version, nullptr);
}

namespace {
void fillField(CField* f, int i)
{
    switch (f->kind()) {
    case CField::Float:
    case CField::Percent:
        static_cast<CFloatField*>(f)->value = 1000.0 + i + 0.25;
        break;
    case CField::Int:
        static_cast<CIntField*>(f)->value = 1 + i % 5;
        break;
    case CField::Bool:
        static_cast<CBoolField*>(f)->value = 1;
        break;
    case CField::Date:
        static_cast<CDateField*>(f)->value = QDate(2025, 1, 1).addDays(i % 365);
        break;
    case CField::String:
        static_cast<CStringField*>(f)->value = CString::asprintf("text %d \xc3\xa9", i);
        break;
    }
}
} // namespace

void fillEveryKind(TaxData_T1New& t1)
{
    int i = 0;
    for (CField* f : t1.fields())
        fillField(f, i++);
    for (CWSBaseData* w : t1.worksheets())
        for (CField* f : w->fields())
            fillField(f, i++);
    _MedExpInfoStruct& m = t1.m_MedExpInfo;
    m.AllocData(15);
    m.fld_medexp = 1200.5;
    m.fld_disabled_nodisablityclaim = 1;
    m.fld_medexp_other = 10.0;
    m.fld_medexp_attcare = 11000.0;
    m.fld_medexp_van = 600.0;
    m.fld_medexp_move = 2500.0;
    m.fld_medexp_spouse = 300.0;
    m.fld_disabled_nodisablityclaim_spouse = 1;
    m.fld_medexp_other_spouse = 20.0;
    m.fld_medexp_attcare_spouse = 30.0;
    m.fld_medexp_van_spouse = 40.0;
    m.fld_medexp_move_spouse = 50.0;
    for (int r = 0; r < m.depCount(); ++r) {
        OneDepMedExpInfoStruct* d = m.dep(r);
        d->fld_medexp = 100.0 * (r + 1);
        d->fld_disabled_nodisablityclaim = r % 2;
        d->fld_medexp_other = r + 0.5;
        d->fld_medexp_attcare = 7.0 * r;
        d->fld_medexp_van = 3.0 * r;
        d->fld_medexp_move = 2.0 * r;
    }
}

std::string worksheetClassName(const CWSBaseData* w)
{
    if (dynamic_cast<const DataWSTpEmail*>(w))
        return "DataWSTpEmail";
    if (dynamic_cast<const DataWST1SpouseInc*>(w))
        return "DataWST1SpouseInc";
    if (dynamic_cast<const DataWST1F10400*>(w))
        return "DataWST1F10400";
    if (dynamic_cast<const DataWST1F11500*>(w))
        return "DataWST1F11500";
    if (dynamic_cast<const DataWST1F11700*>(w))
        return "DataWST1F11700";
    if (dynamic_cast<const DataWST1F12200*>(w))
        return "DataWST1F12200";
    if (dynamic_cast<const DataWST1F12900*>(w))
        return "DataWST1F12900";
    if (dynamic_cast<const DataWST1F13000*>(w))
        return "DataWST1F13000";
    if (dynamic_cast<const DataWST1F14400*>(w))
        return "DataWST1F14400";
    if (dynamic_cast<const DataWST1F14500*>(w))
        return "DataWST1F14500";
    if (dynamic_cast<const DataWST1F15000*>(w))
        return "DataWST1F15000";
    if (dynamic_cast<const DataWST1F20700*>(w))
        return "DataWST1F20700";
    if (dynamic_cast<const DataWST1F21200*>(w))
        return "DataWST1F21200";
    if (dynamic_cast<const DataWST1F21300*>(w))
        return "DataWST1F21300";
    if (dynamic_cast<const DataWST1F21700*>(w))
        return "DataWST1F21700";
    if (dynamic_cast<const DataWST1F23200*>(w))
        return "DataWST1F23200";
    if (dynamic_cast<const DataWST1F24900*>(w))
        return "DataWST1F24900";
    if (dynamic_cast<const DataWST1F25100*>(w))
        return "DataWST1F25100";
    if (dynamic_cast<const DataWST1F25200*>(w))
        return "DataWST1F25200";
    if (dynamic_cast<const DataWST1F25600*>(w))
        return "DataWST1F25600";
    if (dynamic_cast<const DataWST1F31400*>(w))
        return "DataWST1F31400";
    if (dynamic_cast<const DataWST1F31600*>(w))
        return "DataWST1F31600";
    if (dynamic_cast<const DataWST1F32400*>(w))
        return "DataWST1F32400";
    if (dynamic_cast<const DataWST1Logging*>(w))
        return "DataWST1Logging";
    if (dynamic_cast<const DataWST1F41300*>(w))
        return "DataWST1F41300";
    if (dynamic_cast<const DataWST1F43700*>(w))
        return "DataWST1F43700";
    if (dynamic_cast<const DataWST1F45200*>(w))
        return "DataWST1F45200";
    if (dynamic_cast<const CWSAgeAmtData*>(w))
        return "CWSAgeAmtData";
    if (dynamic_cast<const DataWSAdoptionExpense*>(w))
        return "DataWSAdoptionExpense";
    if (dynamic_cast<const CWSDisabilityTransferAmtData*>(w))
        return "CWSDisabilityTransferAmtData";
    if (dynamic_cast<const CWSMedicalExpAdjustmentData*>(w))
        return "CWSMedicalExpAdjustmentData";
    return "?";
}

} // namespace t1test
