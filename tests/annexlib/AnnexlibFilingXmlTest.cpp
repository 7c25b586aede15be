// The filing documents and checks of the T1135, T1013 and T185, given the templates by
// text as the program hands them over.
#include "FormkitClock.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T185.h"
#include <gtest/gtest.h>

namespace {

TemplateKeyMap t1013Templates()
{
    TemplateKeyMap k;
    k["softwarecode"] = "ABCH";
    k["version"] = "2025";
    k["t1013part1"] = "<d><sw>$$(softwarecode)</sw><v>$$(version)</v>\n";
    k["t1013part2"] = "<rep>$$(repid0)</rep>\n<grp>$$(groupid0)</grp>\n<sin>$$(sin)</sin>\n<name>$$(lastname)</name>\n";
    k["t1013partend"] = "</d>\n";
    return k;
}

void complete(TaxData_T1013New& f)
{
    f.fld_FirstName = "Ada";
    f.fld_LastName = "O'Neil & Sons";
    f.fld_SIN = "130 692 544";
    f.fld_RepID = "RP1234";
    f.fld_AuthLevel = 1;
    f.fld_bAllYears = 1;
    f.fld_SignDate = QDate(2026, 3, 1);
}

} // namespace

TEST(AnnexlibFilingXml, TheT1013DocumentFillsItsTemplatesInOrder)
{
    TaxData_T1013New f;
    complete(f);
    CString doc = "<?>";
    ASSERT_EQ(f.getT1013XMLContent(doc, t1013Templates()), 0);
    // The SIN as digits, the name escaped, an absent group left out.
    EXPECT_EQ(doc, "<?><d><sw>ABCH</sw><v>2025</v>\n<rep>RP1234</rep>\n<sin>130692544</sin>\n"
                   "<name>O&apos;Neil &amp; Sons</name>\n</d>\n");
}

TEST(AnnexlibFilingXml, AMissingT1013TemplateLeavesTheDocumentAsItWas)
{
    TaxData_T1013New f;
    complete(f);
    for (const char* missing : {"t1013part1", "t1013part2", "t1013partend"}) {
        TemplateKeyMap k = t1013Templates();
        k.erase(missing);
        CString doc = "kept";
        EXPECT_NE(f.getT1013XMLContent(doc, k), 0) << missing;
        EXPECT_EQ(doc, "kept") << missing;
    }
}

TEST(AnnexlibFilingXml, AT1135BodyWithoutItsCertificationPartKeepsWhatItWrote)
{
    TaxData_T1135New f;
    f.fld_FirstName = "Ada";
    f.fld_LastName = "Quill";
    f.fld_DebtsMaxCost = 101000.0;
    f.fld_DebtsIncome = 12.345;  // 12.35 as filed: cents rounded
    TemplateKeyMap k;
    k["t1135part2"] = "<tp>$$(firstname) $$(lastname)</tp>\n";
    CString body;
    EXPECT_EQ(f.getT1135XMLContent(body, k), kTemplateUnreadable);
    EXPECT_EQ(body, "<tp>Ada Quill</tp>\n<t1135:SpecifiedForeignPropertyData>\n"
                    "<t1135:SimplifiedReportingMethodIndicator>2</t1135:SimplifiedReportingMethodIndicator>\n"
                    "<t1135:PropertyCategory>\n<t1135:PropertyCategoryCode>3</t1135:PropertyCategoryCode>\n"
                    "<t1135:MaximumCostAmount>101000.00</t1135:MaximumCostAmount>\n"
                    "<t1135:IncomeAmount>12.35</t1135:IncomeAmount>\n"
                    "<t1135:GainLossAmount>0.00</t1135:GainLossAmount>\n</t1135:PropertyCategory>\n"
                    "</t1135:SpecifiedForeignPropertyData>\n");
}

TEST(AnnexlibFilingXml, ChecksCountTheirMessages)
{
    FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    std::list<CString> messages;

    TaxData_T1013New t1013;
    complete(t1013);
    EXPECT_EQ(t1013.Validate(1, messages), 0);
    t1013.fld_ExpiryDate = QDate(2026, 2, 1);  // before the signature
    t1013.fld_bAllYears = 0;                   // and no years
    EXPECT_EQ(t1013.Validate(1, messages), 2);
    // Cancelling every authorisation needs no level or years.
    t1013.fld_bCancelAll = 1;
    t1013.fld_ExpiryDate = QDate();
    messages.clear();
    EXPECT_EQ(t1013.Validate(1, messages), 0);

    TaxData_T185 t185;
    t185.fld_SIN = "130692544";
    t185.fld_PadAmount = 10.0;
    t185.fld_PadDate = QDate(2026, 3, 1);  // yesterday
    t185.fld_BankNum = "01";                // two digits
    t185.fld_BranchNum = "12345";
    t185.fld_AccountNum = "12345678";
    messages.clear();
    EXPECT_EQ(t185.ValidatePAD(1, messages), 2);
    t185.fld_PadDate = QDate(2026, 3, 2);
    t185.fld_BankNum = "001";
    messages.clear();
    EXPECT_EQ(t185.ValidatePAD(1, messages), 0);
    FormkitClock::setFixed(QDateTime());
}
