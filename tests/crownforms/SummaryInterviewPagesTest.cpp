// The return summary, invoice, tax note and interview pages, and the line worksheet pages of
// lines 10400 to 23200 with the other designed worksheets (dividend and interest, Schedule 9,
// T1032, medical expenses): how each binds, and what a user sees and types on them.
#include "CT1ComboBox.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DependantTexts.h"
#include "PageTestSupport.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "T1PageTestSupport.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1KSNew.h"
#include "T1WorksheetPages.h"
#include "TaxData_TaxNote.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "DataWSF22100.h"
#include "DataWSForeignSource.h"
#include "DataWSOtherInterest.h"
#include "TaxData_Wizard_General.h"
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "WSSch9Fld32900_tab1.h"
#include "WSSch9Line1_tab1.h"
#include "WST1032F68020_tab1.h"
#include "WST1F21700_tab1.h"
#include "WST1F22900_tab1.h"
#include "WorksheetDialog.h"
#include "WorksheetMedExp_tab1.h"
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <memory>

using Kind = PageBindings::Kind;

namespace {

// Each shown page refreshes after the form's calculation, as the return tab does after an edit.
template <class Form, class Calc>
void recalculateOnEdit(FormPages<Form>& f, Calc calc)
{
    for (BaseTaxPage* p : f.pages)
        QObject::connect(p, &BaseTaxPage::signalCalc, p, [&f, calc](CTaxData_Form*, CField*) {
            calc(f.form);
            for (BaseTaxPage* page : f.pages)
                page->GetDataFromDoc();
        });
}

QString shown(const QObject* page, const char* name)
{
    auto* e = page->findChild<QLineEdit*>(QLatin1String(name));
    EXPECT_TRUE(e) << name;
    return e ? e->text() : QString();
}

void pressF2(QWidget* w)
{
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &f2);
}

// The field a worksheet page's widget name stands for.
pagetest::FieldForName worksheetFields(const CWSBaseData* data)
{
    return [data](const QString& name) -> CField* { return data ? data->findField(CString(name)) : nullptr; };
}

} // namespace

