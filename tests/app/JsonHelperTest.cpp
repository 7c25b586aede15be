#include "JsonHelper.h"
#include <gtest/gtest.h>

TEST(JsonHelper, ReadsTheAnswerObjectWithAStatusWord)
{
    JsonHelper json;
    ASSERT_EQ(json.Parse(QString::fromUtf8(R"({"message":"Envoyé","sr_id":57,"success":true,"data":[{"v":1}],)"
                                           R"("ratio":2.5,"flag":"yes"})")),
              0);
    QString text = QStringLiteral("old");
    EXPECT_EQ(json.GetString(QStringLiteral("message"), text), 0);
    EXPECT_EQ(text, QString::fromUtf8("Envoyé"));
    // A number read as text is the text of the number.
    EXPECT_EQ(json.GetString(QStringLiteral("sr_id"), text), 0);
    EXPECT_EQ(text, QStringLiteral("57"));
    int number = -1;
    EXPECT_EQ(json.GetInt(QStringLiteral("sr_id"), number), 0);
    EXPECT_EQ(number, 57);
    // Not a whole number: 0.
    EXPECT_EQ(json.GetInt(QStringLiteral("ratio"), number), 0);
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(json.GetBool(QStringLiteral("success")));
    EXPECT_FALSE(json.GetBool(QStringLiteral("flag")));  // not a flag
    EXPECT_EQ(json.Status(), 0);
    EXPECT_EQ(json.GetArray(QStringLiteral("data")).size(), 1);
    EXPECT_TRUE(json.GetArray(QStringLiteral("message")).isEmpty());

    // A missing key: 99, the value unchanged.
    text = QStringLiteral("kept");
    number = 7;
    EXPECT_EQ(json.GetString(QStringLiteral("status"), text), 99);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(json.GetInt(QStringLiteral("status"), number), 99);
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(json.GetBool(QStringLiteral("status")));
    EXPECT_EQ(json.Status(), 99);
    EXPECT_TRUE(json.GetArray(QStringLiteral("status")).isEmpty());
    EXPECT_EQ(json.Status(), 99);  // an array read leaves the status
}

TEST(JsonHelper, TextThatIsNoJsonKeepsTheObjectItHad)
{
    JsonHelper fresh;
    EXPECT_EQ(fresh.Parse(QStringLiteral("<html>Bad gateway</html>")), 99);
    QString text;
    EXPECT_EQ(fresh.GetString(QStringLiteral("message"), text), 99);

    JsonHelper json;
    ASSERT_EQ(json.Parse(QStringLiteral(R"({"message":"first"})")), 0);
    EXPECT_EQ(json.Parse(QStringLiteral(R"({"message":)")), 99);
    EXPECT_EQ(json.GetString(QStringLiteral("message"), text), 0);
    EXPECT_EQ(text, QStringLiteral("first"));
    // An array is JSON, but not an object: the object held stays.
    EXPECT_EQ(json.Parse(QStringLiteral("[1,2]")), 0);
    EXPECT_EQ(json.GetString(QStringLiteral("message"), text), 0);
    EXPECT_EQ(text, QStringLiteral("first"));
}
