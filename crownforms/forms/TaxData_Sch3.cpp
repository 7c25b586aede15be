// Schedule 3's record: its fields and fixed rows, the extra share rows with their copies,
// comparison, sharing, year roll and storage, the reader-class texts and the pages.
#include "TaxData_Sch3.h"
#include "AmountRules.h"
#include "MyDataStream.h"
#include "TaxForm_Sch3_Page1.h"
#include "TaxForm_Sch3_Page2.h"
#include "TaxForm_Sch3_PrincipalResiDesgn.h"
#include "TaxForm_Sch3_TotalGainLoss.h"
#include <algorithm>
#include <string>

namespace {

constexpr unsigned int kFirstLayout = 65536;
constexpr double kWholeClaim = 100.0;
// Each extra row's record starts with its field count.
constexpr qint64 kMinRowRecordBytes = 4;

CFloatField entered(int line = 0) { return CFloatField(0.0, line); }
// Set by the form or the calculation driver.
CFloatField worked(int line = 0) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 0, kFirstLayout); }
// A section total the schedule works out.
CFloatField workedTotal(int line) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 1, kFirstLayout); }
// A section total shown as an entry line of the form.
CFloatField enteredTotal(int line) { return CFloatField(true, 0.0, line, false, FIELD_ATTR_NONE, 1, kFirstLayout); }
CIntField question(int line) { return CIntField(line, -1, FIELD_ATTR_NONE, 1, kFirstLayout); }
CBoolField lifeEvent() { return CBoolField(0, 0); }

std::unique_ptr<CField> text(int maxLength) { return std::make_unique<CStringField>(0, "", maxLength, kFirstLayout); }
std::unique_ptr<CField> amount() { return std::make_unique<CFloatField>(0.0, 0); }

} // namespace

TaxData_Sch3::Row::Row(RowKind kind, bool gainWorked)
    : disposition(entered()),
      costbase(entered()),
      expenses(entered()),
      gain(gainWorked ? worked() : entered()),
      disposition_percent(entered()),
      costbase_percent(entered()),
      expenses_percent(entered()),
      gain_percent(entered())
{
    auto add = [this](std::unique_ptr<CField> f, const char* stem) { leading.emplace_back(std::move(f), stem); };
    switch (kind) {
    case RowKind::Share107:
    case RowKind::Share132: {
        const bool qualified = kind == RowKind::Share107;
        add(amount(), qualified ? "numofshares" : "num");
        add(amount(), qualified ? "numofshares_percent" : "num_percent");
        number = static_cast<CFloatField*>(leading[0].first.get());
        numberClaimed = static_cast<CFloatField*>(leading[1].first.get());
        add(text(40), "name");
        add(text(6), "year");
        break;
    }
    case RowKind::Property:
        add(text(80), "addr");
        add(std::make_unique<CIntField>(0, 0, FIELD_ATTR_NONE), "prov");
        add(text(6), "year");
        break;
    case RowKind::Bond:
        add(amount(), "facevalue");
        add(text(10), "date");
        add(text(80), "issuer");
        add(text(6), "year");
        break;
    case RowKind::CryptoAsset:
        add(text(40), "desc");
        add(text(10), "units");
        add(text(6), "year");
        break;
    case RowKind::Description:
        add(text(80), "desc");
        add(text(6), "year");
        break;
    }
}

void TaxData_Sch3::Row::Calculate(double percent)
{
    const double share = percent / 100.0;
    if (number)
        *numberClaimed = number->value * share;
    disposition_percent = disposition.value * share;
    costbase_percent = costbase.value * share;
    expenses_percent = expenses.value * share;
    gain = disposition.value - (costbase.value + expenses.value);
    gain_percent = disposition_percent.value - (costbase_percent.value + expenses_percent.value);
}

double TaxData_Sch3::Section::claimedProceeds() const
{
    double sum = 0.0;
    for (const auto& r : rows)
        sum += r->disposition_percent.value;
    return sum;
}

double TaxData_Sch3::Section::claimedGains() const
{
    double sum = 0.0;
    for (const auto& r : rows)
        sum += r->gain_percent.value;
    return sum;
}

