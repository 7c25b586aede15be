#pragma once
#include "T1FormPage.h"
#include <memory>

class QAbstractButton;
class QLabel;
class TaxData_T1New;

// The part the first pages of the return form share: spouse amounts enabled only when a
// spouse can be claimed, the locks of a coupled return, the refile notice, the worksheets of
// the spouse's income and of the e-mail notifications, the country-code link, and the
// spouse amounts cleared when the page is written back for a person without a spouse.
//
// The first pages' layouts are one family: the same widgets under the same names, some with
// the organ-donor consent, some with a residency section of their jurisdiction. A page binds
// what they share with bindFirstPage, binds its own section, hands its widgets over with
// handOver, then runs this part's AssociateFormData.
class TaxForm_T1New_Page1_Base : public T1FormPage {
public:
    TaxForm_T1New_Page1_Base(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_Page1_Base() override;

    void GetDataFromDoc() override;
    void PutDataToDoc() override;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

    void OnCopyAddrToSpouseReturn();
    void OnUseForeignAddrClicked(bool checked);
    // Enables or disables the five spouse amounts.
    void EnableSpouseAmountEdits(bool enable);

    // Host of the tax authority's web site (a setting of the program).
    static void setTaxAuthorityHost(const QString& host);
    static QString taxAuthorityHost();
    // The page on non-resident tax withholding behind the country-code label.
    static QString countryCodeHelpUrl();
    // The sentence of the consent to share contact information with the organ and tissue
    // donor registry of a jurisdiction (Alberta, British Columbia, Nunavut, Ontario); null for
    // any other.
    static const char* organDonorConsent(int jurisdiction);

protected:
    TaxData_T1New* t1() const;

    // The copy-address button and the non-Canadian address box run the handlers above.
    void connectButtons(QAbstractButton* copyAddress, QAbstractButton* foreignAddress);
    // The page's layout, built on the page with its two buttons connected; the page owns it.
    template <class Ui>
    Ui* buildLayout();
    // The whole binding of a first page: the shared widgets, then the page's own section
    // (own(t)), the hand-over and this part's rules. Null, and nothing bound, without a
    // return form.
    template <class Ui, class Own>
    TaxData_T1New* associateFirstPage(Ui& u, Own own);
    // The widgets every first-page layout holds, bound to the fields of their names.
    template <class Ui>
    void bindFirstPage(Ui& u, TaxData_T1New& t);
    // The widgets the rules of this part act on.
    template <class Ui>
    void handOver(Ui& u);

    // Widgets of the derived page.
    QWidget* m_spouseNetIncome = nullptr;
    QWidget* m_spouseEntryDate = nullptr;
    QWidget* m_spouseUccb = nullptr;
    QWidget* m_spouseUccbRepayment = nullptr;
    QWidget* m_spouseRdspIncome = nullptr;
    QWidget* m_spouseRdspRepayment = nullptr;
    QWidget* m_spouseSelfEmployed = nullptr;
    QAbstractButton* m_divorced = nullptr;
    QAbstractButton* m_separated = nullptr;
    QAbstractButton* m_single = nullptr;
    QLabel* m_refileLabel = nullptr;
    QWidget* m_emailEdit = nullptr;
    QLabel* m_countryCodeLabel = nullptr;
    QWidget* m_postCodeEdit = nullptr;
};

template <class Ui>
Ui* TaxForm_T1New_Page1_Base::buildLayout()
{
    auto ui = std::make_unique<Ui>();
    ui->setupUi(this);
    connectButtons(ui->btnCOPY_ADDR_TO_SPOUSE_RETURN, ui->fld_bUseForeignAddr);
    return ui.release();
}

template <class Ui, class Own>
TaxData_T1New* TaxForm_T1New_Page1_Base::associateFirstPage(Ui& u, Own own)
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return nullptr;
    bindFirstPage(u, *t);
    own(*t);
    handOver(u);
    TaxForm_T1New_Page1_Base::AssociateFormData();
    return t;
}

template <class Ui>
void TaxForm_T1New_Page1_Base::bindFirstPage(Ui& u, TaxData_T1New& t)
{
    bindIdentification(u, t);
    bindChoice(u.fld_iFirstTimeFiler, t.fld_iFirstTimeFiler);
    bindChoice(u.fld_iLastnameChanged, t.fld_iLastnameChanged);
    bindText(u.fld_AddrCareOf, t.fld_AddrCareOf);
    bindText(u.fld_CnctEmail, t.fld_CnctEmail);
    bindDate(u.fld_ws_maritalchg_date, t.fld_ws_maritalchg_date);
    bindText(u.fld_nac, t.fld_nac);
    // Shown only: the calculation sets it to the return's jurisdiction, which changes through
    // the change-of-province command alone.
    u.fld_iTaxProv->LoadProvs();
    bindList(u.fld_iTaxProv, t.fld_iTaxProv);
    bindDate(u.fld_DateOfMove, t.fld_DateOfMove);
    bindChoice(u.fld_iHomeAddrSameAsMailAddr, t.fld_iHomeAddrSameAsMailAddr);
    u.fld_iProvOtherThanMailAddr->LoadProvs();
    bindList(u.fld_iProvOtherThanMailAddr, t.fld_iProvOtherThanMailAddr);
    bindDate(u.fld_DOEntry, t.fld_DOEntry);
    bindDate(u.fld_DODepart, t.fld_DODepart);
    bindCheck(u.fld_ws_bTaxBnfry, t.fld_ws_bTaxBnfry);
    bindAmount(u.fld_ws_52080, t.fld_ws_52080);
    bindAmount(u.fld_spouse_RDSP_income, t.fld_spouse_RDSP_income);
    bindAmount(u.fld_spouse_RDSP_repayment, t.fld_spouse_RDSP_repayment);
    bindDate(u.fld_SpouseDOEntry, t.fld_SpouseDOEntry);
    bindDate(u.fld_SpouseDODepart, t.fld_SpouseDODepart);
    bindCheck(u.fld_bSpouseNonResident, t.fld_bSpouseNonResident);
    bindCheck(u.fld_bBankrupt, t.fld_bBankrupt);
    bindCheck(u.fld_bPostBankrupt, t.fld_bPostBankrupt);
    bindDate(u.fld_BankruptDate, t.fld_BankruptDate);
    bindAmount(u.fld_PostBankruptNetIncome, t.fld_PostBankruptNetIncome);
    bindAmount(u.fld_PostBankruptAdjNetIncome, t.fld_PostBankruptAdjNetIncome);
    bindCheck(u.fld_m_bVolunteerProgram, t.fld_m_bVolunteerProgram);
    bindCheck(u.fld_m_bCommunal, t.fld_m_bCommunal);
    bindCheck(u.fld_m_bRefundTransfer, t.fld_m_bRefundTransfer);
    bindCheck(u.fld_bCPPElection, t.fld_bCPPElection);
}

template <class Ui>
void TaxForm_T1New_Page1_Base::handOver(Ui& u)
{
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
}
