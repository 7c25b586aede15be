#pragma once
#include "CString.h"
#include <map>

class MyDataStream;

// Numbered text slots stored as one block.
class CReservedArea {
public:
    void setSlot(int index, const CString& text) { m_slots[index] = text; }
    CString getSlot(int index) const;
    void clear() { m_slots.clear(); }
    void writeToArchive(MyDataStream& ar) const;
    bool readFromArchive(MyDataStream& ar);

    static constexpr int kMaxSlots = 64;

private:
    std::map<int, CString> m_slots;
};