// The shared page check over the thirty pages: every named widget bound once to its field,
// disabled entries of the worksheet pages (the slip rows, the totals) display-only.
TEST(SummaryInterviewPages, EveryPageBindsEachNamedWidgetToItsField)
{
    const QStringList fld{QStringLiteral("fld_")};
    int checked = 0;

    FormPages<TaxData_T1KSNew> summary;
    ASSERT_EQ(summary.pages.size(), 2u);
    for (BaseTaxPage* p : summary.pages) {
        pagetest::expectEveryNamedWidgetBound(*p, p->bindings(), pagetest::fieldsOf(summary.form),
                                              {"fld_", "field_", "clnt_"});
        ++checked;
    }
    // 27 on the summary, 28 on the invoice.
    EXPECT_EQ(summary.page(1)->bindings().all().size(), 27u);
    EXPECT_EQ(summary.page(2)->bindings().all().size(), 28u);

    FormPages<TaxData_TaxNote> note;
    auto kinds = pagetest::expectEveryNamedWidgetBound(*note.page(1), note.page(1)->bindings(),
                                                       pagetest::fieldsOf(note.form), {"box_"});
    EXPECT_EQ(kinds[Kind::ShownAmount], 1);  // the total
    EXPECT_EQ(note.page(1)->bindings().all().size(), 33u);
    ++checked;

    FormPages<TaxData_LastYearAmounts> lastYear;
    FormPages<TaxData_RRSPContrib> rrsp;
    FormPages<TaxData_Wizard_General> general;
    for (auto [page, form] : {std::pair<BaseTaxPage*, CTaxData_Form*>{lastYear.page(1), &lastYear.form},
                              {rrsp.page(1), &rrsp.form}, {general.page(1), &general.form}}) {
        pagetest::expectEveryNamedWidgetBound(*page, page->bindings(), pagetest::fieldsOf(*form), fld);
        // Every field of the interview has its widget.
        EXPECT_EQ(page->bindings().all().size(), form->fields().size()) << page->objectName().toStdString();
        ++checked;
    }

    // The dependants: "fld_firstname3" is dependant 3's first name.
    FormPages<CWizData_Dependant> deps;
    const QRegularExpression depName(QStringLiteral("^fld_([A-Za-z]+?)(\\d+)$"));
    kinds = pagetest::expectEveryNamedWidgetBound(
        *deps.page(1), deps.page(1)->bindings(),
        [&deps, &depName](const QString& name) -> CField* {
            const auto m = depName.match(name);
            CWizData_Dependant::Slot* s = m.hasMatch() ? deps.form.slot(m.captured(2).toInt()) : nullptr;
            if (!s)
                return nullptr;
            const QString stem = m.captured(1);
            if (stem == "firstname") return &s->fld_firstname;
            if (stem == "lastname") return &s->fld_lastname;
            if (stem == "addr") return &s->fld_addr;
            if (stem == "iProv") return &s->fld_iProv;
            if (stem == "relation") return &s->fld_relation;
            if (stem == "dob") return &s->fld_dob;
            if (stem == "Infirm") return &s->fld_Infirm;
            if (stem == "infirmnature") return &s->fld_infirmnature;
            if (stem == "netinc") return &s->fld_netinc;
            return nullptr;
        },
        fld);
    // Twelve blocks of nine.
    EXPECT_EQ(deps.page(1)->bindings().all().size(), 108u);
    EXPECT_EQ(kinds[Kind::List], 36);
    ++checked;

    // The medical expenses: "fld_fn_me", "fld_medexp_7" ...; a row's amount is its worksheet's total.
    FormPages<CWizData_MedExp> med;
    const QRegularExpression medName(QStringLiteral("^fld_(fn|ln|bdate|medexp|relation)_(me|spouse|\\d+)$"));
    kinds = pagetest::expectEveryNamedWidgetBound(
        *med.page(1), med.page(1)->bindings(),
        [&med, &medName](const QString& name) -> CField* {
            if (name == "fld_disabled_nodisablityclaim_me")
                return &med.form.fld_disabled_nodisablityclaim_me;
            const auto m = medName.match(name);
            if (!m.hasMatch())
                return nullptr;
            const QString who = m.captured(2);
            CWizData_MedExp::Dependant* d = who == "me" || who == "spouse" ? nullptr : med.form.dependant(who.toInt());
            CWizData_MedExp::Person* p = who == "me" ? &med.form.m_me : who == "spouse" ? &med.form.m_spouse : d;
            if (!p)
                return nullptr;
            const QString what = m.captured(1);
            if (what == "fn") return &p->fld_fn;
            if (what == "ln") return &p->fld_ln;
            if (what == "bdate") return &p->fld_bdate;
            if (what == "medexp") return &p->fld_medexp.fld_total;
            return d && what == "relation" ? &d->fld_relation : nullptr;
        },
        fld);
    // 1 + 2 x 4 + 12 x 5 = 69: names shown only, the amounts the only entries.
    EXPECT_EQ(med.page(1)->bindings().all().size(), 69u);
    EXPECT_EQ(kinds[Kind::ShownText], 28);
    EXPECT_EQ(kinds[Kind::Amount], 14);
    ++checked;

    // The worksheet pages, each over its data.
    TaxData_T1New t1;
    // The dividend and interest worksheet's own worksheets, without their form.
    DataWSF22100 carrying;
    DataWSForeignSource foreign;
    DataWSOtherInterest interest;
    TaxData_Sch9 sch9;
    TaxData_T1032_New t1032;
    TabStandIn tab;
    struct Made {
        PpgWizardPage* page;
        CWSBaseData* data;
    };
    std::vector<Made> worksheets = {
        {new WSF22100_tab1(&carrying, nullptr, &tab), &carrying},
        {new WSForeignSource_tab1(&foreign, nullptr, &tab), &foreign},
        {new WSOtherInterest_tab1(&interest, nullptr, &tab), &interest},
        {new WSSch9Line1_tab1(&sch9.fld_ws_1, &sch9, &tab), &sch9.fld_ws_1},
        {new WSSch9Fld32900_tab1(&sch9.fld_ws_32900, &sch9, &tab), &sch9.fld_ws_32900},
        {new WST1032F68020_tab1(&t1032.fld_ws_68020, &t1032, &tab), &t1032.fld_ws_68020},
        {new WorksheetMedExp_tab1(&med.form.m_me.fld_medexp, &med.form, &tab), &med.form.m_me.fld_medexp},
        {new WST1F22900_tab1(&tab), nullptr},
    };
    QString title;
    for (int line : {10400, 11500, 11700, 12200, 12900, 13000, 14400, 14500, 15000, 20700, 21200, 21300, 21700, 23200}) {
        PpgWizardPage* p = T1WorksheetPages::create(line, t1, nullptr, title);
        ASSERT_TRUE(p) << line;
        p->setParent(&tab);
        worksheets.push_back({p, p->worksheetData()});
    }
    for (const Made& w : worksheets) {
        SCOPED_TRACE(w.page->metaObject()->className());
        w.page->syncData();
        EXPECT_EQ(w.page->objectName(), QString::fromLatin1(w.page->metaObject()->className()));
        EXPECT_EQ(w.page->size(), QSize(735, 400));
        EXPECT_EQ(w.page->font().pointSize(), 12);
        EXPECT_TRUE(w.page->validatePage());
        pagetest::expectEveryNamedWidgetBound(*w.page, w.page->bindings(), worksheetFields(w.data), fld);
        ++checked;
    }
    EXPECT_EQ(checked, 30);
}

