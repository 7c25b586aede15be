#pragma once
// A province manager with one person's return form, as the calculation driver leaves them: a
// single full-year resident of the province aged 40. The forms the test adds are made by the
// manager and freed through it.
#include "CProvincialTaxManager.h"
#include "DependantInfoStruct.h"
#include "TaxData_T1New.h"
#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

template <class Manager>
class ProvinceManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_manager.setDepInfo(&m_deps);
        m_manager.setTaxFormInfo(&m_t1, nullptr);
        m_t1.setMainTaxProvince(m_manager.getProvince());
        m_t1.fld_nMaritalStatus = 5;
        m_t1.fld_DOB = QDate(1985, 6, 1);
        m_t1.m_dDaysInTaxYear = 365.0;
        m_t1.m_dDaysInCanada = 365.0;
        m_t1.m_dReturnDays = 365.0;
        m_t1.m_dProrationDays = 365.0;
    }
    void TearDown() override
    {
        for (CTaxData_Form* form : m_forms)
            if (!m_manager.FreeFormData(form, true))
                delete form;
    }

    template <class Form>
    Form* add(ENUMTYPE_FORM id)
    {
        CTaxData_Form* form = m_manager.NewFormData(id, true);
        if (!form)
            return nullptr;
        form->setMainTaxProvince(m_manager.getProvince());
        m_forms.push_back(form);
        return qobject_cast<Form*>(form);
    }

    // One calculation of the person, in the driver's order.
    void calculate(TaxData_Sch11* sch11 = nullptr, TaxData_T1206New* t1206 = nullptr, TaxData_Sch2* sch2 = nullptr,
                   TaxData_Sch5* sch5 = nullptr)
    {
        m_t1.fld_428 = 0.0;
        m_t1.fld_479 = 0.0;
        m_manager.CalcProvTax_BeforeExchData(&m_t1, sch2, nullptr, nullptr, sch5, m_sch9, sch11, t1206, {}, nullptr,
                                             nullptr);
        m_manager.CalcProvTax_AfterExchData(&m_t1, nullptr, sch2, nullptr, nullptr, t1206, {}, nullptr, nullptr,
                                            nullptr);
        m_manager.CalcProvCredit(&m_t1, nullptr, nullptr, {});
    }

    void income(double amount)
    {
        m_t1.fld_260 = amount;
        m_t1.fld_236 = amount;
    }

    // The basic amount of a resident for 183 of the 365 days (in Canada, of the return's period
    // and for the basic amount) earning 60000, then of a year of no days (a damaged count, which
    // prorates to 0 instead of dividing by zero), with line 42800 each leaves.
    void expectBasicAmountProrated(const CFloatField& basic, double partYearBasic, double partYearTax,
                                   double taxWithoutBasic)
    {
        income(60000.0);
        m_t1.m_dDaysInCanada = 183.0;
        m_t1.m_dReturnDays = 183.0;
        m_t1.m_dProrationDays = 183.0;
        calculate();
        EXPECT_NEAR(basic, partYearBasic, 1e-6);
        EXPECT_NEAR(m_t1.fld_428, partYearTax, 1e-6);
        m_t1.m_dDaysInTaxYear = 0.0;
        calculate();
        EXPECT_DOUBLE_EQ(basic, 0.0);
        EXPECT_NEAR(m_t1.fld_428, taxWithoutBasic, 1e-6);
    }

    DependantInfoStruct m_deps;
    TaxData_Sch9* m_sch9 = nullptr;  // the federal donations, when a test gives them
    TaxData_T1New m_t1;
    Manager m_manager;
    std::vector<CTaxData_Form*> m_forms;
};
