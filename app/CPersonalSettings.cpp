#include "CPersonalSettings.h"
#include "MyDataStream.h"

void CPersonalSettings::SetViewState(bool person2, int category, int id)
{
    m_nCurrentPerson = person2 ? 1 : 0;
    (person2 ? m_nCategory2 : m_nCategory1) = category;
    (person2 ? m_nId2 : m_nId1) = id;
}

void CPersonalSettings::GetViewState(int& currentPerson, int& category, int& id) const
{
    currentPerson = m_nCurrentPerson;
    GetPersonViewState(m_nCurrentPerson != 0, category, id);
}

void CPersonalSettings::GetPersonViewState(bool person2, int& category, int& id) const
{
    category = person2 ? m_nCategory2 : m_nCategory1;
    id = person2 ? m_nId2 : m_nId1;
}

void CPersonalSettings::Serialize(MyDataStream& ar)
{
    if (ar.IsStoring()) {
        ar.writeInt32(1);
        ar.writeInt32(m_nCurrentPerson);
        ar.writeInt32(m_nCategory1);
        ar.writeInt32(m_nCategory2);
        ar.writeInt32(m_nId1);
        ar.writeInt32(m_nId2);
        return;
    }
    ar.readInt32();
    m_nCurrentPerson = ar.readInt32();
    m_nCategory1 = ar.readInt32();
    m_nCategory2 = ar.readInt32();
    m_nId1 = ar.readInt32();
    m_nId2 = ar.readInt32();
}