TaxData_Sch3::TaxData_Sch3()
    : CTaxData_Form(kFormId),
      fld_17905(question(17905)),
      fld_17906(17906, "", 10, kFirstLayout),
      fld_17906_boxes{{lifeEvent(), lifeEvent(), lifeEvent(), lifeEvent(), lifeEvent(), lifeEvent(), lifeEvent(),
                       lifeEvent(), lifeEvent()}},
      fld_179(question(17900)),
      fld_106(workedTotal(10699)),
      fld_107(workedTotal(10700)),
      fld_107_percent(entered()),
      fld_109(workedTotal(10999)),
      fld_110(workedTotal(11000)),
      fld_110_percent(entered()),
      fld_123(workedTotal(12399)),
      fld_124(workedTotal(12400)),
      fld_124_percent(worked()),
      fld_moreentry_num(-1, FIELD_ATTR_NONE),
      fld_ws_moreentry_num(entered()),
      fld_F68220T1170(worked()),
      fld_13200_fromT1170(entered()),
      fld_132_percent(entered()),
      fld_13199(workedTotal(13199)),
      fld_13200(workedTotal(13200)),
      fld_F68251T1170(worked()),
      fld_13800_fromT1170(worked()),
      fld_138_percent(entered()),
      fld_13599(enteredTotal(13599)),
      fld_13800(enteredTotal(13800)),
      fld_F68240T1170(worked()),
      fld_15300_fromT1170(worked()),
      fld_153_percent(entered()),
      fld_15199(enteredTotal(15199)),
      fld_15300(enteredTotal(15300)),
      fld_15301_percent(entered()),
      fld_15200(enteredTotal(15200)),
      fld_15301(enteredTotal(15301)),
      fld_155_percent(entered()),
      fld_154(enteredTotal(15499)),
      fld_155(enteredTotal(15500)),
      fld_GainFromT2091_percent(entered()),
      fld_158_percent(0.0, 0, false, kFirstLayout),
      fld_158_netgain(enteredTotal(15800)),
      fld_159_unapplied_loss(entered()),
      fld_159_percent(0.0, 0, false, kFirstLayout),
      fld_159_netgain(enteredTotal(15900)),
      fld_P2_afterF15900(worked()),
      fld_P2_afterF15900_1(worked()),
      fld_16100(entered(16100)),
      fld_after_16100(worked()),
      fld_17400(enteredTotal(17400)),
      fld_ws_174_fromslips(entered()),
      fld_ws_174_other(entered()),
      fld_17600(entered(17600)),
      fld_after_17600(worked()),
      fld_17800(entered(17800)),
      fld_19100(worked(19100)),
      fld_19200(entered(19200)),
      fld_19700(worked(19700)),
      fld_Line27(worked()),
      fld_b4_19890(worked()),
      fld_19890(entered(19890)),
      fld_19900(worked(19900))
{
    buildSection(S107, "107", RowKind::Share107, true, &fld_107_percent, &fld_106, &fld_107);
    buildSection(S110, "110", RowKind::Property, true, &fld_110_percent, &fld_109, &fld_110);
    buildSection(S124, "124", RowKind::Property, true, &fld_124_percent, &fld_123, &fld_124);
    buildSection(S132, "132", RowKind::Share132, false, &fld_132_percent, &fld_13199, &fld_13200);
    buildSection(S138, "138", RowKind::Property, false, &fld_138_percent, &fld_13599, &fld_13800);
    buildSection(S153, "153", RowKind::Bond, false, &fld_153_percent, &fld_15199, &fld_15300);
    buildSection(S15301, "15301", RowKind::CryptoAsset, false, &fld_15301_percent, &fld_15200, &fld_15301);
    buildSection(S155, "155", RowKind::Property, false, &fld_155_percent, &fld_154, &fld_155);
    buildSection(S158, "158", RowKind::Description, false, &fld_158_percent, nullptr, &fld_158_netgain);
    buildSection(S159, "159", RowKind::Description, false, &fld_159_percent, nullptr, &fld_159_netgain);

    fld_moreentry_num = 0;
    for (CFloatField* p : claimPercentages())
        p->value = kWholeClaim;

    addField(fld_17905, "fld_17905");
    addField(fld_17906, "fld_17906");
    for (size_t i = 0; i < fld_17906_boxes.size(); ++i)
        addField(fld_17906_boxes[i], ("fld_17906_" + std::to_string(i + 1)).c_str());
    addField(fld_179, "fld_179");

    registerRows(m_sections[S107]);
    addField(fld_106, "fld_106");
    addField(fld_107, "fld_107");
    addField(fld_107_percent, "fld_107_percent");
    registerRows(m_sections[S110]);
    addField(fld_109, "fld_109");
    addField(fld_110, "fld_110");
    addField(fld_110_percent, "fld_110_percent");
    registerRows(m_sections[S124]);
    addField(fld_123, "fld_123");
    addField(fld_124, "fld_124");
    addField(fld_124_percent, "fld_124_percent");
    registerRows(m_sections[S132]);
    addField(fld_moreentry_num, "fld_moreentry_num");
    addField(fld_ws_moreentry_num, "fld_ws_moreentry_num");
    addField(fld_F68220T1170, "fld_F68220T1170");
    addField(fld_13200_fromT1170, "fld_13200_fromT1170");
    addField(fld_132_percent, "fld_132_percent");
    addField(fld_13199, "fld_13199");
    addField(fld_13200, "fld_13200");
    registerRows(m_sections[S138]);
    addField(fld_F68251T1170, "fld_F68251T1170");
    addField(fld_13800_fromT1170, "fld_13800_fromT1170");
    addField(fld_138_percent, "fld_138_percent");
    addField(fld_13599, "fld_13599");
    addField(fld_13800, "fld_13800");
    registerRows(m_sections[S153]);
    addField(fld_F68240T1170, "fld_F68240T1170");
    addField(fld_15300_fromT1170, "fld_15300_fromT1170");
    addField(fld_153_percent, "fld_153_percent");
    addField(fld_15199, "fld_15199");
    addField(fld_15300, "fld_15300");
    registerRows(m_sections[S15301]);
    addField(fld_15301_percent, "fld_15301_percent");
    addField(fld_15200, "fld_15200");
    addField(fld_15301, "fld_15301");
    registerRows(m_sections[S155]);
    addField(fld_155_percent, "fld_155_percent");
    addField(fld_154, "fld_154");
    addField(fld_155, "fld_155");
    registerRows(m_sections[S158]);
    addField(fld_GainFromT2091_percent, "fld_GainFromT2091_percent");
    addField(fld_158_percent, "fld_158_percent");
    addField(fld_158_netgain, "fld_158_netgain");
    registerRows(m_sections[S159]);
    addField(fld_159_unapplied_loss, "fld_159_unapplied_loss");
    addField(fld_159_percent, "fld_159_percent");
    addField(fld_159_netgain, "fld_159_netgain");

    addField(fld_P2_afterF15900, "fld_P2_afterF15900");
    addField(fld_P2_afterF15900_1, "fld_P2_afterF15900_1");
    addField(fld_16100, "fld_16100");
    addField(fld_after_16100, "fld_after_16100");
    addField(fld_17400, "fld_17400");
    addField(fld_ws_174_fromslips, "fld_ws_174_fromslips");
    addField(fld_ws_174_other, "fld_ws_174_other");
    addField(fld_17600, "fld_17600");
    addField(fld_after_17600, "fld_after_17600");
    addField(fld_17800, "fld_17800");
    addField(fld_19100, "fld_19100");
    addField(fld_19200, "fld_19200");
    addField(fld_19700, "fld_19700");
    addField(fld_Line27, "fld_Line27");
    addField(fld_b4_19890, "fld_b4_19890");
    addField(fld_19890, "fld_19890");
    addField(fld_19900, "fld_19900");
}

