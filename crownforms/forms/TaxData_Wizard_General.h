#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

// The general questions of the interview. A view of the return: each answer mirrors a field
// of the return form, of Schedule 9 or of the line-21200 worksheet, from which the return
// document refills it at every calculation; it is never stored in the return file.
class TaxData_Wizard_General : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Wizard_General();
    ~TaxData_Wizard_General() override;

    // Appends the interview page (page 1); returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Keeps the instalments, the donations and the union dues at least 0; returns 0.
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CIntField fld_language;  // the return form's fld_nLanguage
    CIntField fld_citizen;  // fld_nCitizen
    CIntField fld_elector;  // fld_nElectoral
    CIntField fld_foreignprop;  // fld_nForeignProperty
    CIntField fld_samename;  // fld_m_iSameNameAddrAsLastYear
    CFloatField fld_otherdonation;  // Schedule 9, line-1 worksheet's fld_1_fromother
    CFloatField fld_342;  // Schedule 9's fld_34200
    CFloatField fld_uniondue;  // line-21200 worksheet's fld_ws_212fromother
    CFloatField fld_taxinstalment;  // fld_476
    CFloatField fld_StudentLoanInterest;  // fld_319
    CBoolField fld_bFireFighter;  // fld_ws_b31220
    CBoolField fld_bRescueVol;  // fld_ws_b31240
};
