#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// T1256, the Manitoba community enterprise development tax credit: the slip's credit is
// refunded (to MB479 line 61484) and last year's unused credit reduces Manitoba tax on MB428
// line 60830; what stays unused is carried forward.
class TaxData_T1256New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1256New();
    ~TaxData_T1256New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;

    // The refundable part (lines 2 to 5) and the claim against MB428 line 74 (lines 6 to 10).
    int CalculateRefundable();
    int CalculateNonRefundable();

    static constexpr double kMaximum = 27000.0;

    // Fields, in registration order
    CFloatField fld_line1;
    CFloatField fld_6845;
    CFloatField fld_after_6845;
    CFloatField fld_RefTC;
    CFloatField fld_afterRefTC;
    CFloatField fld_line61MB428;
    CFloatField fld_6085;
    CFloatField fld_line7;
    CFloatField fld_line9;
    CFloatField fld_unused_entcredit;
    CDateField fld_signdate;
};
