#pragma once
// A couple's return in a tab, opened on the side of a spouse who lives in a province, for the
// tests of that province's designed pages.
#include "FormReturnTestSupport.h"
#include "IndividualTaxData.h"
#include "StyledCheckBox.h"
#include <QComboBox>

namespace tabtest {

// A return made by rstool with the program's plug-ins: the taxpayer in juris 14, the spouse
// (born 1985, 60,000 of interest) in the province, the tab showing the spouse's side.
struct SpouseProvinceTab : PluginTabFixture {
    Form_Return* tab = nullptr;

    // Opens the return with the spouse in `juris` (the province's number); `tab` stays null on a
    // failure.
    void openSpouseIn(const QString& name, const char* juris, int province)
    {
        const QString file = makeReturn(name, {"new", "--juris", "14", "--spouse-juris", juris, "--plugins",
                                               programFolder(), "--set", "fld_FirstName=Ann", "--set2",
                                               "fld_FirstName=Bob", "--set2", "fld_DOB=1985-06-01", "--set2",
                                               "fld_121=60000"});
        tab = open(file);
        ASSERT_TRUE(tab);
        auto* persons = shelltest::child<QComboBox>(tab, QStringLiteral("comboBox"));
        ASSERT_EQ(persons->count(), 2);
        persons->setCurrentIndex(1);
        ASSERT_EQ(int(tab->ReturnData()->GetCurrentTaxData()->GetProvince()), province);
    }

    template <class W> W* widget(BaseTaxPage* page, const char* name)
    {
        W* w = page->findChild<W*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    // Ticks the claim box `box` on the page: the claimed line `claimed` shows `amount` where it
    // showed 0, the line `total` grows by as much, and the return is marked changed.
    void expectTickAdds(BaseTaxPage* page, const char* box, const char* claimed, const char* total, double amount)
    {
        auto* claim = widget<StyledCheckBox>(page, box);
        auto* line = widget<DoubleLineEdit>(page, claimed);
        auto* sum = widget<DoubleLineEdit>(page, total);
        ASSERT_TRUE(claim && line && sum);
        ASSERT_FALSE(claim->isChecked());
        EXPECT_EQ(line->text(), QStringLiteral("0.00"));
        double before = 0.0;
        ASSERT_TRUE(sum->value(&before));
        claim->click();
        EXPECT_TRUE(claim->isChecked());
        EXPECT_EQ(line->text(), line->format(amount));
        double after = 0.0;
        ASSERT_TRUE(sum->value(&after));
        EXPECT_DOUBLE_EQ(after - before, amount);
        EXPECT_TRUE(tab->IsChanged());
    }
};

} // namespace tabtest
