#include "CPersonalSettings.h"
#include "MyDataStream.h"
#include <QBuffer>
#include <gtest/gtest.h>

TEST(PersonalSettings, BlockHoldsAOneAndTheFiveWordsInOrder)
{
    CPersonalSettings s;
    s.SetViewState(false, 1, 7);
    s.SetViewState(true, 3, 42);
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    MyDataStream out(&buf, MyDataStream::Storing);
    s.Serialize(out);
    buf.close();

    buf.open(QIODevice::ReadOnly);
    MyDataStream words(&buf, MyDataStream::Loading);
    std::vector<qint32> seen;
    for (int i = 0; i < 6; ++i)
        seen.push_back(words.readInt32());
    EXPECT_TRUE(words.ok());
    EXPECT_EQ(buf.bytesAvailable(), 0);
    EXPECT_EQ(seen, (std::vector<qint32>{1, 1, 1, 3, 7, 42}));

    buf.seek(0);
    MyDataStream in(&buf, MyDataStream::Loading);
    CPersonalSettings back;
    back.Serialize(in);
    int person = -1, category = -1, id = -1;
    back.GetViewState(person, category, id);
    EXPECT_EQ(person, 1);
    EXPECT_EQ(category, 3);
    EXPECT_EQ(id, 42);
    back.GetPersonViewState(false, category, id);
    EXPECT_EQ(category, 1);
    EXPECT_EQ(id, 7);
}

TEST(PersonalSettings, ATruncatedBlockLeavesTheStreamBad)
{
    QByteArray bytes(10, '\0');
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream in(&buf, MyDataStream::Loading);
    CPersonalSettings s;
    s.Serialize(in);
    EXPECT_FALSE(in.ok());
}
