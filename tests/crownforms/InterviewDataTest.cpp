// The interview data objects and the tax note: their registered fields against the fixture,
// what their own calculations do, and the note's name, page and storage.
#include "BaseTaxPage.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "FormTestSupport.h"
#include "TaxForm_TaxNote_tab1.h"
#include "NetfileGenObjParamStru.h"
#include "SectionFixture.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace {

using Maker = std::function<std::unique_ptr<CTaxData_Form>()>;

template <class T>
Maker maker()
{
    return [] { return std::unique_ptr<CTaxData_Form>(new T); };
}

struct Kind {
    Maker make;
    FormKind kind;
    int typeId;
};

const std::map<std::string, Kind>& registered()
{
    static const std::map<std::string, Kind> m = {
        {"TaxData_Wizard_General", {maker<TaxData_Wizard_General>(), FormKind::TaxWizard, 1}},
        {"TaxData_LastYearAmounts", {maker<TaxData_LastYearAmounts>(), FormKind::TaxWizard, 2}},
        {"TaxData_RRSPContrib", {maker<TaxData_RRSPContrib>(), FormKind::TaxWizard, 5}},
        {"TaxData_TaxNote", {maker<TaxData_TaxNote>(), FormKind::Form, 0}},
    };
    return m;
}

// The class names of the pages the form makes.
std::vector<QString> pageClasses(CTaxData_Form& form, QWidget* parent, int& returned)
{
    std::list<BaseTaxPage*> pages;
    returned = form.getUIPages(pages, parent);
    std::vector<QString> classes;
    for (BaseTaxPage* p : pages) {
        EXPECT_EQ(p->parent(), parent);
        EXPECT_EQ(p->pageNumber(), 1);
        classes.push_back(QString::fromLatin1(p->metaObject()->className()));
    }
    return classes;
}

} // namespace

TEST(InterviewData, RegisteredFieldsInFixtureOrder)
{
    const std::vector<sectionfixture::Section> sections = sectionfixture::read("interview_fields.txt");
    ASSERT_EQ(sections.size(), registered().size());
    for (const sectionfixture::Section& s : sections) {
        SCOPED_TRACE(s.className);
        const auto it = registered().find(s.className);
        ASSERT_NE(it, registered().end());
        std::unique_ptr<CTaxData_Form> form = it->second.make();
        EXPECT_EQ(form->kind(), it->second.kind);
        EXPECT_EQ(form->typeId(), it->second.typeId);
        EXPECT_TRUE(form->worksheets().empty());
        ASSERT_EQ(form->fields().size(), s.rows.size());
        for (size_t i = 0; i < s.rows.size(); ++i) {
            const CField& f = *form->fields()[i];
            formtest::expectFieldMatchesRow(f, s.rows[i], i);
            EXPECT_EQ(f.attribute(), FIELD_ATTR_NONE) << f.name().c_str();
        }
    }
}

TEST(InterviewData, WholeNumberAnswersStartUnanswered)
{
    TaxData_Wizard_General g;
    for (CIntField* f : {&g.fld_language, &g.fld_citizen, &g.fld_elector, &g.fld_foreignprop, &g.fld_samename})
        EXPECT_EQ(f->value, -1) << f->name().c_str();
    EXPECT_FALSE(g.fld_bFireFighter.isChecked());
    EXPECT_FALSE(g.fld_bRescueVol.isChecked());
}

TEST(InterviewData, GeneralAnswersKeepAmountsAtLeastZeroButTheStudentLoanInterest)
{
    TaxData_Wizard_General g;
    g.fld_taxinstalment = -50.0;
    g.fld_otherdonation = -1.0;
    g.fld_342 = -2.0;
    g.fld_uniondue = -3.0;
    g.fld_StudentLoanInterest = -4.0;
    EXPECT_EQ(g.Calculate02(), 0);
    EXPECT_EQ(g.fld_taxinstalment.value, 0.0);
    EXPECT_EQ(g.fld_otherdonation.value, 0.0);
    EXPECT_EQ(g.fld_342.value, 0.0);
    EXPECT_EQ(g.fld_uniondue.value, 0.0);
    EXPECT_EQ(g.fld_StudentLoanInterest.value, -4.0);

    g.fld_taxinstalment = 1250.5;
    g.fld_uniondue = 120.0;
    g.Calculate02();
    EXPECT_EQ(g.fld_taxinstalment.value, 1250.5);
    EXPECT_EQ(g.fld_uniondue.value, 120.0);
}

