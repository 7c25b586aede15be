#pragma once
// A return tab of a couple made by rstool: Ann, a non-resident, and Bob, born in 1985 with 60,000
// of interest, who lives in the province given; the tab shows Bob, and the province's plug-ins are
// the program's own.
#include "CMultiProvsTaxMgr.h"
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include <QComboBox>
#include <QFileInfo>
#include <QLocale>

namespace tabtest {

struct SpouseProvinceTab : TabFixture {
    Form_Return* tab = nullptr;

    static QString programFolder() { return QFileInfo(QStringLiteral(RETURNSTUDIO_EXE)).absolutePath(); }

    void openCouple(int province)
    {
        CMultiProvsTaxMgr::SetPluginFolder(programFolder());
        const QString file = makeReturn(QStringLiteral("couple.r25"),
                                        {"new", "--juris", "14", "--spouse-juris", QString::number(province), "--plugins",
                                         programFolder(), "--set", "fld_FirstName=Ann", "--set2", "fld_FirstName=Bob",
                                         "--set2", "fld_DOB=1985-06-01", "--set2", "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(tab->ReturnData()->GetCurrentTaxData()->GetProvince(), province);
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        CMultiProvsTaxMgr::SetPluginFolder(QString());
    }

    template <class W> W* widget(BaseTaxPage* page, const char* name)
    {
        W* w = page->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    double amount(BaseTaxPage* page, const char* name)
    {
        return QLocale::c().toDouble(widget<DoubleLineEdit>(page, name)->text().remove(','));
    }
};

} // namespace tabtest
