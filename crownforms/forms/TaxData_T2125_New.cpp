// The statement's life outside its calculation and filing: sharing between spouses, storage
// with the extra CCA rows, the year roll, its name in the form tree, its pages and the print
// indicator of the extra CCA pages.
#include "TaxData_T2125_New.h"
#include "MyDataStream.h"
#include "TaxForm_T2125_New_T1139Page1.h"
#include "TaxForm_T2125_New_T1139Page2.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include "TaxForm_T2125_New_tab1.h"
#include "TaxForm_T2125_New_tab2.h"
#include "TaxForm_T2125_New_tab3.h"
#include "TaxForm_T2125_New_tab4.h"
#include "TaxForm_T2125_New_tab5.h"
#include <cmath>
#include <algorithm>

namespace {
bool present(double v) { return std::fabs(v) >= formkit::kMinAmount; }
} // namespace

TaxData_T2125_New::~TaxData_T2125_New() { FreeExtraCCA(); }

int TaxData_T2125_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2125_New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2125_New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T2125_New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T2125_New_tab4(4, this, parent));
    pages.push_back(new TaxForm_T2125_New_tab5(5, this, parent));
    pages.push_back(new TaxForm_T2125_New_Vehicle01("Vehicle 1", this, parent));
    pages.push_back(new TaxForm_T2125_New_Vehicle02("Vehicle 2", this, parent));
    pages.push_back(new TaxForm_T2125_New_Vehicle03("Vehicle 3", this, parent));
    pages.push_back(new TaxForm_T2125_New_T1139Page1("Reconciliation 1", this, parent));
    pages.push_back(new TaxForm_T2125_New_T1139Page2("Reconciliation 2", this, parent));
    return 1;
}

bool TaxData_T2125_New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T2125_New::ChangeToNewYearData(bool keep)
{
    double closingUCC[kAreaARows];
    for (int i = 0; i < kAreaARows; ++i)
        closingUCC[i] = (this->*kAreaA[i].end).value;
    const double homeCarryForward = fld_usehome_16.value;

    CSharableTaxData_Form::ChangeToNewYearData(keep);
    if (keep)
        return;
    // Last year's closing UCC opens this year, row by row.
    for (int i = 0; i < kAreaARows; ++i)
        this->*kAreaA[i].ucc1 = closingUCC[i];
    fld_usehome_13 = homeCarryForward;
}

int TaxData_T2125_New::SyncSharedData(CTaxData_Form* other)
{
    auto* source = dynamic_cast<TaxData_T2125_New*>(other);
    if (!source || source == this)
        return 0;
    // This side's own parts: its share, the other owner (normally the spouse), its claim.
    const double ownPercent = fld_percentowner.value;
    const CString coOwnerFirst = fld_coowner_name_1.value;
    const CString coOwnerLast = fld_coowner_lastname_1.value;
    const CString coOwnerAddress = fld_coowner_addr_1.value;
    const double coOwnerPercent = fld_coowner_percent_1.value;
    const double ownHomeClaim = fld_usehome_17.value;

    // Every field (the shared-form base's two included) and both worksheets; the extra CCA
    // rows stay each statement's own.
    CTaxData_Form::operator=(*source);
    m_taxpayerPostCode = source->m_taxpayerPostCode;

    if (fld_bOverwritePercentIfShared.isChecked())
        fld_percentowner = ownPercent;
    else
        fld_percentowner = 100.0 - source->fld_percentowner.value;
    fld_coowner_name_1 = coOwnerFirst;
    fld_coowner_lastname_1 = coOwnerLast;
    fld_coowner_addr_1 = coOwnerAddress;
    fld_coowner_percent_1 = coOwnerPercent;
    if (fld_ws_overwrite_homeuse.isChecked())
        fld_usehome_17 = ownHomeClaim;
    return 0;
}

bool TaxData_T2125_New::IsShared()
{
    return fld_percentowner.value < 100.0 && 100.0 - fld_percentowner.value >= formkit::kMinAmount;
}

void TaxData_T2125_New::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    CSharableTaxData_Form::Serialize(version, text, ar);
    const int count = fld_extra_cca_count.value;
    if (ar.IsLoading() && count > kMaxExtraCCARows) {
        ar.setCorrupt();
        ar.setErrorText("The file holds more extra capital cost allowance rows than a statement can have.");
        fld_extra_cca_count = 0;
        holdExtraCCARows(0);
        return;
    }
    holdExtraCCARows(count);
}

void TaxData_T2125_New::holdExtraCCARows(int count)
{
    // The rows are rebuilt, never added to: a count of 3 stays three rows however often the
    // statement is stored or read.
    delete[] m_extraCCARows;
    m_extraCCARows = nullptr;
    m_extraCCARowCount = 0;
    if (count <= 0) {
        fld_extra_cca = 0;
        return;
    }
    fld_extra_cca = 1;
    const int rows = std::min(count, int(kMaxExtraCCARows));
    m_extraCCARows = new CCCAClassTable[rows];
    m_extraCCARowCount = rows;
}

void TaxData_T2125_New::FreeExtraCCA()
{
    delete[] m_extraCCARows;
    m_extraCCARows = nullptr;
    m_extraCCARowCount = 0;
    fld_extra_cca_count = 0;
}

void TaxData_T2125_New::GetDisplayName(CString& name)
{
    if (!fld_businessname.value.IsEmpty())
        name = fld_businessname.value;
    else
        CSharableTaxData_Form::GetDisplayName(name);
}

void TaxData_T2125_New::calcIfPrintExtraPages()
{
    int indicator = 0;
    for (int i = 4; i < kAreaARows; ++i)
        if (present((this->*kAreaA[i].cls).value))
            indicator |= 1;
    for (int a = 0; a < kDetailAreas; ++a)
        for (int r = 2; r < kDetailRows; ++r)
            if (present((this->*kAreasBToE[a][r].cls).value))
                indicator |= 2;
    fld_ws_printMoreCCA = indicator;
}

DataWST2125Busi* TaxData_T2125_New::incomeWorksheetInUse()
{
    if (fld_IsBusiOrProf.value == 0)
        return &fld_ws_busi_sales;
    if (fld_IsBusiOrProf.value == 1)
        return &fld_ws_prof_fee;
    return nullptr;
}

double TaxData_T2125_New::netIncomeForReturn() const
{
    return T1139NetIncome(fld_bT1139, fld_ws_iPart1, fld_5_k, fld_Part4_G, fld_9946.value);
}