// Invoice: rate 13 on 100 and 50 with item 2 exempt: sub-total 150, fee tax 13 x 100 / 100 = 13,
// total 163. A rate below 0.009 keeps a typed fee tax; 0.009 is a rate and replaces it.
TEST(SummaryInterviewPages, TheInvoiceAddsTheItemsAndTheirTax)
{
    FormPages<TaxData_T1KSNew> f;
    recalculateOnEdit(f, [](TaxData_T1KSNew& s) { s.Calculate01(); });
    BaseTaxPage* invoice = f.named("TaxForm_T1KSNew_T1KSNewInvoice");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->getTitle(), "Invoice");
    EXPECT_EQ(f.page(1)->getTitle(), "Tax Result");

    typeKeys(child<DoubleLineEdit>(invoice, "fld_tax_rate"), "13");
    EXPECT_EQ(shown(invoice, "fld_tax_rate"), "13.0000");
    typeKeys(child<DoubleLineEdit>(invoice, "fld_item_1"), "100");
    typeKeys(child<DoubleLineEdit>(invoice, "fld_item_2"), "50");
    // Before item 2 is exempt: 13 x 150 / 100 = 19.50.
    EXPECT_EQ(shown(invoice, "fld_fee_tax"), "19.50");
    child<StyledCheckBox>(invoice, "fld_item_notax_2")->click();
    EXPECT_TRUE(f.form.fld_item_notax_2.value);
    EXPECT_EQ(shown(invoice, "fld_sub_total"), "150.00");
    EXPECT_EQ(shown(invoice, "fld_fee_tax"), "13.00");
    EXPECT_EQ(shown(invoice, "fld_fee_total"), "163.00");

    // 0.008 is no rate: the fee tax typed stays, 150 + 7 = 157.
    typeKeys(child<DoubleLineEdit>(invoice, "fld_tax_rate"), "0.008");
    typeKeys(child<DoubleLineEdit>(invoice, "fld_fee_tax"), "7");
    EXPECT_DOUBLE_EQ(f.form.fld_fee_tax.value, 7.0);
    EXPECT_EQ(shown(invoice, "fld_fee_total"), "157.00");
    // 0.009 is a rate: 0.009 x 100 / 100 = 0.009 replaces the 7; 150 + 0.009 = 150.009.
    typeKeys(child<DoubleLineEdit>(invoice, "fld_tax_rate"), "0.009");
    EXPECT_DOUBLE_EQ(f.form.fld_fee_tax.value, 0.009);
    EXPECT_DOUBLE_EQ(f.form.fld_fee_total.value, 150.009);

    // Sub-total and total cannot be typed into; the invoice number takes 20 characters.
    EXPECT_TRUE(child<DoubleLineEdit>(invoice, "fld_sub_total")->isReadOnly());
    EXPECT_TRUE(child<DoubleLineEdit>(invoice, "fld_fee_total")->isReadOnly());
    EXPECT_EQ(child<StringLineEdit>(invoice, "fld_InvNumber")->maxLength(), 20);
}

