#include "TaxForm_T1New_YT_tab1.h"
#include "FirstNationTable.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_YT_tab1.h"
#include <QIcon>
#include <QVariant>

TaxForm_T1New_YT_tab1::TaxForm_T1New_YT_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : TaxForm_T1New_Page1_Base(title, form, parent), m_ui(buildLayout<Ui::TaxForm_T1New_YT_tab1>())
{
}

TaxForm_T1New_YT_tab1::~TaxForm_T1New_YT_tab1() { delete m_ui; }

void TaxForm_T1New_YT_tab1::AssociateFormData()
{
    fillFirstNations();
    associateFirstPage(*m_ui, [this](TaxData_T1New& t) {
        bindChoice(m_ui->fld_iIsYTFirstNation, t.fld_iIsYTFirstNation);
        bindList(m_ui->fld_iFirstNation, t.fld_iFirstNation);
        // Read-only: the calculation fills it from the First Nation chosen.
        bindText(m_ui->fld_FirstNationID, t.fld_FirstNationID);
        bindChoice(m_ui->fld_iCitizenSelfGov, t.fld_iCitizenSelfGov);
    });
}

// Row i is entry i of the table, with i as its data; filled before the list is bound, so
// filling it writes nothing.
void TaxForm_T1New_YT_tab1::fillFirstNations()
{
    CT1ComboBox* list = m_ui->fld_iFirstNation;
    for (int i = 0; i < g_FirstNationTotal; ++i) {
        const char* name = g_FirstNationInfo[i].name;
        list->insertItem(list->count(), QIcon(), name ? QString::fromUtf8(name) : QString(), QVariant());
        list->setItemData(i, i, Qt::UserRole);
    }
    list->SetCurSel(0);
}

void TaxForm_T1New_YT_tab1::GetDataFromDoc()
{
    TaxForm_T1New_Page1_Base::GetDataFromDoc();
    // A row outside the table (a damaged or older file) shows row 0, which the calculation
    // stores; nothing is written from here.
    if (m_ui->fld_iFirstNation->currentIndex() < 0 && m_ui->fld_iFirstNation->count() > 0) {
        UpdateGuard guard(this);
        m_ui->fld_iFirstNation->SetCurSel(0);
    }
}
