#pragma once

class MyDataStream;

// The view state kept at the end of a return file: which person was shown and, for each
// person, the page and the form shown. Stored as int 1 and the five words.
class ReturnViewSettings {
public:
    void Serialize(MyDataStream& ar);

    int m_nShownPerson = 0;  // 0 person 1, anything else person 2
    int m_nPage1 = 0;
    int m_nPage2 = 0;
    int m_nForm1 = 0;
    int m_nForm2 = 0;
};