// The password is masked and at most 18 characters; the letter is written as it is typed, asks
// for one recalculation when the editor is left, and a refresh leaves the editor alone.
TEST(SummaryInterviewPages, ThePasswordIsMaskedAndTheLetterIsKeptAsTyped)
{
    FormPages<TaxData_T1KSNew> f;
    BaseTaxPage* page = f.page(1);
    auto* password = child<StringLineEdit>(page, "fld_ws_savePassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->maxLength(), 18);
    for (const char* name : {"field_101", "field_150", "fld_totaltax", "fld_cai"})
        EXPECT_TRUE(child<DoubleLineEdit>(page, name)->isReadOnly()) << name;
    EXPECT_FALSE(child<DoubleLineEdit>(page, "fld_instalment1")->isReadOnly());

    T1CalcRecorder calc(page);
    QWidget other(page);
    auto* letter = child<QPlainTextEdit>(page, "clnt_lter_sgmt");
    page->show();
    letter->setFocus();
    letter->insertPlainText(QStringLiteral("Dear Ann,"));
    EXPECT_EQ(f.form.clnt_lter_sgmt.value, "Dear Ann,");
    letter->insertPlainText(QStringLiteral("\nyour refund"));
    EXPECT_EQ(f.form.clnt_lter_sgmt.value, "Dear Ann,\nyour refund");
    EXPECT_TRUE(calc.calls.empty());
    // A refresh keeps the cursor where the user is typing.
    const int cursor = letter->textCursor().position();
    page->GetDataFromDoc();
    EXPECT_EQ(letter->textCursor().position(), cursor);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(letter, &out);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, &f.form.clnt_lter_sgmt);
    // Leaving it again without a change asks for nothing.
    QCoreApplication::sendEvent(letter, &out);
    EXPECT_EQ(calc.calls.size(), 1u);
}

// The medical page: ids 100, 101 and 7 open the taxpayer's, the spouse's and dependant 7's
// worksheet; other ids open nothing but still set the title.
TEST(SummaryInterviewPages, EachMedicalRowOpensItsOwnPersonsWorksheet)
{
    FormPages<CWizData_MedExp> f;
    BaseTaxPage* page = f.page(1);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_medexp_me")->lineId(), 100);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_medexp_spouse")->lineId(), 101);
    EXPECT_EQ(child<DoubleLineEdit>(page, "fld_medexp_12")->lineId(), 12);

    const std::pair<int, DataWorksheetMedExp*> rows[] = {
        {100, &f.form.m_me.fld_medexp}, {101, &f.form.m_spouse.fld_medexp}, {7, &f.form.dependant(7)->fld_medexp}};
    std::vector<std::unique_ptr<PpgWizardPage>> opened;
    for (auto [id, ws] : rows) {
        QString title;
        opened.emplace_back(page->getWorksheetEditDlg(id, 0, title));
        ASSERT_TRUE(qobject_cast<WorksheetMedExp_tab1*>(opened.back().get())) << id;
        EXPECT_EQ(opened.back()->worksheetData(), ws);
        EXPECT_EQ(opened.back()->parent(), page);
        EXPECT_EQ(title, "Medical Expense Details");
        opened.back()->syncData();
    }
    for (int id : {0, 13, 99, 102, -1}) {
        QString title;
        EXPECT_EQ(page->getWorksheetEditDlg(id, 0, title), nullptr) << id;
        EXPECT_EQ(title, "Medical Expense Details");
    }

    // 300 of attendant care for dependant 7 changes nobody else; a negative van cost counts as 0.
    typeKeys(child<DoubleLineEdit>(opened[2].get(), "fld_attcare"), "300");
    typeKeys(child<DoubleLineEdit>(opened[2].get(), "fld_van"), "-40");
    EXPECT_EQ(shown(opened[2].get(), "fld_total"), "300.00");
    EXPECT_EQ(f.form.dependant(7)->fld_medexp.fld_van.value, 0.0);
    EXPECT_EQ(f.form.m_me.fld_medexp.fld_attcare.value, 0.0);
    EXPECT_EQ(f.form.m_spouse.fld_medexp.fld_total.value, 0.0);
    EXPECT_EQ(f.form.dependant(6)->fld_medexp.fld_total.value, 0.0);
    page->GetDataFromDoc();
    EXPECT_EQ(shown(page, "fld_medexp_7"), "300.00");
    EXPECT_EQ(shown(page, "fld_medexp_me"), "0.00");
}

