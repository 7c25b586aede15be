#include "DlgChangeFormOrder.h"
#include "CString.h"
#include "IndividualTaxData.h"
#include "TaxDataFactory.h"
#include "TaxFormEntry.h"
#include "ui_DlgChangeFormOrder.h"
#include <utility>

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData* person, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgChangeFormOrder), m_pPerson(person)
{
    ui->setupUi(this);
    if (!m_pPerson)
        return;
    m_entries.reserve(m_pPerson->forms().size());
    for (TaxFormEntry* entry : m_pPerson->forms()) {
        if (!entry || IsFixedInPlace(entry->nType))
            continue;
        m_entries.push_back(entry);
        CString title;
        GetFormEntryTitle(false, *entry, title);
        ui->listFormsWgt->addItem(QString(title));
    }
}

DlgChangeFormOrder::~DlgChangeFormOrder() { delete ui; }

// The return summary, the re-filed return's summary and the prior-year summary.
bool DlgChangeFormOrder::IsFixedInPlace(int formType) { return formType == 93 || formType == 159 || formType == 165; }

void DlgChangeFormOrder::moveCurrentRow(int by)
{
    const int row = ui->listFormsWgt->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= int(m_entries.size()))
        return;
    QListWidgetItem* item = ui->listFormsWgt->takeItem(row);
    ui->listFormsWgt->insertItem(to, item);
    ui->listFormsWgt->setCurrentRow(to);
    std::swap(m_entries[std::size_t(row)], m_entries[std::size_t(to)]);
}

void DlgChangeFormOrder::on_btnUp_clicked() { moveCurrentRow(-1); }

void DlgChangeFormOrder::on_btnDown_clicked() { moveCurrentRow(1); }

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    if (!m_pPerson)
        return;
    std::size_t i = 0;
    for (TaxFormEntry*& node : m_pPerson->formList()) {
        if (i >= m_entries.size())
            break;
        if (node && IsFixedInPlace(node->nType))
            continue;
        node = m_entries[i++];
    }
}
