#include "DataWSAdoptionExpense.h"
#include "CTaxData_Form.h"
#include "FormTestSupport.h"
#include <gtest/gtest.h>

namespace {

// The worksheet as the earlier program kept it: one child.
class OneChildAdoptionWorksheet : public CWSBaseData {
public:
    OneChildAdoptionWorksheet()
        : name(0, "", 80, formkit::kFirstFileVersion), expenses(0.0, 0), reimbursed(0.0, 0), net(0.0, 0),
          otherParent(0.0, 0), result(0.0, 0)
    {
        addField(name, "fld_adopt_childname");
        addField(expenses, "fld_adopt_expenses");
        addField(reimbursed, "fld_adopt_reimbursed");
        addField(net, "fld_adopt_net");
        addField(otherParent, "fld_adopt_otherparent");
        addField(result, "fld_adopt_result");
    }
    CStringField name;
    CFloatField expenses, reimbursed, net, otherParent, result;
};

template <class Worksheet>
class FormWith : public CTaxData_Form {
public:
    FormWith() : CTaxData_Form(static_cast<ENUMTYPE_FORM>(42)) { addWorksheet(ws, "fld_ws58330"); }
    Worksheet ws;
};

} // namespace

TEST(DataWSAdoptionExpense, EachOfSixChildrenIsLimitedOnItsOwn)
{
    DataWSAdoptionExpense w;
    // Child 1: 12000 - 2000 = 10000. Child 2: 25000 capped at 19580, less 4580 claimed by the
    // other parent = 15000. Child 6: reimbursed more than spent: 0. The others nothing.
    w.fld_adopt_expenses = 12000.0;
    w.fld_adopt_reimbursed = 2000.0;
    w.m_moreChildren[0].expenses = 25000.0;
    w.m_moreChildren[0].otherParent = 4580.0;
    w.m_moreChildren[4].expenses = 100.0;
    w.m_moreChildren[4].reimbursed = 300.0;
    EXPECT_DOUBLE_EQ(w.CalcResult(19580.0), 25000.0);
    EXPECT_DOUBLE_EQ(w.fld_adopt_total, 25000.0);
    const double expected[] = {10000.0, 15000.0, 0.0, 0.0, 0.0, 0.0};
    for (int child = 1; child <= 6; ++child)
        EXPECT_DOUBLE_EQ(w.childResult(child), expected[child - 1]) << child;
    EXPECT_DOUBLE_EQ(w.m_moreChildren[4].net, 0.0);
    EXPECT_DOUBLE_EQ(w.childResult(0), 0.0);
    EXPECT_DOUBLE_EQ(w.childResult(7), 0.0);
}

TEST(DataWSAdoptionExpense, EveryChildIsStoredAndAnOlderOneChildRecordStillReads)
{
    FormWith<DataWSAdoptionExpense> a;
    a.ws.fld_adopt_childname = "Ann";
    a.ws.fld_adopt_expenses = 5000.0;
    a.ws.m_moreChildren[3].name = "Eve";
    a.ws.m_moreChildren[3].expenses = 7000.0;
    a.ws.CalcResult(19580.0);
    FormWith<DataWSAdoptionExpense> b;
    ASSERT_TRUE(formtest::load(b, formtest::store(a)));
    EXPECT_EQ(b.ws.m_moreChildren[3].name.value, CString("Eve"));
    EXPECT_DOUBLE_EQ(b.ws.childResult(5), 7000.0);
    EXPECT_DOUBLE_EQ(b.ws.fld_adopt_total, 12000.0);
    ASSERT_TRUE(b.ws.findField("fld_adopt_expenses_5"));

    FormWith<OneChildAdoptionWorksheet> old;
    old.ws.name = "Ann";
    old.ws.expenses = 6000.0;
    FormWith<DataWSAdoptionExpense> now;
    ASSERT_TRUE(formtest::load(now, formtest::store(old)));
    EXPECT_EQ(now.ws.fld_adopt_childname.value, CString("Ann"));
    EXPECT_DOUBLE_EQ(now.ws.CalcResult(19580.0), 6000.0);
}