// Mend: an amount typed on a medical row is kept as that person's other expenses, so the next
// calculation of the worksheets does not wipe it; names and birth dates are never written back.
TEST(SummaryInterviewPages, AMedicalAmountTypedOnItsRowOutlivesTheCalculation)
{
    FormPages<CWizData_MedExp> f;
    recalculateOnEdit(f, [](CWizData_MedExp& m) { m.Calculate02(); });
    f.form.m_me.fld_medexp.fld_other_fromslip = 200.0;
    f.form.m_me.fld_fn = "Ann";
    f.form.m_me.fld_bdate = QDate(1970, 5, 1);
    f.form.Calculate02();
    BaseTaxPage* page = f.page(1);
    page->GetDataFromDoc();
    EXPECT_EQ(shown(page, "fld_medexp_me"), "200.00");
    typeKeys(child<DoubleLineEdit>(page, "fld_medexp_me"), "1000");
    // 1000 typed - 200 from the slips = 800 of other expenses; the total stays 1000.
    EXPECT_DOUBLE_EQ(f.form.m_me.fld_medexp.fld_other.value, 800.0);
    EXPECT_DOUBLE_EQ(f.form.m_me.fld_medexp.fld_total.value, 1000.0);
    EXPECT_EQ(shown(page, "fld_medexp_me"), "1,000.00");

    auto* name = child<StringLineEdit>(page, "fld_fn_me");
    EXPECT_FALSE(name->isEnabled());
    auto* birth = child<StyledDateEdit>(page, "fld_bdate_me");
    EXPECT_TRUE(birth->isReadOnly());
    name->setText(QStringLiteral("Bob"));
    birth->setDate(QDate(1980, 1, 1));
    page->PutDataToDoc();
    EXPECT_EQ(f.form.m_me.fld_fn.value, "Ann");
    EXPECT_EQ(f.form.m_me.fld_bdate.value, QDate(1970, 5, 1));
    // The relationship lists are filled before they are bound: binding wrote nothing.
    EXPECT_EQ(f.form.dependant(1)->fld_relation.value, -1);
    EXPECT_EQ(child<CT1ComboBox>(page, "fld_relation_1")->count(), globalRelationshipsCount);
}

// The general interview: no answer (-1) shows no button; the first button stores 0, the second 1.
TEST(SummaryInterviewPages, AGeneralQuestionStoresZeroOrOne)
{
    FormPages<TaxData_Wizard_General> f;
    BaseTaxPage* page = f.page(1);
    T1CalcRecorder calc(page);
    for (const char* q : {"fld_language", "fld_citizen", "fld_elector", "fld_foreignprop", "fld_samename"}) {
        SCOPED_TRACE(q);
        auto* group = page->findChild<QButtonGroup*>(QLatin1String(q));
        ASSERT_TRUE(group);
        EXPECT_EQ(group->checkedButton(), nullptr);
        auto* field = static_cast<CIntField*>(f.form.findField(q));
        EXPECT_EQ(field->value, -1);
        child<QRadioButton>(page, (QByteArray(q) + "_0").constData())->click();
        EXPECT_EQ(field->value, 0);
        child<QRadioButton>(page, (QByteArray(q) + "_1").constData())->click();
        EXPECT_EQ(field->value, 1);
    }
    // Two answers each, one recalculation each.
    EXPECT_EQ(calc.calls.size(), 10u);
    child<StyledCheckBox>(page, "fld_bFireFighter")->click();
    EXPECT_TRUE(f.form.fld_bFireFighter.value);
}

// The tax note: Total is the sum of the fifteen rows after a recalculation and cannot be typed.
TEST(SummaryInterviewPages, TheNotesTotalIsTheSumOfItsRows)
{
    FormPages<TaxData_TaxNote> f;
    recalculateOnEdit(f, [](TaxData_TaxNote& n) { n.Calculate02(); });
    BaseTaxPage* page = f.page(1);
    typeKeys(child<DoubleLineEdit>(page, "box_1"), "100");
    typeKeys(child<DoubleLineEdit>(page, "box_7"), "25.25");
    typeKeys(child<DoubleLineEdit>(page, "box_15"), "-30");
    // 100 + 25.25 - 30 = 95.25
    EXPECT_EQ(shown(page, "box_16"), "95.25");
    auto* total = child<DoubleLineEdit>(page, "box_16");
    EXPECT_FALSE(total->isEnabled());
    total->setText(QStringLiteral("5"));
    page->PutDataToDoc();
    EXPECT_DOUBLE_EQ(f.form.box_16.value, 95.25);
}