TaxData_Sch3::~TaxData_Sch3() { FreeMoreEquityEntries(); }

void TaxData_Sch3::buildSection(SectionIndex i, const char* code, RowKind kind, bool gainWorked, CFloatField* percent,
                                CFloatField* proceeds, CFloatField* gains)
{
    Section& s = m_sections[i];
    s.code = code;
    for (auto& row : s.rows)
        row = std::make_unique<Row>(kind, gainWorked);
    s.percent = percent;
    s.proceedsTotal = proceeds;
    s.gainTotal = gains;
}

// Row by row: the kind's columns, then the amounts, each named fld_<section>_<column>_<row>.
void TaxData_Sch3::registerRows(const Section& s)
{
    for (int n = 1; n <= kFixedRows; ++n) {
        Row& r = *s.rows[size_t(n - 1)];
        auto name = [&s, n](const char* column) {
            return "fld_" + std::string(s.code) + "_" + column + "_" + std::to_string(n);
        };
        for (auto& [field, stem] : r.leading)
            addField(*field, name(stem).c_str());
        addField(r.disposition, name("disposition").c_str());
        addField(r.costbase, name("costbase").c_str());
        addField(r.expenses, name("expenses").c_str());
        addField(r.gain, name("gain").c_str());
        addField(r.disposition_percent, name("disposition_percent").c_str());
        addField(r.costbase_percent, name("costbase_percent").c_str());
        addField(r.expenses_percent, name("expenses_percent").c_str());
        addField(r.gain_percent, name("gain_percent").c_str());
    }
}