TEST(InterviewData, TotalContributionsAreTheFourEntriesWhateverWasStored)
{
    TaxData_RRSPContrib r;
    r.fld_245 = 99999.0;
    r.fld_2 = 1000.0;
    r.fld_spouse_2 = 2000.0;
    r.fld_3 = 300.0;
    r.fld_spouse_3 = 400.0;
    EXPECT_EQ(r.Calculate02(), 0);
    // 1000 + 2000 + 300 + 400
    EXPECT_DOUBLE_EQ(r.fld_245.value, 3700.0);
    // The limit and the unused contributions are not part of it.
    r.fld_RRSP_limit = 10.0;
    r.fld_RRSP_Unused = 20.0;
    r.Calculate02();
    EXPECT_DOUBLE_EQ(r.fld_245.value, 3700.0);
}

TEST(InterviewData, DependantSlotsAreTwelveAndUnregistered)
{
    CWizData_Dependant d;
    EXPECT_EQ(d.typeId(), 3);
    EXPECT_EQ(d.kind(), FormKind::TaxWizard);
    EXPECT_TRUE(d.fields().empty());
    EXPECT_TRUE(d.worksheets().empty());
    EXPECT_EQ(d.slot(0), nullptr);
    EXPECT_EQ(d.slot(13), nullptr);
    for (int k = 1; k <= 12; ++k) {
        CWizData_Dependant::Slot* s = d.slot(k);
        ASSERT_TRUE(s) << k;
        EXPECT_EQ(s->fld_firstname.maxLength(), 80);
        EXPECT_EQ(s->fld_addr.maxLength(), 160);
        EXPECT_EQ(s->fld_relation.value, 0);
        EXPECT_EQ(s->fld_relation.attribute(), FIELD_ATTR_1);
        EXPECT_EQ(s->fld_Infirm.attribute(), FIELD_ATTR_1);
        EXPECT_EQ(s->fld_iProv.attribute(), FIELD_ATTR_1);
        EXPECT_FALSE(s->fld_dob.IsValid());
    }
    d.slot(1)->fld_netinc = -500.0;
    d.slot(12)->fld_netinc = 800.0;
    EXPECT_EQ(d.Calculate02(), 0);
    EXPECT_EQ(d.slot(1)->fld_netinc.value, 0.0);
    EXPECT_EQ(d.slot(12)->fld_netinc.value, 800.0);
}

TEST(InterviewData, MedicalGroupsOpenByTheirIdentifiers)
{
    CWizData_MedExp m;
    EXPECT_EQ(m.typeId(), 4);
    EXPECT_TRUE(m.fields().empty());
    EXPECT_TRUE(m.worksheets().empty());
    EXPECT_EQ(m.worksheet(100), &m.m_me.fld_medexp);
    EXPECT_EQ(m.worksheet(101), &m.m_spouse.fld_medexp);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(m.worksheet(k), &m.dependant(k)->fld_medexp) << k;
    for (int id : {0, 13, 99, 102, -1})
        EXPECT_EQ(m.worksheet(id), nullptr) << id;
    EXPECT_TRUE(m.m_me.fld_medexp.getName().IsEmpty());

    // Every group's worksheet runs: person, spouse and each dependant.
    m.m_me.fld_medexp.fld_attcare = -30.0;
    m.m_me.fld_medexp.fld_other = 200.0;
    m.m_spouse.fld_medexp.fld_van = 40.0;
    m.dependant(12)->fld_medexp.fld_other_fromslip = -100.0;
    m.dependant(12)->fld_medexp.fld_other = 150.0;
    EXPECT_EQ(m.Calculate02(), 0);
    EXPECT_EQ(m.m_me.fld_medexp.fld_attcare.value, 0.0);
    EXPECT_DOUBLE_EQ(m.m_me.fld_medexp.fld_total.value, 200.0);
    EXPECT_DOUBLE_EQ(m.m_spouse.fld_medexp.fld_total.value, 40.0);
    EXPECT_DOUBLE_EQ(m.dependant(12)->fld_medexp.fld_total.value, 50.0);  // 150 - 100
}