// The dependants page fills its lists before binding them: binding writes nothing, and an index
// chosen for one dependant reaches only that dependant.
TEST(SummaryInterviewPages, ADependantsListWritesOnlyItsOwnDependant)
{
    FormPages<CWizData_Dependant> f;
    BaseTaxPage* page = f.page(1);
    for (int n = 1; n <= CWizData_Dependant::kSlots; ++n) {
        EXPECT_EQ(f.form.slot(n)->fld_iProv.value, 0);
        EXPECT_EQ(f.form.slot(n)->fld_relation.value, 0);
    }
    auto* prov = child<CT1ComboBox>(page, "fld_iProv3");
    EXPECT_EQ(prov->count(), 14);  // no province, then the thirteen
    prov->setCurrentIndex(9);
    EXPECT_EQ(f.form.slot(3)->fld_iProv.value, 9);
    child<CT1ComboBox>(page, "fld_Infirm3")->setCurrentIndex(2);
    EXPECT_EQ(f.form.slot(3)->fld_Infirm.value, 2);
    EXPECT_EQ(f.form.slot(2)->fld_iProv.value, 0);
    EXPECT_EQ(f.form.slot(4)->fld_Infirm.value, 0);
    EXPECT_TRUE(child<StyledDateEdit>(page, "fld_dob12")->calendarPopup());
}

// F2 on line 21700 of the net income page opens its worksheet: without a Schedule 3, line 21699
// of 1000 and no reductions give A 0, B 1000, C = 0 + 1000, E = 1000 - 0, G = 1000 - 0, and at
// the inclusion rate of 50 I = 1000 x 50 / 100 = 500, which becomes line 21700.
TEST(SummaryInterviewPages, TheBusinessInvestmentLossWorksheetOpensFromItsLine)
{
    T1Pages all;
    auto* tab3 = all.page<TaxForm_T1New_tab3>();
    ASSERT_TRUE(tab3);
    all.t1.fld_21699 = 1000.0;
    all.t1.fld_ws_217.fld_ws_217_IR = 50.0;  // the return's calculation sets the rate
    all.t1.CalculateLine217ByWorkSheet();
    tab3->GetDataFromDoc();
    QObject::connect(tab3, &BaseTaxPage::signalCalc, tab3, [&all, tab3](CTaxData_Form*, CField*) {
        all.t1.CalculateLine217ByWorkSheet();
        tab3->GetDataFromDoc();
    });
    bool opened = false;
    pagetest::whenDialogShows([&](WorksheetDialog* d) {
        opened = true;
        EXPECT_EQ(d->windowTitle(), "Field 21700 - Allowable Business Investment Loss Worksheet");
        ASSERT_EQ(d->pages().size(), 1u);
        PpgWizardPage* ws = d->pages().front();
        EXPECT_TRUE(qobject_cast<WST1F21700_tab1*>(ws));
        const std::pair<const char*, const char*> lines[] = {
            {"fld_21698", "0.00"},    {"fld_21699", "1,000.00"},     {"fld_ws217_TotalLoss", "1,000.00"},
            {"fld_ws_217_E", "1,000.00"}, {"fld_ws_217_G", "1,000.00"}, {"fld_21700", "500.00"}};
        for (auto [name, text] : lines)
            EXPECT_EQ(shown(ws, name), text) << name;
        EXPECT_EQ(shown(ws, "fld_ws_217_reduction1"), "0.00");
        EXPECT_EQ(shown(ws, "fld_ws_217_reduction2"), "0.00");
        d->accept();
    });
    pressF2(child<DoubleLineEdit>(tab3, "fld_21700"));
    EXPECT_TRUE(opened);
    EXPECT_DOUBLE_EQ(all.t1.fld_21700.value, 500.0);
    EXPECT_EQ(shown(tab3, "fld_21700"), "500.00");
}