std::array<CFloatField*, TaxData_Sch3::kSections> TaxData_Sch3::claimPercentages()
{
    return {&fld_107_percent, &fld_110_percent, &fld_124_percent, &fld_132_percent, &fld_138_percent,
            &fld_153_percent, &fld_15301_percent, &fld_155_percent, &fld_158_percent, &fld_159_percent};
}

int TaxData_Sch3::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch3_PrincipalResiDesgn(1, this, parent));
    pages.push_back(new TaxForm_Sch3_Page1("QSBCS/QFFP", this, parent));
    pages.push_back(new TaxForm_Sch3_Page2("Public Shares, Real Estate etc", this, parent));
    pages.push_back(new TaxForm_Sch3_TotalGainLoss("Total Gain/Loss", this, parent));
    return 1;
}

// Extra share rows ----------------------------------------------------------------------------------

void TaxData_Sch3::AllocateMoreEquityEntries(int count)
{
    if (count <= 0) {
        MoreS3EquityTransaction.reset();
        m_nRows = 0;
        fld_moreentry_num = 0;
        return;
    }
    if (count == m_nRows) {
        fld_moreentry_num = count;
        return;
    }
    // Made whole before anything changes: a failed allocation leaves the old rows.
    std::unique_ptr<StructForMoreS3EquityTransaction[]> rows(new StructForMoreS3EquityTransaction[size_t(count)]);
    for (int i = 0; i < std::min(m_nRows, count); ++i)
        rows[size_t(i)].CopyValues(MoreS3EquityTransaction[size_t(i)]);
    MoreS3EquityTransaction = std::move(rows);
    m_nRows = count;
    fld_moreentry_num = count;
}

void TaxData_Sch3::FreeMoreEquityEntries()
{
    MoreS3EquityTransaction.reset();
    m_nRows = 0;
    fld_moreentry_num = 0;
    fld_ws_moreentry_num = 0.0;
}

void TaxData_Sch3::keepRowsWithCount()
{
    if (fld_moreentry_num.value != m_nRows)
        AllocateMoreEquityEntries(fld_moreentry_num.value);
}

// Copies, comparison, sharing, year roll -------------------------------------------------------------

CTaxData_Form& TaxData_Sch3::operator=(CTaxData_Form& other)
{
    auto* o = dynamic_cast<TaxData_Sch3*>(&other);
    if (!o || o == this)
        return *this;
    o->keepRowsWithCount();
    CTaxData_Form::operator=(other);
    FreeMoreEquityEntries();
    const int count = o->m_nRows;
    if (count > 0) {
        std::unique_ptr<StructForMoreS3EquityTransaction[]> rows(new StructForMoreS3EquityTransaction[size_t(count)]);
        for (int i = 0; i < count; ++i)
            rows[size_t(i)].CopyValues(o->MoreS3EquityTransaction[size_t(i)]);
        MoreS3EquityTransaction = std::move(rows);
        m_nRows = count;
    }
    fld_moreentry_num = count;
    fld_ws_moreentry_num = double(count);
    return *this;
}

bool TaxData_Sch3::operator!=(CTaxData_Form& other)
{
    auto* o = dynamic_cast<TaxData_Sch3*>(&other);
    if (!o)
        return true;
    keepRowsWithCount();
    o->keepRowsWithCount();
    if (m_nRows != o->m_nRows)
        return true;
    for (int i = 0; i < extraRowCount(); ++i)
        if (MoreS3EquityTransaction[size_t(i)].DiffersFrom(o->MoreS3EquityTransaction[size_t(i)]))
            return true;
    return CTaxData_Form::operator!=(other);
}

int TaxData_Sch3::SyncSharedData(CTaxData_Form* other)
{
    if (!dynamic_cast<TaxData_Sch3*>(other) || other == this)
        return 0;
    std::array<double, kSections> own{};
    const auto percentages = claimPercentages();
    for (size_t i = 0; i < percentages.size(); ++i)
        own[i] = percentages[i]->value;
    *this = *other;
    for (size_t i = 0; i < percentages.size(); ++i)
        percentages[i]->value = own[i];
    return 0;
}

bool TaxData_Sch3::IsShared()
{
    for (CFloatField* p : claimPercentages())
        if (amountrules::exceeds(kWholeClaim, p->value))
            return true;
    return false;
}

