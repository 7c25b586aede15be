#include "DependantInfoStruct.h"
#include "SampleForms.h"
#include "_MedExpInfoStruct.h"
#include <gtest/gtest.h>
#include <random>

namespace {

// One file-like stream: a form, a dependant list and a medical record, each in a block.
QByteArray buildStream()
{
    SampleForm f;
    f.fill();
    DependantInfoStruct deps;
    deps.AllocData(3);
    deps.getDep(0)->fld_FirstName = "Ana";
    deps.getDep(0)->fld_DOB = QDate(2015, 6, 1);
    deps.getDep(2)->fld_NetIncome = 1200.0;
    _MedExpInfoStruct med;
    med.AllocData(12);
    med.fld_medexp = 3000.0;
    med.dep(4)->fld_medexp_van = 150.0;

    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    ar.writeBlock([&](MyDataStream& s) { f.Serialize(formkit::kCurrentFileVersion, CString(), s); });
    deps.serilize(formkit::kCurrentFileVersion, ar);
    med.serilize(formkit::kCurrentFileVersion, ar);
    return bytes;
}

// Reads the stream back; true when every part read cleanly.
bool readStream(QByteArray bytes)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    SampleForm f;
    ar.readBlock([&](MyDataStream& s) { f.Serialize(formkit::kCurrentFileVersion, CString(), s); });
    DependantInfoStruct deps;
    deps.serilize(formkit::kCurrentFileVersion, ar);
    _MedExpInfoStruct med;
    med.AllocData(12);
    med.serilize(formkit::kCurrentFileVersion, ar);
    return ar.ok();
}

} // namespace

TEST(CorruptStream, CleanStreamReads)
{
    EXPECT_TRUE(readStream(buildStream()));
}

TEST(CorruptStream, EveryTruncationIsRefused)
{
    const QByteArray good = buildStream();
    for (int len = 0; len < good.size(); ++len)
        EXPECT_FALSE(readStream(good.left(len))) << "length " << len;
}

TEST(CorruptStream, SeededMutationsNeverCrash)
{
    const QByteArray good = buildStream();
    std::mt19937 rng(20251217);
    int refused = 0;
    for (int round = 0; round < 600; ++round) {
        QByteArray bad = good;
        std::uniform_int_distribution<int> nEdits(1, 8);
        int edits = nEdits(rng);
        for (int e = 0; e < edits; ++e) {
            std::uniform_int_distribution<int> pos(0, bad.size() - 1);
            switch (rng() % 4) {
            case 0:  // flip a byte
                bad[pos(rng)] = char(rng() & 0xff);
                break;
            case 1:  // a large length or count where an int was
            {
                int p = pos(rng);
                for (int k = 0; k < 4 && p + k < bad.size(); ++k)
                    bad[p + k] = char(k == 3 ? 0x7f : 0xff);
                break;
            }
            case 2:  // drop a stretch
                bad.remove(pos(rng), int(rng() % 16) + 1);
                break;
            default:  // insert garbage
                bad.insert(pos(rng), QByteArray(int(rng() % 8) + 1, char(rng() & 0xff)));
                break;
            }
            if (bad.isEmpty())
                break;
        }
        if (!readStream(bad))
            ++refused;
    }
    // Most mutations must be caught; a flip inside an amount or a text is still a readable file.
    EXPECT_GT(refused, 300);
}
