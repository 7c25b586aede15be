#include "MyDataStream.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace {
QByteArray write(const std::function<void(MyDataStream&)>& fn)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    fn(ar);
    return bytes;
}
} // namespace

TEST(MyDataStream, IntegersAreLittleEndian)
{
    QByteArray b = write([](MyDataStream& s) { s.writeInt32(66098); s.writeInt32(2025); s.writeInt32(-100); });
    // 66098 = 0x00010232, 2025 = 0x000007E9, -100 = 0xFFFFFF9C
    EXPECT_EQ(b.toHex(), QByteArray("32020100" "e9070000" "9cffffff"));
}

TEST(MyDataStream, ReadPastEndIsRefusedAndSticks)
{
    QByteArray b = write([](MyDataStream& s) { s.writeInt32(7); });
    b.chop(1);
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    EXPECT_EQ(ar.readInt32(), 0);
    EXPECT_EQ(ar.status(), MyDataStream::ReadPastEnd);
    EXPECT_FALSE(ar.errorText().IsEmpty());
    EXPECT_EQ(ar.readDouble(), 0.0);
    EXPECT_EQ(ar.status(), MyDataStream::ReadPastEnd);
}

TEST(MyDataStream, LengthsAndCountsAreBoundedByWhatRemains)
{
    struct Case {
        const char* what;
        std::function<void(MyDataStream&)> writer;
        std::function<void(MyDataStream&)> reader;
    };
    const std::vector<Case> cases = {
        {"string longer than the file", [](MyDataStream& s) { s.writeInt32(1000000); s.writeRaw("abc", 3); },
         [](MyDataStream& s) { s.readString(); }},
        {"negative string length", [](MyDataStream& s) { s.writeInt32(-5); },
         [](MyDataStream& s) { s.readString(); }},
        {"count of more items than bytes", [](MyDataStream& s) { s.writeInt32(50); s.writeInt32(1); },
         [](MyDataStream& s) { s.readCount(4); }},
        {"block longer than the file", [](MyDataStream& s) { s.writeInt32(0x7fffffff); },
         [](MyDataStream& s) { s.readBlock(nullptr); }},
    };
    for (const auto& c : cases) {
        QByteArray b = write(c.writer);
        QBuffer buf(&b);
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, MyDataStream::Loading);
        c.reader(ar);
        EXPECT_FALSE(ar.ok()) << c.what;
    }
}

TEST(MyDataStream, NonFiniteAmountIsCorrupt)
{
    QByteArray b = write([](MyDataStream& s) { s.writeRaw("\x00\x00\x00\x00\x00\x00\xf8\x7f", 8); });  // NaN
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    EXPECT_EQ(ar.readDouble(), 0.0);
    EXPECT_EQ(ar.status(), MyDataStream::ReadCorruptData);
}

TEST(MyDataStream, BlockKeepsAReaderInsideItsBounds)
{
    // The body reads more than its block holds: that fails, but the outer stream stops
    // at the block's end and reports the failure.
    QByteArray b = write([](MyDataStream& s) {
        s.writeBlock([](MyDataStream& in) { in.writeInt32(1); });
        s.writeInt32(12345);
    });
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    bool ok = ar.readBlock([](MyDataStream& in) { in.readInt32(); in.readInt32(); });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ar.ok());
}

TEST(MyDataStream, TextKeepsUtf8)
{
    CString text("Montréal — Québec");
    QByteArray b = write([&](MyDataStream& s) { s.writeString(text); });
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    EXPECT_EQ(ar.readString(), text);
    EXPECT_TRUE(ar.ok());
}
