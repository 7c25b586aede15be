#include "TaxForm_T1New_tab4.h"
#include "T1SyncPreparerEvent.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab4.h"
#include <memory>

TaxForm_T1New_tab4::TaxForm_T1New_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    auto ui = std::make_unique<Ui::TaxForm_T1New_tab4>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_T1New_tab4::~TaxForm_T1New_tab4() { delete m_ui; }

void TaxForm_T1New_tab4::AssociateFormData()
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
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

    bindAmount(u.fld_435_1, t->fld_435_1);
    bindAmount(u.fld_437, t->fld_437);
    bindAmount(u.fld_440, t->fld_440);
    bindAmount(u.fld_441, t->fld_441);
    bindAmount(u.fld_448, t->fld_448);
    bindAmount(u.fld_450, t->fld_450);
    bindAmount(u.fld_452, t->fld_452);
    bindAmount(u.fld_453, t->fld_453);
    bindAmount(u.fld_45350, t->fld_45350);
    bindAmount(u.fld_45355, t->fld_45355);
    bindAmount(u.fld_454, t->fld_454);
    bindAmount(u.fld_456, t->fld_456);
    bindAmount(u.fld_457, t->fld_457);
    bindAmount(u.fld_468, t->fld_468);
    bindAmount(u.fld_469, t->fld_469);
    bindAmount(u.fld_47555, t->fld_47555);
    bindAmount(u.fld_47556, t->fld_47556);
    bindAmount(u.fld_476, t->fld_476);
    bindAmount(u.fld_479, t->fld_479);
    bindAmount(u.fld_482, t->fld_482);
    bindShownAmount(u.fld_482_1, t->fld_482);
    bindAmount(u.fld_483, t->fld_483);
    bindAmount(u.fld_484, t->fld_484);
    bindAmount(u.fld_485, t->fld_485);
    bindShownAmount(u.fld_484_1, t->fld_484);
    bindAmount(u.fld_465, t->fld_465);
    bindAmount(u.fld_466, t->fld_466);
    bindCheck(u.fld_NotSyncPreparer, t->fld_NotSyncPreparer);
    bindText(u.fld_profname, t->fld_profname);
    bindText(u.fld_profaddr1, t->fld_profaddr1);
    bindText(u.fld_profaddr2, t->fld_profaddr2);
    bindText(u.fld_EfilerID, t->fld_EfilerID);
    bindText(u.fld_profphone, t->fld_profphone);
    bindChoice(u.fld_490, t->fld_490);
    bindChoice(u.fld_FileStatus, t->fld_FileStatus);
    bindText(u.fld_ConfirmCode, t->fld_ConfirmCode);
    bindText(u.fld_FileDate, t->fld_FileDate);
}

void TaxForm_T1New_tab4::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return nullptr;
    switch (line) {
    case 43700:
        return T1WorksheetPages::create(line, *t, this, title, tr("Field 43700 - Income Tax Deducted Worksheet"));
    case 45200:
        return T1WorksheetPages::create(line, *t, this, title,
                                        tr("Field 45200 - Refundable Medical Expense Supplement"));
    default:
        return nullptr;
    }
}

void TaxForm_T1New_tab4::OnCopyTaxPreparerAddr()
{
    T1SyncPreparerEvent event;
    sendToReceiver(&event);
}
