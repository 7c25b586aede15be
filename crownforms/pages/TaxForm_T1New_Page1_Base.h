#pragma once
#include "T1FormPage.h"

class QAbstractButton;
class QLabel;
class TaxData_T1New;

// The part the first pages of the return form share: spouse amounts enabled only when a
// spouse can be claimed, the locks of a coupled return, the refile notice, the worksheets of
// the spouse's income and of the e-mail notifications, the country-code link, and the
// spouse amounts cleared when the page is written back for a person without a spouse.
// A derived page stores its widgets into the references below, then runs this part's
// AssociateFormData.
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

    // Host of the tax authority's web site (a setting of the program).
    static void setTaxAuthorityHost(const QString& host);
    static QString taxAuthorityHost();
    // The page on non-resident tax withholding behind the country-code label.
    static QString countryCodeHelpUrl();

protected:
    TaxData_T1New* t1() const;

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
