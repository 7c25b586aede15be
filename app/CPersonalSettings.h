#pragma once

class MyDataStream;

// The view state kept at the end of each return file: which person was current and which
// form-tree entry each person showed.
class CPersonalSettings {
public:
    CPersonalSettings() = default;
    virtual ~CPersonalSettings() = default;

    void SetViewState(bool person2, int category, int id);
    void GetViewState(int& currentPerson, int& category, int& id) const;
    void GetPersonViewState(bool person2, int& category, int& id) const;
    void Serialize(MyDataStream& ar);

private:
    int m_nCurrentPerson = 0;
    int m_nCategory1 = 0;
    int m_nCategory2 = 0;
    int m_nId1 = 0;
    int m_nId2 = 0;
};
