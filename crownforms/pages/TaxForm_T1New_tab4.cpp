#include "TaxForm_T1New_tab4.h"
#include "T1SyncPreparerEvent.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab4.h"
#include <memory>

TaxForm_T1New_tab4::TaxForm_T1New_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    auto ui = std::make_unique<Ui::TaxForm_T1New_tab4>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1New_tab4::~TaxForm_T1New_tab4() { delete m_ui; }

void TaxForm_T1New_tab4::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_T1New_tab4& u = *m_ui;

    if (t->getMainTaxProvince() == PROV_YT)
        linkLine(u.fld_441, 44100, ENUMTYPE_FORM(85));  // YT432
    linkLine(u.fld_448, 44800, ENUMTYPE_FORM(150), 0);  // Schedule 8
    linkLine(u.fld_450, 45000, ENUMTYPE_FORM(23));  // T2204
    linkLine(u.fld_453, 45300, ENUMTYPE_FORM(119));  // Schedule 6
    linkLine(u.fld_45350, 45350, ENUMTYPE_FORM(11));  // Schedule 11
    linkLine(u.fld_45355, 45355, ENUMTYPE_FORM(133));  // Schedule 12 (multigenerational home)
    linkLine(u.fld_454, 45400, ENUMTYPE_FORM(20));  // T2038
    linkLine(u.fld_457, 45700, ENUMTYPE_FORM(28));  // GST370
    linkLine(u.fld_47556, 47556, ENUMTYPE_FORM(193));  // T2043

    u.fld_437->setToolTip(tr("Line 437 comes from tax slips, like box 22 of T4 and T4A."));
    u.fld_437->setLineId(43700);
    u.fld_452->setLineId(45200);

    bindRefund(u, *t);
    bindAmount(u.fld_435_1, t->fld_435_1);
    bindAmount(u.fld_441, t->fld_441);
    bindAmount(u.fld_469, t->fld_469);
    bindAmount(u.fld_482, t->fld_482);
    bindAmount(u.fld_483, t->fld_483);
    bindAmount(u.fld_484, t->fld_484);
    bindAmount(u.fld_485, t->fld_485);
    bindShownAmount(u.fld_484_1, t->fld_484);
    bindAmount(u.fld_465, t->fld_465);
    bindAmount(u.fld_466, t->fld_466);
    bindCheck(u.fld_NotSyncPreparer, t->fld_NotSyncPreparer);
    bindText(u.fld_profaddr1, t->fld_profaddr1);
    bindText(u.fld_profaddr2, t->fld_profaddr2);
}

void TaxForm_T1New_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_T1New_tab4& u = *m_ui;
    const int jurisdiction = t->getMainTaxProvince();
    if (jurisdiction != PROV_ON) {
        // The Ontario opportunities fund; the labels stay.
        u.fld_484_1->hide();
        u.fld_465->hide();
        u.fld_466->hide();
    }
    if (jurisdiction != PROV_YT)
        u.fld_441->setEnabled(false);
    // The filing status is the return's own record unless the configuration lets it be set.
    const bool setStatus = t->fld_bSetStatus.isChecked();
    for (QWidget* w : {static_cast<QWidget*>(u.fld_FileStatus_0), static_cast<QWidget*>(u.fld_FileStatus_1),
                       static_cast<QWidget*>(u.fld_FileStatus_2), static_cast<QWidget*>(u.fld_FileStatus_3),
                       static_cast<QWidget*>(u.fld_ConfirmCode), static_cast<QWidget*>(u.fld_FileDate)})
        w->setEnabled(setStatus);
}

PpgWizardPage* TaxForm_T1New_tab4::getWorksheetEditDlg(int line, long, QString& title)
{
    return line == 43700 || line == 45200 ? lineWorksheet(line, title) : nullptr;
}

void TaxForm_T1New_tab4::OnCopyTaxPreparerAddr()
{
    T1SyncPreparerEvent event;
    sendToReceiver(&event);
}
