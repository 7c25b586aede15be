// rstool calc: a return made by rstool, calculated and printed field by field.
#include "DocumentTestSupport.h"
#include "TaxData_T1KSNew.h"

namespace {
constexpr double kTolerance = 1e-6;

class CalcRstool : public DocumentTest {
protected:
    // "FIELD=VALUE" lines by field, in the order printed.
    static std::vector<std::pair<QString, QString>> lines(const QString& out)
    {
        std::vector<std::pair<QString, QString>> result;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int eq = line.indexOf(QLatin1Char('='));
            result.emplace_back(line.left(eq), line.mid(eq + 1));
        }
        return result;
    }
};
} // namespace

TEST_F(CalcRstool, PrintsTheCalculatedFieldsOfEitherPerson)
{
    const QString file = path(QStringLiteral("couple.r25"));
    // A deemed resident (code 14) with 60000 of employment income; the spouse with 5000.
    ASSERT_EQ(rstool({"new", "--juris", "14", "--spouse-juris", "14", "--set", "fld_177=2", "--set",
                      "fld_DOB=1985-06-15", "--set", "fld_ws_101=60000", "--set2", "fld_177=2", "--set2",
                      "fld_DOB=1985-06-15", "--set2", "fld_ws_101=5000", "-o", file}),
              0);

    QString out;
    const QString fields = QStringLiteral("fld_260,fld_303,fld_429,93:TaxBalanceDue,"
                                          "fld_ws_spouseinc.fld_SpouseIncomeLine236,fld_FirstName");
    ASSERT_EQ(rstool({"calc", file, "--print", fields}, &out), 0);
    const auto printed = lines(out);
    ASSERT_EQ(printed.size(), 6u) << out.toStdString();
    const QStringList names = fields.split(QLatin1Char(','));
    for (size_t i = 0; i < printed.size(); ++i)
        EXPECT_EQ(printed[i].first, names[int(i)]);
    // Taxable income 60000; spouse amount 16129 - 5000 = 11129; credits (16129 + 1471 +
    // 11129) x 14.5 % = 4165.705 against 8857.505 of tax: line 42900 4691.8; with the 48 %
    // surtax 2252.064 the summary's balance is 6943.864.
    EXPECT_EQ(printed[0].second, QStringLiteral("60000"));
    EXPECT_NEAR(printed[1].second.toDouble(), 11129.0, kTolerance);
    EXPECT_NEAR(printed[2].second.toDouble(), 4691.8, kTolerance);
    EXPECT_NEAR(printed[3].second.toDouble(), 6943.864, kTolerance);
    EXPECT_EQ(printed[4].second, QStringLiteral("5000"));
    // Every digit of the double, no exponent: the text reads back as exactly the amount the
    // same calculation gives in this process.
    EXPECT_FALSE(printed[3].second.contains(QLatin1Char('e')));
    std::unique_ptr<ReturnFileData> data;
    ASSERT_EQ(open(file, data), 0);
    data->Calculate(-1, nullptr);
    EXPECT_EQ(printed[3].second.toDouble(),
              data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetSummary()->TaxBalanceDue.value);

    ASSERT_EQ(rstool({"calc", file, "--person", "2", "--print", "fld_236,fld_ws_spouseinc.fld_SpouseIncomeLine236"},
                     &out),
              0);
    EXPECT_EQ(out, QStringLiteral("fld_236=5000\nfld_ws_spouseinc.fld_SpouseIncomeLine236=60000\n"));
}

TEST_F(CalcRstool, RefusesWhatItCannotPrint)
{
    const QString file = path(QStringLiteral("single.r25"));
    ASSERT_EQ(rstool({"new", "--juris", "14", "-o", file}), 0);
    QString out;
    EXPECT_NE(rstool({"calc", file, "--print", "fld_nothing"}, &out), 0);
    EXPECT_NE(rstool({"calc", file, "--print", "168:fld_13300"}, &out), 0);  // code 14 holds no Schedule C
    EXPECT_NE(rstool({"calc", file, "--person", "2", "--print", "fld_236"}, &out), 0);
    EXPECT_NE(rstool({"calc", file}, &out), 0);
    EXPECT_NE(rstool({"calc", path(QStringLiteral("absent.r25")), "--print", "fld_236"}, &out), 0);
    EXPECT_TRUE(out.isEmpty());
}