void TaxData_Sch3::ChangeToNewYearData(bool keep)
{
    CTaxData_Form::ChangeToNewYearData(keep);
    if (keep)
        return;
    FreeMoreEquityEntries();
    // The roll puts amounts back to their defaults, which for the claim percentages is 0: the
    // new year's schedule claims the whole of each section, as a new one does.
    for (CFloatField* p : claimPercentages())
        p->value = kWholeClaim;
}

// Storage -----------------------------------------------------------------------------------------------

void TaxData_Sch3::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    if (ar.IsStoring()) {
        keepRowsWithCount();
        CTaxData_Form::Serialize(version, text, ar);
        for (int i = 0; i < extraRowCount(); ++i)
            MoreS3EquityTransaction[size_t(i)].Serialize(version, ar);
        return;
    }
    MoreS3EquityTransaction.reset();
    m_nRows = 0;
    CTaxData_Form::Serialize(version, text, ar);
    const int count = ar.ok() ? fld_moreentry_num.value : 0;
    // Every row takes bytes of its own: a count the rest of the record cannot hold is damage,
    // refused before anything is allocated.
    if (count > 0 && qint64(count) * kMinRowRecordBytes > ar.bytesRemaining())
        ar.setCorrupt();
    if (count > 0 && ar.ok()) {
        std::unique_ptr<StructForMoreS3EquityTransaction[]> rows(new StructForMoreS3EquityTransaction[size_t(count)]);
        for (int i = 0; i < count && ar.ok(); ++i)
            rows[size_t(i)].Serialize(version, ar);
        if (ar.ok()) {
            MoreS3EquityTransaction = std::move(rows);
            m_nRows = count;
        }
    }
    // A damaged record keeps nothing of its rows.
    if (!ar.ok() || count <= 0)
        fld_moreentry_num = 0;
    fld_ws_moreentry_num = double(fld_moreentry_num.value);
}

// Reader classes -----------------------------------------------------------------------------------------

void TaxData_Sch3::WriteJavaFileDeclaration(FILE* out)
{
    CTaxData_Form::WriteJavaFileDeclaration(out);
    const StructForMoreS3EquityTransaction row;
    std::fprintf(out, "\n");
    std::fprintf(out, "class StructForMoreS3EquityTransaction\n");
    std::fprintf(out, "{\n");
    for (const CField* f : row.fields()) {
        const std::string name = f->name().toStdStringUTF8();
        if (const auto* t = dynamic_cast<const CStringField*>(f))
            std::fprintf(out, "StringField %s = new StringField(\"%s\", %d, %u, 268435455);\n", name.c_str(),
                         name.c_str(), t->maxLength(), f->firstVersion());
        else
            std::fprintf(out, "FloatField %s = new FloatField(\"%s\", %u, 268435455);\n", name.c_str(), name.c_str(),
                         f->firstVersion());
    }
    std::fprintf(out, "\n");
    std::fprintf(out, "public void readDataFromStream(LEDataInputStream instrm, int version) throws IOException\n");
    std::fprintf(out, "{\n");
    for (const CField* f : row.fields())
        std::fprintf(out, "%s.readDataFromStream(instrm,version);\n", f->name().toStdStringUTF8().c_str());
    std::fprintf(out, "}\n");
    std::fprintf(out, "}\n");
    std::fprintf(out, "\n");
    std::fprintf(out, "StructForMoreS3EquityTransaction[] MoreS3EquityTransaction;\n");
    std::fprintf(out, "\n");
}

void TaxData_Sch3::WriteJavaFileImplementation(FILE* out)
{
    static const char* const kLines[] = {
        "public void readDataFromStream(LEDataInputStream instrm, int version, String strPswd) throws IOException",
        "{",
        "super.readDataFromStream(instrm, version, strPswd);",
        "int num = fld_moreentry_num.getInt();",
        "if (num>0)",
        "{",
        "MoreS3EquityTransaction = new StructForMoreS3EquityTransaction[num];",
        "for (int i=0; i<num; i++)",
        "{",
        "MoreS3EquityTransaction[i] = new StructForMoreS3EquityTransaction();",
        "MoreS3EquityTransaction[i].readDataFromStream(instrm, version);",
        "}",
        "}",
        "}",
    };
    for (const char* line : kLines)
        std::fprintf(out, "%s\n", line);
}

double TaxData_Sch3::heldPercent(double percent) { return std::clamp(percent, 0.0, kWholeClaim); }
