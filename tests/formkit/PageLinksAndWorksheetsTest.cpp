// Line links, line ids, the event receiver and the worksheet dialog of the page base.
#include "PageTestSupport.h"
#include "MyEvent.h"
#include "PageTestFixture.h"
#include "PpgWizardPage.h"
#include "ScrollTaxForm.h"
#include "WorksheetDialog.h"
#include "CWSBaseData.h"
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using pagetest::whenDialogShows;

// Stands for the return tab: keeps the events pages send it.
class Receiver : public QWidget {
public:
    std::vector<std::pair<int, int>> events;  // type, value

protected:
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User || e->type() == QEvent::Type(BaseTaxPage::EventForwardEdit)) {
            if (auto* my = dynamic_cast<MyEvent*>(e)) {
                events.emplace_back(int(e->type()), my->value());
                return true;
            }
        }
        return QWidget::event(e);
    }
};

class Sheet : public CWSBaseData {
public:
    Sheet() : fld_in(0.0, 0), fld_out(0.0, 0)
    {
        addField(fld_in, "fld_in");
        addField(fld_out, "fld_out");
    }
    int Calculate() override
    {
        fld_out = fld_in * 2;
        return 0;
    }
    CFloatField fld_in;
    CFloatField fld_out;
};

class SheetPage : public PpgWizardPage {
public:
    SheetPage(Sheet* s, CTaxData_Form* form, QWidget* parent) : PpgWizardPage(s, form, parent), m_s(s)
    {
        in = new DoubleLineEdit(this);
        in->setObjectName("fld_in");
        out = new DoubleLineEdit(this);
        out->setObjectName("fld_out");
        out->setReadOnly(true);
    }
    void AssociateWorksheetData() override
    {
        bindAmount(in, m_s->fld_in);
        bindAmount(out, m_s->fld_out);
    }
    DoubleLineEdit* in;
    DoubleLineEdit* out;

private:
    Sheet* m_s;
};

// A page whose line 500 opens one worksheet page and line 600 two.
class WorksheetTaxPage : public PageUnderTest {
public:
    using PageUnderTest::PageUnderTest;
    PpgWizardPage* getWorksheetEditDlg(int line, long, QString& title) override
    {
        if (line != 500)
            return nullptr;
        title = "Line 500 worksheet";
        return new SheetPage(&first, form(), this);
    }
    int getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages) override
    {
        if (line == 600) {
            pages.push_back(new SheetPage(&first, form(), this));
            pages.push_back(new SheetPage(&second, form(), this));
        }
        return int(pages.size());
    }
    Sheet first;
    Sheet second;
};

TEST(PageLineLinks, FirstRegistrationOfALineWins)
{
    PageForm form;
    PageUnderTest page(&form);
    EXPECT_TRUE(page.addLineLink(30300, 0, ENUMTYPE_FORM(6), 1));
    EXPECT_FALSE(page.addLineLink(30300, 1, ENUMTYPE_FORM(150), 0));
    page.linkLine(page.amount, 30300, ENUMTYPE_FORM(9), 0);
    const BaseTaxPage::LineLink* link = page.findLineLink(30300);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->kind, 0);
    EXPECT_EQ(link->formType, ENUMTYPE_FORM(6));
    EXPECT_EQ(link->flag, 1);
    EXPECT_EQ(page.lineLinks().size(), 1u);
    EXPECT_EQ(page.findLineLink(30400), nullptr);
}

TEST(PageLineLinks, LinkGivesTheEntryItsLineAndTooltip)
{
    PageForm form;
    PageUnderTest page(&form);
    page.linkLine(page.amount, 12700, ENUMTYPE_FORM(4), 1);
    EXPECT_EQ(page.amount->lineId(), 12700);
    EXPECT_FALSE(page.amount->toolTip().isEmpty());
    EXPECT_EQ(page.amount->toolTip(), page.getTooltip(12700));
    EXPECT_TRUE(page.getTooltip(99999).isEmpty());
}

TEST(PageLineLinks, DoubleClickOnALinkedLineGoesToItsFormThroughTheTab)
{
    Receiver tab;
    PageForm form;
    auto* page = new PageUnderTest(&form, &tab);
    page->linkLine(page->amount, 16200, ENUMTYPE_FORM(125), 1);
    // The tab shows the page inside a scroll area: the page still talks to the tab.
    ScrollTaxForm scroll("white", &tab, page);
    EXPECT_EQ(scroll.getCtntWgt(), page);
    EXPECT_EQ(page->eventReceiver(), &tab);

    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->amount, &dbl);
    ASSERT_EQ(tab.events.size(), 1u);
    EXPECT_EQ(tab.events[0].first, BaseTaxPage::EventForwardEdit);
    EXPECT_EQ(tab.events[0].second, 125);
}

TEST(PageLineLinks, WithoutAReceiverNothingIsSent)
{
    PageForm form;
    PageUnderTest page(&form);
    page.linkLine(page.amount, 16200, ENUMTYPE_FORM(125), 1);
    page.openLine(16200);
    MyEvent e(5000, 0);
    EXPECT_FALSE(page.sendToReceiver(&e));
}

