#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Prince Edward Island interview answers that the manager keeps in step with PE428: the
// spouse's unused low-income tax reduction, the claim of the reduction, the dependent children
// counted for it and the political contributions. None is registered: PE428 stores them.
class CWizData_PE : public CTaxData_Form {
    Q_OBJECT
public:
    CWizData_PE();
    ~CWizData_PE() override;

    // Amounts below 0 become 0.
    int Calculate02() override;

    CFloatField m_line63360{0.0, 0};
    CBoolField m_claimLowIncomeReduction{0, 0};
    CFloatField m_line60999{0.0, 0};
    CFloatField m_line63420{0.0, 0};
};
