#include "DataWSAdoptionExpense.h"
#include <vector>

DataWSAdoptionExpense::Child::Child()
    : name(0, "", 80, formkit::kFirstFileVersion), expenses(0.0, 0), reimbursed(0.0, 0),
      net(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion), otherParent(0.0, 0),
      result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
}

DataWSAdoptionExpense::DataWSAdoptionExpense()
    : fld_adopt_childname(0, "", 80, formkit::kFirstFileVersion), fld_adopt_expenses(0.0, 0),
      fld_adopt_reimbursed(0.0, 0), fld_adopt_net(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_adopt_otherparent(0.0, 0),
      fld_adopt_result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion),
      fld_adopt_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion)
{
    addField(fld_adopt_childname, "fld_adopt_childname");
    addField(fld_adopt_expenses, "fld_adopt_expenses");
    addField(fld_adopt_reimbursed, "fld_adopt_reimbursed");
    addField(fld_adopt_net, "fld_adopt_net");
    addField(fld_adopt_otherparent, "fld_adopt_otherparent");
    addField(fld_adopt_result, "fld_adopt_result");
    // The further children's names, put together once: fld_adopt_expenses_2 and so on.
    static const std::vector<CString> kMoreNames = [] {
        const char* const base[] = {"fld_adopt_childname", "fld_adopt_expenses", "fld_adopt_reimbursed",
                                    "fld_adopt_net",       "fld_adopt_otherparent", "fld_adopt_result"};
        std::vector<CString> names;
        for (int i = 0; i < kChildren - 1; ++i)
            for (const char* b : base)
                names.push_back(CString::asprintf("%s_%d", b, i + 2));
        return names;
    }();
    size_t next = 0;
    for (int i = 0; i < kChildren - 1; ++i) {
        Child& c = m_moreChildren[i];
        for (CField* f : {static_cast<CField*>(&c.name), static_cast<CField*>(&c.expenses),
                          static_cast<CField*>(&c.reimbursed), static_cast<CField*>(&c.net),
                          static_cast<CField*>(&c.otherParent), static_cast<CField*>(&c.result)})
            addField(*f, kMoreNames[next++].c_str());
    }
    addField(fld_adopt_total, "fld_adopt_total");
}

double DataWSAdoptionExpense::childClaim(CFloatField& expenses, CFloatField& reimbursed, CFloatField& net,
                                         CFloatField& otherParent, CFloatField& result, double maximum)
{
    keepAtLeastZero(expenses);
    keepAtLeastZero(reimbursed);
    keepAtLeastZero(otherParent);
    const double n = expenses - reimbursed;
    net = n > 0.0 ? n : 0.0;
    const double r = (net < maximum ? double(net) : maximum) - otherParent;
    result = r > 0.0 ? r : 0.0;
    return result;
}

double DataWSAdoptionExpense::CalcResult(double maximum)
{
    double total = childClaim(fld_adopt_expenses, fld_adopt_reimbursed, fld_adopt_net, fld_adopt_otherparent,
                              fld_adopt_result, maximum);
    for (Child& c : m_moreChildren)
        total += childClaim(c.expenses, c.reimbursed, c.net, c.otherParent, c.result, maximum);
    fld_adopt_total = total;
    return total;
}

double DataWSAdoptionExpense::childResult(int child) const
{
    if (child == 1)
        return fld_adopt_result;
    if (child >= 2 && child <= kChildren)
        return m_moreChildren[child - 2].result;
    return 0.0;
}
