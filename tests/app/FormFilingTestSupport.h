#pragma once
// Form filings against the fake tax authority: returns holding a T1135, T1013 or T185 ready
// to be filed, and the settings of both filing hosts.
#include "CT1AppConfig.h"
#include "EfileTestSupport.h"
#include "FormFilingClient.h"
#include "PreparerSettingsSource.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T185.h"

namespace formfilingtest {

using namespace efiletest;

const char kSoftwareCode[] = "X7Q";

struct FormFilingFixture : EfileFixture {
    CT1AppConfig config;
    std::unique_ptr<ReturnFileData> data;

    void SetUp() override
    {
        EfileFixture::SetUp();
        settings.t1013Host = fake->host();
        config.m_EOLSERVER = fake->host();
        config.m_T1013SERVER = fake->host();
        config.m_BusinessEFileNum = kFilerNumber;
        config.m_BusinessEFilePassword = kPassword;
        config.m_EfileSoftwareCode = kSoftwareCode;
        config.m_WebServiceTimeout = "10";
        InstallPreparerSettings(&config);
        data = filedReturn();
    }
    void TearDown() override
    {
        RemovePreparerSettings(&config);
        data.reset();
        EfileFixture::TearDown();
    }

    IndividualTaxData* person() const { return data->GetCurrentTaxData(); }

    // A T1135 of an individual with funds held abroad, complete enough to be filed.
    TaxData_T1135New* addT1135()
    {
        auto* f = qobject_cast<TaxData_T1135New*>(person()->GetTaxForm(101, 0, true));
        f->fld_Address = "12 Main St";
        f->fld_City = "Ottawa";
        f->fld_Prov = "ON";
        f->fld_PostCode = "K1A0B1";
        f->fld_Country = "CAN";
        f->fld_StartDate = QDate(2025, 1, 1);
        f->fld_EndDate = QDate(2025, 12, 31);
        f->fld_FundsMaxCost = 150000.0;
        f->fld_FundsIncome = 2400.5;
        data->Calculate(-1, nullptr);
        return f;
    }

    // A T1013 for representative RP1234, level 2, all years.
    TaxData_T1013New* addT1013()
    {
        auto* f = qobject_cast<TaxData_T1013New*>(person()->GetTaxForm(117, 0, true));
        f->fld_RepID = "RP1234";
        f->fld_AuthLevel = 1;
        f->fld_bAllYears = 1;
        f->fld_SignDate = QDate(2026, 3, 1);
        data->Calculate(-1, nullptr);
        return f;
    }

    // A T185 debit of 250.75 on 2026-04-30.
    TaxData_T185* addT185()
    {
        auto* f = qobject_cast<TaxData_T185*>(person()->GetTaxForm(181, 0, true));
        f->fld_bOwnAmount = 1;
        f->fld_PadAmount = 250.75;
        f->fld_PadDate = QDate(2026, 4, 30);
        f->fld_BankNum = "001";
        f->fld_BranchNum = "12345";
        f->fld_AccountNum = "9876543";
        data->Calculate(-1, nullptr);
        return f;
    }

    // The T1013 and PAD request keys the filing dialog gives.
    TemplateKeyMap formKeys(bool t1013) const
    {
        TemplateKeyMap k;
        k["efilerid"] = kFilerNumber;
        k["password"] = kPassword;
        if (t1013) {
            k["taxyear"] = "2025";
        } else {
            k["softwarecode"] = CString(kSoftwareCode) + "P";
            k["revdate"] = "2026-03-03";
            k["sin"] = "130692544";
        }
        return k;
    }
};

} // namespace formfilingtest
