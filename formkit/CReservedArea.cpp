#include "CReservedArea.h"
#include "MyDataStream.h"

CString CReservedArea::getSlot(int index) const
{
    auto it = m_slots.find(index);
    return it == m_slots.end() ? CString() : it->second;
}

void CReservedArea::writeToArchive(MyDataStream& ar) const
{
    ar.writeInt32(qint32(m_slots.size()));
    for (const auto& s : m_slots) {
        ar.writeInt32(s.first);
        ar.writeString(s.second);
    }
}

bool CReservedArea::readFromArchive(MyDataStream& ar)
{
    m_slots.clear();
    qint32 n = ar.readCount(8);
    if (n > kMaxSlots) {
        ar.setCorrupt();
        ar.setErrorText("The reserved area of the file is damaged.");
        return false;
    }
    for (qint32 i = 0; i < n && ar.ok(); ++i) {
        qint32 idx = ar.readInt32();
        CString text = ar.readString();
        if (ar.ok())
            m_slots[idx] = text;
    }
    return ar.ok();
}