// The line 22900 page only informs; the pages open over their own lines' worksheets.
TEST(SummaryInterviewPages, TheLineWorksheetsOpenOnTheirDesignedPages)
{
    T1Pages all;
    auto* tab3 = all.page<TaxForm_T1New_tab3>();
    QString title;
    std::unique_ptr<PpgWizardPage> info(tab3->getWorksheetEditDlg(22900, 0, title));
    ASSERT_TRUE(qobject_cast<WST1F22900_tab1*>(info.get()));
    info->syncData();
    EXPECT_TRUE(info->bindings().all().empty());
    EXPECT_EQ(title, "Field 22900 - Other Employment Expenses");

    std::unique_ptr<PpgWizardPage> other(tab3->getWorksheetEditDlg(23200, 0, title));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->worksheetData(), &all.t1.fld_ws_23200);
    EXPECT_EQ(QString(other->metaObject()->className()), "WST1F23200_tab1");
    EXPECT_EQ(other->m_nExtraWidth, 200);
    EXPECT_EQ(other->m_nExtraHeight, 200);
    // A line the page does not know opens nothing.
    EXPECT_EQ(tab3->getWorksheetEditDlg(99999, 0, title), nullptr);
    // The non-resident page opens the same worksheet page, taller.
    TaxForm_NonResi_T1_tab3 nr("Net/Taxable Income", &all.t1, &all.tab);
    std::unique_ptr<PpgWizardPage> nrOther(nr.getWorksheetEditDlg(23200, 0, title));
    ASSERT_TRUE(nrOther);
    EXPECT_EQ(QString(nrOther->metaObject()->className()), "WST1F23200_tab1");
    EXPECT_EQ(nrOther->m_nExtraWidth, 200);
    EXPECT_EQ(nrOther->m_nExtraHeight, 220);

    // The partnership page: the T5013 row is shown only, the others take what is typed.
    std::unique_ptr<PpgWizardPage> partners(T1WorksheetPages::create(12200, all.t1, tab3, title));
    ASSERT_TRUE(partners);
    partners->syncData();
    all.t1.fld_ws_12200.fld_partnership_1 = 400.0;
    partners->GetDataFromDoc();
    typeKeys(child<DoubleLineEdit>(partners.get(), "fld_partnership_2"), "-150");
    // 400 - 150 = 250, no floor.
    EXPECT_EQ(shown(partners.get(), "fld_ws_12200"), "250.00");
    child<QRadioButton>(partners.get(), "fld_5330_1")->click();
    EXPECT_EQ(all.t1.fld_ws_12200.fld_5330.value, 1);
    EXPECT_FALSE(child<StringLineEdit>(partners.get(), "fld_partnership_specify_1")->isEnabled());
}

// The amounts the user enters on the last-year, RRSP and summary pages reach their fields with
// one recalculation each; the RRSP total is the interview's calculation: 1000 + 200 + 300 + 50
// = 1550, and cannot be typed into.
TEST(SummaryInterviewPages, EnteredAmountsReachTheirFieldsAndTotalsAreShownOnly)
{
    FormPages<TaxData_LastYearAmounts> lastYear;
    for (CField* f : lastYear.form.fields())
        pagetest::expectEditReachesField(*lastYear.page(1), QString(f->name()), *static_cast<CFloatField*>(f));

    FormPages<TaxData_RRSPContrib> rrsp;
    recalculateOnEdit(rrsp, [](TaxData_RRSPContrib& r) { r.Calculate02(); });
    BaseTaxPage* page = rrsp.page(1);
    const std::pair<const char*, const char*> lines[] = {
        {"fld_2", "1000"}, {"fld_spouse_2", "200"}, {"fld_3", "300"}, {"fld_spouse_3", "50"}};
    for (auto [name, amount] : lines)
        typeKeys(child<DoubleLineEdit>(page, name), amount);
    EXPECT_EQ(shown(page, "fld_245"), "1,550.00");
    EXPECT_TRUE(child<DoubleLineEdit>(page, "fld_245")->isReadOnly());
    pagetest::expectEditReachesField(*page, "fld_RRSP_limit", rrsp.form.fld_RRSP_limit);

    // A switch of the summary writes its field at once and asks for one recalculation.
    FormPages<TaxData_T1KSNew> summary;
    T1CalcRecorder calc(summary.page(1));
    child<StyledCheckBox>(summary.page(1), "fld_CAI_switch")->click();
    EXPECT_TRUE(summary.form.fld_CAI_switch.value);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].second, &summary.form.fld_CAI_switch);
    pagetest::expectEditReachesField(*summary.page(1), "fld_instalment3", summary.form.fld_instalment3);
}
