#include "DataWSAdoptionExpense.h"

DataWSAdoptionExpense::DataWSAdoptionExpense()
    : fld_adopt_childname(0, "", 80, formkit::kFirstFileVersion), fld_adopt_expenses(0.0, 0),
      fld_adopt_reimbursed(0.0, 0), fld_adopt_net(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_adopt_otherparent(0.0, 0),
      fld_adopt_result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_adopt_childname, "fld_adopt_childname");
    addField(fld_adopt_expenses, "fld_adopt_expenses");
    addField(fld_adopt_reimbursed, "fld_adopt_reimbursed");
    addField(fld_adopt_net, "fld_adopt_net");
    addField(fld_adopt_otherparent, "fld_adopt_otherparent");
    addField(fld_adopt_result, "fld_adopt_result");
}

double DataWSAdoptionExpense::CalcResult(double maximum)
{
    keepAtLeastZero(fld_adopt_expenses);
    keepAtLeastZero(fld_adopt_reimbursed);
    keepAtLeastZero(fld_adopt_otherparent);
    double net = fld_adopt_expenses - fld_adopt_reimbursed;
    fld_adopt_net = net > 0.0 ? net : 0.0;
    double r = (fld_adopt_net < maximum ? double(fld_adopt_net) : maximum) - fld_adopt_otherparent;
    fld_adopt_result = r > 0.0 ? r : 0.0;
    return fld_adopt_result;
}
