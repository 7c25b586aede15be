#include "TaxForm_T1New_tab1.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab1.h"
#include <memory>

TaxForm_T1New_tab1::TaxForm_T1New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : TaxForm_T1New_Page1_Base(title, form, parent)
{
    auto ui = std::make_unique<Ui::TaxForm_T1New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    connect(m_ui->btnCOPY_ADDR_TO_SPOUSE_RETURN, &QAbstractButton::clicked, this,
            [this] { OnCopyAddrToSpouseReturn(); });
    connect(m_ui->fld_bUseForeignAddr, &QAbstractButton::clicked, this,
            [this](bool checked) { OnUseForeignAddrClicked(checked); });
}

TaxForm_T1New_tab1::~TaxForm_T1New_tab1() { delete m_ui; }

void TaxForm_T1New_tab1::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_T1New_tab1& u = *m_ui;
    bindIdentification(u, *t);
    bindChoice(u.fld_iFirstTimeFiler, t->fld_iFirstTimeFiler);
    bindChoice(u.fld_iLastnameChanged, t->fld_iLastnameChanged);
    bindText(u.fld_AddrCareOf, t->fld_AddrCareOf);
    bindText(u.fld_CnctEmail, t->fld_CnctEmail);
    bindDate(u.fld_ws_maritalchg_date, t->fld_ws_maritalchg_date);
    bindText(u.fld_nac, t->fld_nac);
    // Shown only: the calculation sets it to the return's jurisdiction, which changes through
    // the change-of-province command alone.
    u.fld_iTaxProv->LoadProvs();
    bindList(u.fld_iTaxProv, t->fld_iTaxProv);
    bindDate(u.fld_DateOfMove, t->fld_DateOfMove);
    bindChoice(u.fld_iHomeAddrSameAsMailAddr, t->fld_iHomeAddrSameAsMailAddr);
    u.fld_iProvOtherThanMailAddr->LoadProvs();
    bindList(u.fld_iProvOtherThanMailAddr, t->fld_iProvOtherThanMailAddr);
    bindDate(u.fld_DOEntry, t->fld_DOEntry);
    bindDate(u.fld_DODepart, t->fld_DODepart);
    bindCheck(u.fld_ws_bTaxBnfry, t->fld_ws_bTaxBnfry);
    bindAmount(u.fld_ws_52080, t->fld_ws_52080);
    bindAmount(u.fld_spouse_RDSP_income, t->fld_spouse_RDSP_income);
    bindAmount(u.fld_spouse_RDSP_repayment, t->fld_spouse_RDSP_repayment);
    bindDate(u.fld_SpouseDOEntry, t->fld_SpouseDOEntry);
    bindDate(u.fld_SpouseDODepart, t->fld_SpouseDODepart);
    bindCheck(u.fld_bSpouseNonResident, t->fld_bSpouseNonResident);
    bindCheck(u.fld_bBankrupt, t->fld_bBankrupt);
    bindCheck(u.fld_bPostBankrupt, t->fld_bPostBankrupt);
    bindDate(u.fld_BankruptDate, t->fld_BankruptDate);
    bindAmount(u.fld_PostBankruptNetIncome, t->fld_PostBankruptNetIncome);
    bindAmount(u.fld_PostBankruptAdjNetIncome, t->fld_PostBankruptAdjNetIncome);
    bindCheck(u.fld_m_bVolunteerProgram, t->fld_m_bVolunteerProgram);
    bindCheck(u.fld_m_bCommunal, t->fld_m_bCommunal);
    bindCheck(u.fld_m_bRefundTransfer, t->fld_m_bRefundTransfer);
    bindCheck(u.fld_bCPPElection, t->fld_bCPPElection);

    m_spouseNetIncome = u.fld_SpouseF236;
    m_spouseEntryDate = u.fld_SpouseDOEntry;
    m_spouseUccb = u.fld_SpouseUUCB;
    m_spouseUccbRepayment = u.fld_SpouseUCCBRepayment;
    m_spouseRdspIncome = u.fld_spouse_RDSP_income;
    m_spouseRdspRepayment = u.fld_spouse_RDSP_repayment;
    m_spouseSelfEmployed = u.fld_bSpouseSelfEmp;
    m_divorced = u.fld_nMaritalStatus_3;
    m_separated = u.fld_nMaritalStatus_4;
    m_single = u.fld_nMaritalStatus_5;
    m_refileLabel = u.REFILE_DESCRIPTION;
    m_emailEdit = u.fld_TPEmail;
    m_countryCodeLabel = u.Label_CountryCode3;
    m_postCodeEdit = u.fld_PostCode;
    TaxForm_T1New_Page1_Base::AssociateFormData();
}
