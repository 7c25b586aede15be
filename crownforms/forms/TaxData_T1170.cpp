#include "TaxData_T1170.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1170_Page1.h"
#include <string>

namespace {

constexpr unsigned int kFirstLayout = 65536;

CFloatField worked(int line = 0) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 0, kFirstLayout); }
std::unique_ptr<CField> text(int maxLength) { return std::make_unique<CStringField>(0, "", maxLength, kFirstLayout); }

} // namespace

TaxData_T1170::Row::Row()
    : disposition(0.0, 0),
      costbase(0.0, 0),
      outlays(0.0, 0),
      gain(worked()),
      eligibleamt(0.0, 0),
      col7(worked()),
      col8(worked())
{
}

void TaxData_T1170::Row::Calculate()
{
    gain = disposition.value - costbase.value - outlays.value;
    if (amountrules::isZero(disposition.value)) {
        col7 = 0.0;
        col8 = 0.0;
        return;
    }
    col7 = gain.value * eligibleamt.value / disposition.value;
    col8 = gain.value - col7.value;
}

TaxData_T1170::TaxData_T1170()
    : CTaxData_Form(kFormId),
      fld_68220(worked(68220)),
      fld_68230(worked(68230)),
      fld_share_col8_total(worked()),
      fld_68240(worked(68240)),
      fld_68250(worked(68250)),
      fld_bond_col8_total(worked()),
      fld_68251(worked(68251)),
      fld_68252(worked(68252)),
      fld_land_col8_total(worked()),
      fld_68231(0.0, 68231)
{
    const std::pair<SectionIndex, std::array<CFloatField*, 3>> totals[] = {
        {Shares, {&fld_68220, &fld_68230, &fld_share_col8_total}},
        {Bonds, {&fld_68240, &fld_68250, &fld_bond_col8_total}},
        {Land, {&fld_68251, &fld_68252, &fld_land_col8_total}},
    };
    for (const auto& [index, fields] : totals) {
        Section& s = m_sections[index];
        s.proceedsTotal = fields[0];
        s.col7Total = fields[1];
        s.col8Total = fields[2];
        for (int n = 1; n <= kRows; ++n) {
            auto row = std::make_unique<Row>();
            const std::string k = std::to_string(n);
            auto add = [&row](std::unique_ptr<CField> f, std::string name) {
                row->leading.emplace_back(std::move(f), std::move(name));
            };
            if (index == Shares) {
                add(text(20), "fld_share_num_" + k);
                add(text(40), "fld_share_name_" + k);
                add(text(20), "fld_share_year_" + k);
            } else if (index == Bonds) {
                add(std::make_unique<CFloatField>(0.0, 0), "fld_bond_facevalue_" + k);
                add(std::make_unique<CDateField>(0, FIELD_ATTR_NONE), "fld_maturitydate_" + k);
                add(text(80), "fld_issuer_" + k);
                add(text(20), "fld_bond_year_" + k);
            } else {
                add(text(80), "fld_land_addr_" + k);
                add(text(20), "fld_land_year_" + k);
            }
            s.rows[size_t(n - 1)] = std::move(row);
        }
    }
    registerSection(m_sections[Shares], "share");
    addField(fld_68220, "fld_68220");
    addField(fld_68230, "fld_68230");
    addField(fld_share_col8_total, "fld_share_col8_total");
    registerSection(m_sections[Bonds], "bond");
    addField(fld_68240, "fld_68240");
    addField(fld_68250, "fld_68250");
    addField(fld_bond_col8_total, "fld_bond_col8_total");
    registerSection(m_sections[Land], "land");
    addField(fld_68251, "fld_68251");
    addField(fld_68252, "fld_68252");
    addField(fld_land_col8_total, "fld_land_col8_total");
    addField(fld_68231, "fld_68231");
}

TaxData_T1170::~TaxData_T1170() = default;

void TaxData_T1170::registerSection(Section& s, const char* amountStem)
{
    for (int n = 1; n <= kRows; ++n) {
        Row& r = *s.rows[size_t(n - 1)];
        auto name = [amountStem, n](const char* column) {
            return "fld_" + std::string(amountStem) + "_" + column + "_" + std::to_string(n);
        };
        for (auto& [field, fieldName] : r.leading)
            addField(*field, fieldName.c_str());
        addField(r.disposition, name("disposition").c_str());
        addField(r.costbase, name("costbase").c_str());
        addField(r.outlays, name("outlays").c_str());
        addField(r.gain, name("gain").c_str());
        addField(r.eligibleamt, name("eligibleamt").c_str());
        addField(r.col7, name("col7").c_str());
        addField(r.col8, name("col8").c_str());
    }
}

int TaxData_T1170::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1170_Page1("Page 1", this, parent));
    return 1;
}

int TaxData_T1170::Calculate01()
{
    calculatePage1();
    return 0;
}

void TaxData_T1170::calculatePage1()
{
    for (Section& s : m_sections) {
        double proceeds = 0.0, col7 = 0.0, col8 = 0.0;
        for (auto& row : s.rows) {
            row->Calculate();
            proceeds += row->disposition.value;
            col7 += row->col7.value;
            col8 += row->col8.value;
        }
        *s.proceedsTotal = proceeds;
        *s.col7Total = col7;
        *s.col8Total = col8;
    }
    m_dCol8GrandTotal = fld_share_col8_total.value + fld_bond_col8_total.value + fld_land_col8_total.value;
}

int TaxData_T1170::Validate(unsigned char mode, std::list<CString>& messages)
{
    return ValidatePrd2(mode, messages);
}

int TaxData_T1170::ValidatePrd2(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    const std::pair<const CFloatField*, const CFloatField*> pairs[] = {
        {&fld_68220, &fld_68230}, {&fld_68240, &fld_68250}, {&fld_68251, &fld_68252}};
    for (const auto& [first, second] : pairs) {
        if (amountrules::isZero(first->value) == amountrules::isZero(second->value))
            continue;
        const CString firstCode = CString::asprintf("%d", first->lineId());
        const CString secondCode = CString::asprintf("%d", second->lineId());
        messages.push_back(
            CString::asprintf("Field %s must co-exist with field %s.", firstCode.c_str(), secondCode.c_str()));
    }
    return int(messages.size() - before);
}

void TaxData_T1170::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    for (const CFloatField* f : {&fld_68220, &fld_68230, &fld_68231, &fld_68240, &fld_68250, &fld_68251, &fld_68252})
        NETFILE_DOLLAR_FIELD_Func(f->lineId(), *f, param);
}
