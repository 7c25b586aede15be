#include "ReturnViewSettings.h"
#include "MyDataStream.h"

void ReturnViewSettings::Serialize(MyDataStream& ar)
{
    if (ar.IsStoring()) {
        ar.writeInt32(1);
        ar.writeInt32(m_nShownPerson);
        ar.writeInt32(m_nPage1);
        ar.writeInt32(m_nPage2);
        ar.writeInt32(m_nForm1);
        ar.writeInt32(m_nForm2);
        return;
    }
    ar.readInt32();
    m_nShownPerson = ar.readInt32();
    m_nPage1 = ar.readInt32();
    m_nPage2 = ar.readInt32();
    m_nForm1 = ar.readInt32();
    m_nForm2 = ar.readInt32();
}
