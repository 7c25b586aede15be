// The table of the self-governing Yukon First Nations: row 0 stands for none, every other row
// names one First Nation with its settlement number.
#include "FirstNationTable.h"
#include <QString>
#include <gtest/gtest.h>
#include <set>

TEST(FirstNationTable, RowZeroIsNoneAndEveryOtherRowOneFirstNation)
{
    ASSERT_EQ(g_FirstNationTotal, 12);
    EXPECT_STREQ(g_FirstNationInfo[0].name, "");
    EXPECT_STREQ(g_FirstNationInfo[0].id, "");
    EXPECT_EQ(g_FirstNationInfo[0].value, 0.0);
    std::set<QString> ids;
    for (int i = 1; i < g_FirstNationTotal; ++i) {
        const FirstNationInfo& row = g_FirstNationInfo[i];
        const QString name = QString::fromUtf8(row.name);
        EXPECT_FALSE(name.isEmpty()) << i;
        EXPECT_EQ(name, name.trimmed()) << i;
        const QString id = QString::fromLatin1(row.id);
        EXPECT_TRUE(id.startsWith("110") && id.size() == 5) << i;
        EXPECT_TRUE(ids.insert(id).second) << i;
        EXPECT_EQ(row.value, double(i));
    }
    // 11005 and 11008 are not in use.
    EXPECT_EQ(ids.count("11005") + ids.count("11008"), 0u);
    EXPECT_EQ(QString::fromUtf8(g_FirstNationInfo[8].name), QString::fromUtf8("Ta'an Kw\u00e4ch'\u00e4n"));
    EXPECT_EQ(QString::fromLatin1(g_FirstNationInfo[8].id), "11010");
}
