#include "FieldRecordCodec.h"
#include "FieldNameIndex.h"
#include "MyDataStream.h"

namespace {
// name length (4) + kind (1) + the smallest value (4)
constexpr int kMinFieldRecordBytes = 9;
}

void FieldRecordCodec::write(const std::vector<CField*>& fields, unsigned int version, MyDataStream& ar)
{
    qint32 count = 0;
    for (const CField* f : fields)
        if (f->isInVersion(version))
            ++count;
    ar.writeInt32(count);
    for (const CField* f : fields) {
        if (!f->isInVersion(version))
            continue;
        ar.writeString(f->name());
        ar.writeUInt8(f->kind());
        f->writeValue(ar);
    }
}

bool FieldRecordCodec::read(const std::vector<CField*>& fields, const OldNames& oldNames, unsigned int version,
                            MyDataStream& ar)
{
    // Lists that belong to no form or worksheet class (dependant rows, medical expense rows)
    // share the index made for the same names.
    return readIndexed(fields, *FieldNameIndex::forFields("", fields, oldNames), version, ar);
}

bool FieldRecordCodec::readIndexed(const std::vector<CField*>& fields, const FieldNameIndex& index,
                                   unsigned int version, MyDataStream& ar)
{
    for (CField* f : fields)
        f->resetToDefault();
    qint32 count = ar.readCount(kMinFieldRecordBytes);
    std::string name;
    int expected = 0;
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        ar.readStringInto(name);
        auto kind = static_cast<CField::Kind>(ar.readUInt8());
        if (!ar.ok())
            break;
        const int at = index.readPositionNear(name.data(), name.size(), expected);
        CField* f = at < 0 ? nullptr : fields[size_t(at)];
        if (at >= 0)
            expected = at + 1;
        if (f && f->isInVersion(version))
            f->readValue(ar, kind);
        else
            CField::skipValue(ar, kind);
    }
    return ar.ok();
}

bool FieldRecordCodec::skip(MyDataStream& ar)
{
    return read({}, {}, 0, ar);
}
