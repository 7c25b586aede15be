#include "AppTestSupport.h"
#include "CBasicEvent.h"
#include <QSqlQuery>
#include <QVariant>
#include <cstring>
#include <string>

using apptest::TempStore;

namespace {
std::string encode(const std::string& in, unsigned bufferSize = 511, int* result = nullptr)
{
    std::string buffer(bufferSize, '\x7f');
    unsigned size = bufferSize;
    const int r = EncodeText64(reinterpret_cast<const unsigned char*>(in.data()), unsigned(in.size()), &buffer[0], size);
    if (result)
        *result = r;
    if (r != 0)
        return std::string();
    EXPECT_EQ(buffer[size - 1], '\0');
    return std::string(buffer.data(), size - 1);
}

std::string decode(const std::string& text, int capacity = 600, int* result = nullptr)
{
    std::string out(size_t(capacity), '\0');
    int size = capacity;
    const int r = DecodeText64(text.data(), int(text.size()), reinterpret_cast<unsigned char*>(&out[0]), size);
    if (result)
        *result = r;
    return out.substr(0, size_t(size));
}

struct HistoryRow {
    int uid;
    QString msg;
    bool stamped;
};

std::vector<HistoryRow> rows(QSqlDatabase& db, int eventId)
{
    std::vector<HistoryRow> out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select uid, msg, event_time from tb_history where eventid=:e order by id"));
    q.bindValue(QStringLiteral(":e"), eventId);
    q.exec();
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString(), !q.value(2).isNull()});
    return out;
}
} // namespace

TEST(Text64, OutputSizesFollowTheGroupsOfThree)
{
    struct Case {
        size_t inputBytes;
        size_t chars;
    };
    const Case cases[] = {{0, 0}, {1, 4}, {2, 4}, {3, 4}, {4, 8}, {54, 72}};
    for (const Case& c : cases) {
        const std::string text = encode(std::string(c.inputBytes, 'q'));
        EXPECT_EQ(text.size(), c.chars) << c.inputBytes;
    }
    // A short last group pads with the character of index 0, the one that encodes zero bits.
    const std::string zeros = encode(std::string(3, '\0'));
    const std::string one = encode("A");
    EXPECT_EQ(one[2], zeros[0]);
    EXPECT_EQ(one[3], zeros[0]);
}

TEST(Text64, BufferRuleAllows377BytesInTheHistoryBuffer)
{
    int result = 1;
    const std::string text = encode(std::string(377, 'z'), 511, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text.size(), 504u + 1u);   // 504 characters and the one line break
    EXPECT_EQ(text[72], '\n');
    EXPECT_EQ(text.find('\n', 73), std::string::npos);
    encode(std::string(378, 'z'), 511, &result);
    EXPECT_EQ(result, -1);
}

TEST(Text64, DecodingRestoresTheBytesAndSkipsForeignCharacters)
{
    const std::string samples[] = {"1767225600", "x", "ab", "Brindlewharf \xc3\xa9t\xc3\xa9", std::string(200, '\x01')};
    for (const std::string& s : samples) {
        const std::string text = encode(s);
        std::string decoded = decode(text);
        // A short last group decodes to padding zeros, which readers take as the end.
        ASSERT_GE(decoded.size(), s.size());
        EXPECT_EQ(decoded.substr(0, s.size()), s);
        EXPECT_EQ(decoded.find_first_not_of('\0', s.size()), std::string::npos);
        std::string noisy = text;
        noisy.insert(2, "\n \x01");
        EXPECT_EQ(decode(noisy), decoded);
    }
    const std::string time = encode("1767225600");
    EXPECT_EQ(time.size(), 16u);
    EXPECT_EQ(decode(time), std::string("1767225600\0\0", 12));
}

TEST(Text64, DecodingStopsAtTheBufferAndDropsAnIncompleteGroup)
{
    const std::string text = encode("abcdef");
    int result = 0;
    const std::string partial = decode(text, 4, &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(partial, "abcd");
    EXPECT_EQ(decode(text.substr(0, 6)), "abc");
}

TEST(History, FirstStartEventIsEncodedStampedAndReplaced)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    QSqlDatabase& db = s.db.Database();
    EXPECT_EQ(CountHistoryEvents(db, 1001), 0);
    EXPECT_GT(SaveHistoryEvent(db, 0, 1001, QStringLiteral("1767225600"), true, true, true), 0);
    EXPECT_GT(SaveHistoryEvent(db, 0, 1001, QStringLiteral("1767225700"), true, true, true), 0);
    const std::vector<HistoryRow> r = rows(db, 1001);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].uid, 0);
    EXPECT_TRUE(r[0].stamped);
    EXPECT_NE(r[0].msg, QStringLiteral("1767225700"));
    const std::string decoded = decode(r[0].msg.toStdString());
    EXPECT_STREQ(decoded.c_str(), "1767225700");
    EXPECT_EQ(CountHistoryEvents(db, 1001), 1);
}

TEST(History, FilingEventsAreReplacedPerTaxpayer)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    QSqlDatabase& db = s.db.Database();
    const int ann = SaveTaxpayerRecord(db, QStringLiteral("046454286"), QStringLiteral("Ann Lee"), "", "");
    const int bob = SaveTaxpayerRecord(db, QStringLiteral("130692544"), QStringLiteral("Bob Roy"), "", "");
    ASSERT_GT(ann, 0);
    ASSERT_GT(bob, 0);
    ASSERT_NE(ann, bob);
    SaveHistoryEvent(db, ann, 1018, QStringLiteral("first"), false, false, true);
    SaveHistoryEvent(db, bob, 1018, QStringLiteral("bob"), false, false, true);
    SaveHistoryEvent(db, ann, 1018, QStringLiteral("second"), false, false, true);
    const std::vector<HistoryRow> r = rows(db, 1018);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].uid, bob);
    EXPECT_EQ(r[1].uid, ann);
    EXPECT_EQ(r[1].msg, QStringLiteral("second"));
    EXPECT_FALSE(r[1].stamped);
}

TEST(History, TaxpayerRecordUpdatesTheNewestRowOfItsNumber)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    QSqlDatabase& db = s.db.Database();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', '046454286')")));
    ASSERT_TRUE(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin, phone) values ('', '046454286', '555')")));
    EXPECT_EQ(SaveTaxpayerRecord(db, QStringLiteral("046454286"), QStringLiteral("Ann Lee"), "", ""), 2);
    q.exec(QStringLiteral("select name, phone from tb_taxpayers where id=2"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(q.value(1).toString(), QString());
}

TEST(History, MessageTooLongToEncodeIsNotStored)
{
    TempStore s;
    ASSERT_EQ(s.openResult, 0);
    EXPECT_EQ(SaveHistoryEvent(s.db.Database(), 0, 1001, QString(378, QLatin1Char('x')), true, true, false), 0);
    EXPECT_EQ(CountHistoryEvents(s.db.Database(), 1001), 0);
}