TEST(PageWorksheets, AcceptedWorksheetRecalculatesTheReturnOnce)
{
    PageForm form;
    WorksheetTaxPage page(&form);
    page.syncData();
    CalcRecorder calc(&page);
    QString title;
    whenDialogShows([&](WorksheetDialog* d) {
        title = d->windowTitle();
        auto* sheet = static_cast<SheetPage*>(d->pages().at(0));
        typeInto(sheet->in, "40");
        // The worksheet recalculates at once and shows its result.
        EXPECT_EQ(sheet->out->text(), "80.00");
        d->accept();
    });
    page.openLine(500);
    EXPECT_EQ(title, "Line 500 worksheet");
    EXPECT_EQ(page.first.fld_in, 40.0);
    ASSERT_EQ(calc.calls.size(), 1u);
    EXPECT_EQ(calc.calls[0].first, &form);
    EXPECT_EQ(calc.calls[0].second, nullptr);
}

TEST(PageWorksheets, CancelPutsTheWorksheetBack)
{
    PageForm form;
    WorksheetTaxPage page(&form);
    page.first.fld_in = 3.0;
    page.first.fld_out = 6.0;
    page.syncData();
    CalcRecorder calc(&page);
    whenDialogShows([](WorksheetDialog* d) {
        typeInto(static_cast<SheetPage*>(d->pages().at(0))->in, "99");
        d->reject();
    });
    page.openLine(500);
    EXPECT_EQ(page.first.fld_in, 3.0);
    EXPECT_EQ(page.first.fld_out, 6.0);
    EXPECT_TRUE(calc.calls.empty());
}

TEST(PageWorksheets, ALineWithSeveralPagesShowsThemAllWithTheDefaultTitle)
{
    PageForm form;
    WorksheetTaxPage page(&form);
    page.syncData();
    size_t shown = 0;
    QString title;
    whenDialogShows([&](WorksheetDialog* d) {
        shown = d->pages().size();
        title = d->windowTitle();
        d->reject();
    });
    page.openLine(600);
    EXPECT_EQ(shown, 2u);
    QString expected;
    page.getWSDefaultTitle(600, expected);
    EXPECT_EQ(title, expected);
}

TEST(PageWorksheets, ALineWithoutWorksheetOpensNothing)
{
    PageForm form;
    WorksheetTaxPage page(&form);
    page.syncData();
    CalcRecorder calc(&page);
    page.openLine(700);  // would block in exec() if a dialog opened
    EXPECT_TRUE(calc.calls.empty());
}

TEST(PageWorksheets, DialogAddsThePagesSizeAdjustments)
{
    Sheet s;
    auto* p1 = new SheetPage(&s, nullptr, nullptr);
    p1->m_nExtraWidth = 130;
    p1->m_nExtraHeight = 20;
    auto* p2 = new SheetPage(&s, nullptr, nullptr);
    p2->m_nExtraHeight = 100;
    WorksheetDialog d("t", nullptr);
    d.addPage(p1);
    d.addPage(p2);
    d.show();
    EXPECT_EQ(d.width(), WorksheetDialog::kBaseWidth + 130);
    EXPECT_EQ(d.height(), WorksheetDialog::kBaseHeight + 100);
    d.reject();
}

} // namespace

namespace {

// A worksheet with an amount "fld_x" and an amount of its own named "fld_y_1" beside "fld_y".
class CopySheet : public CWSBaseData {
public:
    CopySheet() : fld_x(0.0, 0), fld_y(0.0, 0), fld_y_1(0.0, 0)
    {
        addField(fld_x, "fld_x");
        addField(fld_y, "fld_y");
        addField(fld_y_1, "fld_y_1");
    }
    CFloatField fld_x;
    CFloatField fld_y;
    CFloatField fld_y_1;
};

// A page whose entries bear the fields' names, and a disabled "fld_x_1" beside "fld_x".
class CopyPage : public PpgWizardPage {
public:
    explicit CopyPage(CopySheet* s) : PpgWizardPage(s, nullptr, nullptr)
    {
        for (const char* name : {"fld_x", "fld_x_1", "fld_y", "fld_y_1"}) {
            auto* e = new DoubleLineEdit(this);
            e->setObjectName(QLatin1String(name));
        }
        findChild<DoubleLineEdit*>(QStringLiteral("fld_x_1"))->setEnabled(false);
    }
    void AssociateWorksheetData() override { bindFieldsByName(m_data->fields()); }
};

} // namespace

// Binding by name: "fld_x_1", named after a field with "_1" appended, shows that field again and
// never writes it; "fld_y_1" is a field of its own and keeps its own entry.
TEST(PageWorksheets, ACopyNamedWithOneShowsItsFieldAgain)
{
    CopySheet sheet;
    CopyPage page(&sheet);
    page.syncData();
    std::map<QString, std::pair<PageBindings::Kind, CField*>> bound;
    for (const PageBindings::Binding& b : page.bindings().all())
        bound[b.name] = {b.kind, b.field};
    ASSERT_EQ(bound.size(), 4u);
    EXPECT_EQ(bound["fld_x_1"], std::make_pair(PageBindings::Kind::ShownAmount, static_cast<CField*>(&sheet.fld_x)));
    EXPECT_EQ(bound["fld_y_1"], std::make_pair(PageBindings::Kind::Amount, static_cast<CField*>(&sheet.fld_y_1)));
    EXPECT_EQ(bound["fld_x"].second, &sheet.fld_x);
    sheet.fld_x = 12.5;
    page.GetDataFromDoc();
    EXPECT_EQ(page.findChild<DoubleLineEdit*>(QStringLiteral("fld_x_1"))->text(), "12.50");
}
