#pragma once
#include "CTaxData_Form.h"

// Base of the provincial forms that the province plug-ins create.
class CProvinceTaxData_Form : public CTaxData_Form {
    Q_OBJECT
public:
    explicit CProvinceTaxData_Form(ENUMTYPE_FORM formId) : CTaxData_Form(formId) {}
};
