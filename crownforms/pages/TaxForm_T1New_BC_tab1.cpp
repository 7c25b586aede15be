#include "TaxForm_T1New_BC_tab1.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_BC_tab1.h"

TaxForm_T1New_BC_tab1::TaxForm_T1New_BC_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : TaxForm_T1New_Page1_Base(title, form, parent), m_ui(buildLayout<Ui::TaxForm_T1New_BC_tab1>())
{
}

TaxForm_T1New_BC_tab1::~TaxForm_T1New_BC_tab1() { delete m_ui; }

void TaxForm_T1New_BC_tab1::AssociateFormData()
{
    const TaxData_T1New* bound = associateFirstPage(*m_ui, [this](TaxData_T1New& t) {
        bindChoice(m_ui->fld_nOrganDonor, t.fld_nOrganDonor);
    });
    // The consent names the donor agency of the return's jurisdiction.
    const int jurisdiction = bound ? int(bound->fld_iTaxProv) : 0;
    if (jurisdiction == PROV_AB || jurisdiction == PROV_BC || jurisdiction == PROV_ON)
        m_ui->OrganDon_Desc->setText(QString::fromUtf8(organDonorConsent(jurisdiction)));
}
