#include "FieldRecordCodec.h"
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

bool FieldRecordCodec::read(const std::vector<CField*>& fields, const OldNames& oldNames, unsigned int version,
                            MyDataStream& ar)
{
    QHash<QByteArray, CField*> byName;
    byName.reserve(int(fields.size() + oldNames.size()));
    for (CField* f : fields) {
        f->resetToDefault();
        byName.insert(QByteArray(f->name().c_str()), f);
    }
    for (const auto& on : oldNames) {
        CField* target = byName.value(QByteArray(on.first.c_str()), nullptr);
        if (target && !byName.contains(QByteArray(on.second.c_str())))
            byName.insert(QByteArray(on.second.c_str()), target);
    }

    qint32 count = ar.readCount(kMinFieldRecordBytes);
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        CString name = ar.readString();
        auto kind = static_cast<CField::Kind>(ar.readUInt8());
        if (!ar.ok())
            break;
        CField* f = byName.value(QByteArray(name.c_str()), nullptr);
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
