// The pages of a return fit a 1366 x 768 screen beside the tree at the default font size, with
// their amount columns in sight; the font size setting still makes them larger or smaller.
#include "CMultiProvsTaxMgr.h"
#include "FormReturnTestSupport.h"
#include "ReturnTabStyles.h"
#include "ScrollTaxForm.h"
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTabWidget>

using tabtest::TabFixture;

namespace {

QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

struct PageScaleTest : TabFixture {
    void SetUp() override
    {
        TabFixture::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
    }
    void TearDown() override
    {
        window->hide();
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }
};

} // namespace

TEST(PageScale, TheDefaultSizeGivesThePagesTheirDesignedFontAndEveryStepStillCounts)
{
    // 12 x 2/3 = 8 points; 14 -> 9.33 -> 9; 16 -> 10.67 -> 11; 20 -> 13.33 -> 13.
    EXPECT_EQ(ReturnTabStyles::PagePoints(12), 8);
    EXPECT_EQ(ReturnTabStyles::PagePoints(14), 9);
    EXPECT_EQ(ReturnTabStyles::PagePoints(16), 11);
    EXPECT_EQ(ReturnTabStyles::PagePoints(20), 13);
    EXPECT_EQ(ReturnTabStyles::PagePoints(6), 6);  // never below 6 points
    int last = 0;
    for (int size = 6; size <= 20; size += 2) {
        EXPECT_GE(ReturnTabStyles::PagePoints(size), last) << size;
        last = ReturnTabStyles::PagePoints(size);
    }
}

TEST_F(PageScaleTest, EveryPageOfBothPersonsFitsA1366By768ScreenAtTheDefaultSize)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("couple.r25"),
                                       {"new", "--juris", "14", "--spouse-juris", "9", "--plugins", programFolder(),
                                        "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob"}));
    ASSERT_TRUE(tab);
    ASSERT_EQ(window->FontSize(), 12);
    window->resize(1366, 768);
    window->show();
    QCoreApplication::processEvents();

    auto* pageTabs = shelltest::child<QTabWidget>(tab, QStringLiteral("tabForm"));
    auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
    ASSERT_EQ(persons->count(), 2);
    for (int person = 0; person < 2; ++person) {
        persons->setCurrentIndex(person);
        ASSERT_EQ(pageTabs->count(), 6);
        for (int i = 0; i < pageTabs->count(); ++i) {
            pageTabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            auto* wrapper = qobject_cast<ScrollTaxForm*>(pageTabs->widget(i));
            ASSERT_TRUE(wrapper);
            BaseTaxPage* page = wrapper->getCtntWgt();
            const std::string name = page->objectName().toStdString();
            EXPECT_EQ(wrapper->horizontalScrollBar()->maximum(), 0) << person << " " << name;
            // The amount columns lie inside what is shown.
            for (DoubleLineEdit* e : page->findChildren<DoubleLineEdit*>()) {
                if (e->isHidden())
                    continue;
                const int right = e->mapTo(wrapper->viewport(), QPoint(e->width(), 0)).x();
                EXPECT_LE(right, wrapper->viewport()->width()) << person << " " << name << " "
                                                               << e->objectName().toStdString();
            }
        }
    }
}

TEST_F(PageScaleTest, TheFontSizeSettingStillMakesThePagesLarger)
{
    Form_Return* tab = open(makeReturn(QStringLiteral("ann.r25")));
    ASSERT_TRUE(tab);
    const auto pageFontPoints = [tab]() {
        auto* label = tab->Pages().first()->findChild<QLabel*>();
        return label ? label->font().pointSizeF() : 0.0;
    };
    window->show();
    QCoreApplication::processEvents();
    const double before = pageFontPoints();
    EXPECT_EQ(before, 8.0);
    action("actionLarge")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(pageFontPoints(), 9.0);
    action("actionSmall")->trigger();
    action("actionSmall")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(pageFontPoints(), 7.0);  // 10 x 2/3 = 6.67
}