TEST(InterviewData, NoMessagesNoFilingRecordsAndOnePageEach)
{
    QWidget parent;
    TaxData_Wizard_General g;
    TaxData_LastYearAmounts l;
    TaxData_RRSPContrib r;
    CWizData_Dependant d;
    CWizData_MedExp m;
    for (CTaxData_Form* f : std::initializer_list<CTaxData_Form*>{&g, &l, &r}) {
        formtest::fillFields(f->fields(), 3);
        EXPECT_TRUE(formtest::validationMessages(*f).empty()) << f->typeId();
        EXPECT_TRUE(formtest::filedRecords(*f).empty()) << f->typeId();
    }
    const std::pair<CTaxData_Form*, const char*> pages[] = {{&g, "TaxForm_Wizard_General_tab1"},
                                                            {&l, "TaxForm_LastYearAmounts_tab1"},
                                                            {&r, "TaxForm_RRSPContrib_tab1"},
                                                            {&d, "TaxForm_Wizard_Dependant_tab1"},
                                                            {&m, "TaxForm_MedExpense_tab1"}};
    for (auto [f, cls] : pages) {
        int returned = -1;
        EXPECT_EQ(pageClasses(*f, &parent, returned), std::vector<QString>{QString::fromLatin1(cls)});
        EXPECT_EQ(returned, 1) << f->typeId();
    }
}

TEST(TaxNote, FifteenAmountsWithNegativesSumIntoTheTotal)
{
    TaxData_TaxNote note;
    note.box_16 = 12345.0;  // whatever was stored
    // 1 + 2 + ... + 15 = 120, with 3, 7 and 11 negative: 120 - 2 × (3 + 7 + 11) = 78; then
    // 0.25 on box 15 (15.25).
    for (int i = 1; i <= 15; ++i)
        *note.amount(i) = (i == 3 || i == 7 || i == 11) ? -i : i;
    note.box_15 = 15.25;
    EXPECT_EQ(note.Calculate02(), 0);
    EXPECT_DOUBLE_EQ(note.box_16.value, 78.25);
    // Empty amounts count as 0.
    TaxData_TaxNote empty;
    empty.box_4 = -12.5;
    empty.Calculate02();
    EXPECT_DOUBLE_EQ(empty.box_16.value, -12.5);
    EXPECT_EQ(note.amount(0), nullptr);
    EXPECT_EQ(note.amount(16), nullptr);
    EXPECT_EQ(note.description(1), &note.box_spec_1);
    EXPECT_EQ(note.description(15), &note.box_spec_15);
}

TEST(TaxNote, TheTitleIsTheName)
{
    TaxData_TaxNote note;
    CString name;
    note.GetDisplayName(name);
    EXPECT_EQ(name, "Tax Note");
    note.box_name = "Moving receipts";
    note.GetDisplayName(name);
    EXPECT_EQ(name, "Moving receipts");
    note.box_name = "   ";
    note.GetDisplayName(name);
    EXPECT_EQ(name, "Tax Note");
}

TEST(TaxNote, TitleDescriptionsAmountsAndTheNextYearBoxRoundTrip)
{
    TaxData_TaxNote note;
    note.box_ForNextYear = true;
    note.box_name = "Rental repairs";
    note.box_spec_1 = "Roof";
    note.box_1 = 1200.5;
    note.box_spec_15 = "Refund";
    note.box_15 = -200.0;
    note.Calculate02();

    TaxData_TaxNote back;
    ASSERT_TRUE(formtest::load(back, formtest::store(note)));
    EXPECT_TRUE(back.box_ForNextYear.isChecked());
    EXPECT_EQ(back.box_name.value, "Rental repairs");
    EXPECT_EQ(back.box_spec_1.value, "Roof");
    EXPECT_DOUBLE_EQ(back.box_1.value, 1200.5);
    EXPECT_EQ(back.box_spec_15.value, "Refund");
    EXPECT_DOUBLE_EQ(back.box_15.value, -200.0);
    // 1200.5 - 200
    EXPECT_DOUBLE_EQ(back.box_16.value, 1000.5);
    EXPECT_FALSE(back != note);
}

TEST(TaxNote, OnePageWithTheNotesFields)
{
    QWidget parent;
    TaxData_TaxNote note;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(note.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), 1u);
    auto* page = qobject_cast<TaxForm_TaxNote_tab1*>(pages.front());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->parent(), &parent);
    EXPECT_EQ(page->pageNumber(), 1);
    page->syncData();
    // Every field of the note has its widget; the total is shown only.
    EXPECT_EQ(page->bindings().all().size(), note.fields().size());
    auto* total = page->findChild<QLineEdit*>(QStringLiteral("box_16"));
    ASSERT_TRUE(total);
    EXPECT_FALSE(total->isEnabled());
    EXPECT_EQ(page->bindings().find(total)->kind, PageBindings::Kind::ShownAmount);
}
