#include "CTaxData_T1ADJ.h"

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(ENUMTYPE_FORM(116))
{
    addField(fld_Date, "fld_Date");
    addField(fld_RepID, "fld_RepID");
    addField(fld_EFileNum, "fld_EFileNum");
    addField(fld_TaxYear, "fld_TaxYear");
    addField(fld_Name, "fld_Name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_LineNum1, "fld_LineNum1");
    addField(fld_PrevAmt1, "fld_PrevAmt1");
    addField(fld_Change1, "fld_Change1");
    addField(fld_Revised1, "fld_Revised1");
    addField(fld_LineNum2, "fld_LineNum2");
    addField(fld_PrevAmt2, "fld_PrevAmt2");
    addField(fld_Change2, "fld_Change2");
    addField(fld_Revised2, "fld_Revised2");
    addField(fld_LineNum3, "fld_LineNum3");
    addField(fld_PrevAmt3, "fld_PrevAmt3");
    addField(fld_Change3, "fld_Change3");
    addField(fld_Revised3, "fld_Revised3");
    addField(fld_Explanation, "fld_Explanation");
}

int CTaxData_T1ADJ::Calculate01()
{
    fld_Revised1 = fld_PrevAmt1 + fld_Change1;
    fld_Revised2 = fld_PrevAmt2 + fld_Change2;
    fld_Revised3 = fld_PrevAmt3 + fld_Change3;
    return 0;
}
