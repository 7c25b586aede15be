#pragma once
#include "CString.h"
#include <QDate>

// The answers of the new-return wizard that set up a return.
struct DataNewReturnBasic {
    int nJurisdiction = 0;
    CString strFirstName;
    CString strLastName;
    CString strSIN;
    QDate dateBirth;
    int nMaritalStatus = 5;  // 0 married, 1 common-law, 2 widowed, 3 divorced, 4 separated, 5 single
    CString strSpouseFirstName;
    CString strSpouseLastName;
    CString strSpouseSIN;
    QDate dateSpouseBirth;
    // Read by the new-return wizard, not by ReturnFileData::InitNewReturn: for a married or
    // common-law taxpayer, whether the spouse lives outside Canada and whether the spouse's
    // own return is made and kept in the same file.
    bool bSpouseNonResident = false;
    bool bCoupled = false;

    // Forms the user asked for.
    bool fld_bSch3 = false;
    bool fld_bSch4 = false;
    bool fld_bSch6 = false;
    bool fld_bSch7 = false;
    bool fld_bSch9 = false;
    bool fld_bSch11 = false;
    bool fld_bSch15 = false;
    bool fld_bT776 = false;
    bool fld_bT2125 = false;
};
