// A stream over bytes in memory (a return file read at once) reads and refuses exactly as a
// stream over the device does: same values, same status, same message, at every cut.
#include "DependantInfoStruct.h"
#include "SampleForms.h"
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

QByteArray writeBytes(const std::function<void(MyDataStream&)>& body)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    body(ar);
    return bytes;
}

// A form in a block, a block holding two blocks, a dependant list and a text.
QByteArray buildStream()
{
    SampleForm form;
    form.fill();
    DependantInfoStruct deps;
    deps.AllocData(2);
    deps.getDep(1)->fld_FirstName = "Noor";
    return writeBytes([&](MyDataStream& ar) {
        ar.writeBlock([&](MyDataStream& s) { form.Serialize(formkit::kCurrentFileVersion, CString(), s); });
        ar.writeBlock([&](MyDataStream& s) {
            s.writeBlock([](MyDataStream& inner) { inner.writeInt32(11); });
            s.writeBlock([](MyDataStream& inner) { inner.writeString("inner text"); });
        });
        deps.serilize(formkit::kCurrentFileVersion, ar);
        ar.writeString("the end");
    });
}

struct Outcome {
    bool ok = false;
    MyDataStream::Status status = MyDataStream::Ok;
    CString error;
    CString form;  // the form's text export
    qint32 number = 0;
    CString text;
    CString last;
};

Outcome readStream(MyDataStream& ar)
{
    Outcome out;
    SampleForm form;
    ar.readBlock([&](MyDataStream& s) { form.Serialize(formkit::kCurrentFileVersion, CString(), s); });
    ar.readBlock([&](MyDataStream& s) {
        s.readBlock([&](MyDataStream& inner) { out.number = inner.readInt32(); });
        s.readBlock([&](MyDataStream& inner) { out.text = inner.readString(); });
    });
    DependantInfoStruct deps;
    deps.serilize(formkit::kCurrentFileVersion, ar);
    out.last = ar.readString();
    out.ok = ar.ok();
    out.status = ar.status();
    out.error = ar.errorText();
    form.SerializeXmlBody(out.form);
    return out;
}

Outcome fromMemory(const QByteArray& bytes)
{
    MyDataStream ar(bytes);
    return readStream(ar);
}

Outcome fromFile(const QByteArray& bytes)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    EXPECT_EQ(file.write(bytes), bytes.size());
    file.seek(0);
    MyDataStream ar(&file, MyDataStream::Loading);
    return readStream(ar);
}

void expectSame(const Outcome& a, const Outcome& b)
{
    EXPECT_EQ(a.ok, b.ok);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.error, b.error);
    EXPECT_EQ(a.form, b.form);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.last, b.last);
}

} // namespace

TEST(StreamFromMemory, ReadsWhatTheFileStreamReads)
{
    const QByteArray bytes = buildStream();
    const Outcome memory = fromMemory(bytes);
    ASSERT_TRUE(memory.ok) << memory.error.c_str();
    EXPECT_EQ(memory.number, 11);
    EXPECT_EQ(memory.text, "inner text");
    EXPECT_EQ(memory.last, "the end");
    expectSame(memory, fromFile(bytes));
}

TEST(StreamFromMemory, ATruncatedStreamIsRefusedAsTheFileStreamRefusesIt)
{
    const QByteArray bytes = buildStream();
    for (int length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        const Outcome memory = fromMemory(bytes.left(length));
        EXPECT_FALSE(memory.ok);
        EXPECT_FALSE(memory.error.IsEmpty());
        expectSame(memory, fromFile(bytes.left(length)));
    }
}

TEST(StreamFromMemory, LengthsBeyondTheEndGiveTheirMessages)
{
    struct Case {
        QByteArray bytes;
        MyDataStream::Status status;
        const char* message;
    };
    const Case cases[] = {
        {writeBytes([](MyDataStream& s) { s.writeInt32(9); s.writeRaw("abc", 3); }),
         MyDataStream::ReadCorruptData, "The file holds a text longer than the file itself."},
        {writeBytes([](MyDataStream& s) { s.writeRaw("\x02\x00", 2); }), MyDataStream::ReadPastEnd,
         "The file ends before its last record."},
        {writeBytes([](MyDataStream& s) { s.writeInt32(-1); }), MyDataStream::ReadCorruptData,
         "The file holds a text longer than the file itself."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MyDataStream ar(c.bytes);
        ar.readString();
        ar.readString();
        EXPECT_EQ(ar.status(), c.status);
        EXPECT_EQ(ar.errorText(), c.message);
    }
    // A block longer than what follows it.
    MyDataStream block(writeBytes([](MyDataStream& s) { s.writeInt32(50); s.writeInt32(1); }));
    bool ran = false;
    EXPECT_FALSE(block.readBlock([&ran](MyDataStream&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(block.errorText(), "The file holds a record longer than the file itself.");
}

TEST(StreamFromMemory, PeekLeavesTheBytesAndSkipMovesOn)
{
    MyDataStream ar(writeBytes([](MyDataStream& s) { s.writeInt32(1); s.writeInt32(2); s.writeInt32(3); }));
    EXPECT_EQ(ar.peek(4), QByteArray::fromHex("01000000"));
    EXPECT_EQ(ar.peek(100).size(), 12);
    EXPECT_TRUE(ar.skipRaw(4));
    EXPECT_FALSE(ar.skipRaw(9));  // more than what remains: nothing moves
    EXPECT_EQ(ar.readInt32(), 2);
    EXPECT_EQ(ar.bytesRemaining(), 4);
    EXPECT_TRUE(ar.ok());
    EXPECT_EQ(ar.device(), nullptr);
}
