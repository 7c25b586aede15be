#include "FieldRecordCodec.h"
#include "FieldNameIndex.h"
#include "MyDataStream.h"
#include <QHash>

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

namespace {
// Resets the fields, then reads the entries of one record into the field lookup gives for
// each stored name (null: the entry is read and dropped).
template <class Lookup>
bool readEntries(const std::vector<CField*>& fields, const Lookup& lookup, unsigned int version, MyDataStream& ar)
{
    for (CField* f : fields)
        f->resetToDefault();
    qint32 count = ar.readCount(kMinFieldRecordBytes);
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        CString name = ar.readString();
        auto kind = static_cast<CField::Kind>(ar.readUInt8());
        if (!ar.ok())
            break;
        CField* f = lookup(name);
        if (f && f->isInVersion(version))
            f->readValue(ar, kind);
        else
            CField::skipValue(ar, kind);
    }
    return ar.ok();
}
} // namespace

bool FieldRecordCodec::read(const std::vector<CField*>& fields, const OldNames& oldNames, unsigned int version,
                            MyDataStream& ar)
{
    QHash<QByteArray, CField*> byName;
    byName.reserve(int(fields.size() + oldNames.size()));
    for (CField* f : fields)
        byName.insert(QByteArray(f->name().c_str()), f);
    for (const auto& on : oldNames) {
        CField* target = byName.value(QByteArray(on.first.c_str()), nullptr);
        if (target && !byName.contains(QByteArray(on.second.c_str())))
            byName.insert(QByteArray(on.second.c_str()), target);
    }
    return readEntries(
        fields, [&byName](const CString& name) { return byName.value(QByteArray(name.c_str()), nullptr); }, version,
        ar);
}

bool FieldRecordCodec::readIndexed(const std::vector<CField*>& fields, const FieldNameIndex& index,
                                   unsigned int version, MyDataStream& ar)
{
    return readEntries(
        fields,
        [&fields, &index](const CString& name) {
            const int at = index.readPosition(name.toStdStringUTF8());
            return at < 0 ? nullptr : fields[size_t(at)];
        },
        version, ar);
}

bool FieldRecordCodec::skip(MyDataStream& ar)
{
    return read({}, {}, 0, ar);
}
