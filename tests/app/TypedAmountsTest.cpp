// Amounts typed on the return form's pages, the way a user types them (keys, then Tab), are
// kept through the recalculation, the save and the next opening.
#include "CMultiProvsTaxMgr.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

using tabtest::TabFixture;

namespace {

QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

// The coupled return of a non-resident (code 14) whose spouse lives in Ontario.
QStringList coupledReturn()
{
    return {"new", "--juris", "14", "--spouse-juris", "9", "--plugins", programFolder(), "--set",
            "fld_FirstName=Ann", "--set", "fld_177=2", "--set2", "fld_FirstName=Bob"};
}

struct TypedAmountsTest : TabFixture {
    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        window->hide();
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }

    // Shows the page that holds the entry, then types the keys into it and presses Tab.
    static void typeAndTab(Form_Return* tab, DoubleLineEdit* edit, const QString& keys)
    {
        auto* pages = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
        for (int i = 0; i < pages->count(); ++i) {
            auto* wrapper = qobject_cast<ScrollTaxForm*>(pages->widget(i));
            if (wrapper && wrapper->getCtntWgt()->isAncestorOf(edit))
                pages->setCurrentIndex(i);
        }
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        }
        QKeyEvent tabKey(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &tabKey);
    }
};

} // namespace

TEST_F(TypedAmountsTest, LineTenThousandOneHundredKeepsWhatIsTypedThroughSaveAndReopen)
{
    const QString file = makeReturn(QStringLiteral("couple.r25"), coupledReturn());
    Form_Return* tab = open(file);
    ASSERT_TRUE(tab);
    DoubleLineEdit* line101 = tabtest::amountEntry(tab, QStringLiteral("fld_101"));
    ASSERT_TRUE(line101);

    typeAndTab(tab, line101, QStringLiteral("60000"));
    EXPECT_FALSE(line101->hasFocus());  // Tab moved on
    EXPECT_EQ(line101->text(), QStringLiteral("60,000.00"));
    TaxData_T1New* t1 = tab->ReturnData()->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1();
    EXPECT_EQ(t1->fld_101.value, 60000.0);
    // Total income is line 10100 alone.
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_150"))->text(), QStringLiteral("60,000.00"));
    EXPECT_TRUE(window->ReturnSummaryText().startsWith(QStringLiteral("[Total Income]=60000.00")))
        << window->ReturnSummaryText().toStdString();

    action("actionSave_Return")->trigger();
    EXPECT_FALSE(tab->IsChanged());
    action("actionClose_Return")->trigger();
    ASSERT_EQ(window->OpenReturns(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Form_Return* again = open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(tabtest::amountEntry(again, QStringLiteral("fld_101"))->text(), QStringLiteral("60,000.00"));
    EXPECT_EQ(tabtest::amountEntry(again, QStringLiteral("fld_150"))->text(), QStringLiteral("60,000.00"));
}

TEST_F(TypedAmountsTest, EveryIncomeLineOpenToTypingKeepsItsAmount)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("lines.r25"), coupledReturn()));
    ASSERT_TRUE(tab);
    BaseTaxPage* income = nullptr;
    for (BaseTaxPage* p : tab->Pages())
        if (p->objectName() == QLatin1String("TaxForm_T1New_tab2"))
            income = p;
    ASSERT_TRUE(income);

    QStringList typed;
    for (DoubleLineEdit* e : income->findChildren<DoubleLineEdit*>()) {
        if (e->isReadOnly() || !e->isEnabled() || !income->bindings().isBound(e))
            continue;
        typed << e->objectName();
        typeAndTab(tab, e, QStringLiteral("1000"));
    }
    EXPECT_EQ(typed.size(), 21) << typed.join(' ').toStdString();
    for (const QString& name : typed)
        EXPECT_EQ(tabtest::amountEntry(tab, name)->text(), QStringLiteral("1,000.00")) << name.toStdString();

    // Total income adds lines 10100, 10400, 11400, 11500, 11700, 11900, 12000, 12100, 12200,
    // 12800, 12900, 12905, 13000, 13010, 14400 and 14500: 16 x 1000. Lines 10105, 10300,
    // 11410, 12010 and 12799 only say what part of another line is what.
    EXPECT_EQ(tabtest::amountEntry(tab, QStringLiteral("fld_150"))->text(), QStringLiteral("16,000.00"));

    // Every line that cannot be typed into says where its amount comes from.
    for (DoubleLineEdit* e : income->findChildren<DoubleLineEdit*>()) {
        if (e->isReadOnly() && e->isEnabled()) {
            EXPECT_FALSE(e->toolTip().isEmpty()) << e->objectName().toStdString();
        }
    }
}
