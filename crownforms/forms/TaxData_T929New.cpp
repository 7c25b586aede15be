#include "TaxData_T929New.h"

TaxData_T929New::TaxData_T929New() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_device_1, "fld_device_1");
    addField(fld_amount_1, "fld_amount_1");
    addField(fld_reimbursed_amount_1, "fld_reimbursed_amount_1");
    addField(fld_device_2, "fld_device_2");
    addField(fld_amount_2, "fld_amount_2");
    addField(fld_reimbursed_amount_2, "fld_reimbursed_amount_2");
    addField(fld_device_3, "fld_device_3");
    addField(fld_amount_3, "fld_amount_3");
    addField(fld_reimbursed_amount_3, "fld_reimbursed_amount_3");
    addField(fld_device_4, "fld_device_4");
    addField(fld_amount_4, "fld_amount_4");
    addField(fld_reimbursed_amount_4, "fld_reimbursed_amount_4");
    addField(fld_device_5, "fld_device_5");
    addField(fld_amount_5, "fld_amount_5");
    addField(fld_reimbursed_amount_5, "fld_reimbursed_amount_5");
    addField(fld_device_6, "fld_device_6");
    addField(fld_amount_6, "fld_amount_6");
    addField(fld_reimbursed_amount_6, "fld_reimbursed_amount_6");
    addField(fld_device_7, "fld_device_7");
    addField(fld_amount_7, "fld_amount_7");
    addField(fld_reimbursed_amount_7, "fld_reimbursed_amount_7");
    addField(fld_device_8, "fld_device_8");
    addField(fld_amount_8, "fld_amount_8");
    addField(fld_reimbursed_amount_8, "fld_reimbursed_amount_8");
    addField(fld_device_9, "fld_device_9");
    addField(fld_amount_9, "fld_amount_9");
    addField(fld_reimbursed_amount_9, "fld_reimbursed_amount_9");
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_7, "fld_7");
    addField(fld_8a, "fld_8a");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_9a, "fld_9a");
    fld_9a.setVersions(65537, 65730);
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    fld_12.setVersions(65537, 65730);
    addField(fld_13, "fld_13");
    fld_13.setVersions(65537, 65730);
    addField(fld_14, "fld_14");
    fld_14.setVersions(65537, 65730);
    addField(fld_15, "fld_15");
    fld_15.setVersions(65537, 65730);
    addFieldOldName("fld_device_1", "fld_device1");
    addFieldOldName("fld_name_1", "fld_name1");
    addFieldOldName("fld_SIN_1", "fld_SIN1");
    addFieldOldName("fld_amount_1", "fld_amount1");
}

TaxData_T929New::~TaxData_T929New() = default;
