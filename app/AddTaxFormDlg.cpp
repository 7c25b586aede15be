#include "AddTaxFormDlg.h"
#include "CString.h"
#include "TabWndApp.h"
#include "ui_AddTaxFormDlg.h"

namespace {
// Kept for the program's run, never stored.
QString& sharedFilter()
{
    static QString filter;
    return filter;
}
} // namespace

AddTaxFormDlg::AddTaxFormDlg(const std::list<unsigned int>* formTypes, QWidget* parent)
    : QDialog(parent), ui(new Ui::AddTaxFormDlg), m_pFormTypes(formTypes)
{
    ui->setupUi(this);
    {
        // The text is already the shared one: no need to reload twice.
        const QSignalBlocker blocker(ui->edtFilter);
        ui->edtFilter->setText(sharedFilter());
    }
    ReloadFormList();
}

AddTaxFormDlg::~AddTaxFormDlg() { delete ui; }

void AddTaxFormDlg::ResetFilter() { sharedFilter().clear(); }

int AddTaxFormDlg::GetSelectedFormType() const
{
    if (m_bShortcut)
        return m_nShortcutType;
    if (ui->cmbTaxForms->currentIndex() < 0)
        return 0;
    return ui->cmbTaxForms->currentData(Qt::UserRole).toInt();
}

void AddTaxFormDlg::ReloadFormList()
{
    ui->cmbTaxForms->clear();
    if (m_pFormTypes)
        ui->cmbTaxForms->LoadTaxForms(g_nEditionCode, *m_pFormTypes, CString(sharedFilter()));
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString& text)
{
    sharedFilter() = text;
    ReloadFormList();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    sharedFilter().clear();
    ui->edtFilter->setText(sharedFilter());
}

void AddTaxFormDlg::chooseShortcut(int formType)
{
    m_bShortcut = true;
    m_nShortcutType = formType;
    accept();
}

void AddTaxFormDlg::on_btnAddT2125_clicked() { chooseShortcut(125); }
void AddTaxFormDlg::on_btnAddT2042_clicked() { chooseShortcut(21); }
void AddTaxFormDlg::on_btnAddCommission_clicked() { chooseShortcut(131); }
void AddTaxFormDlg::on_btnAddT776_clicked() { chooseShortcut(12); }
void AddTaxFormDlg::on_btnAddT2209_clicked() { chooseShortcut(35); }
void AddTaxFormDlg::on_btnAddSch7_clicked() { chooseShortcut(7); }
void AddTaxFormDlg::on_btnAddSch11_clicked() { chooseShortcut(11); }
void AddTaxFormDlg::on_btnAddSch5_clicked() { chooseShortcut(6); }
void AddTaxFormDlg::on_btnAddSch9_clicked() { chooseShortcut(9); }
