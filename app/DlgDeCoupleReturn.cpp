#include "DlgDeCoupleReturn.h"
#include "CString.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "ui_DlgDeCoupleReturn.h"

DlgDeCoupleReturn::DlgDeCoupleReturn(ReturnFileData* taxReturn, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgDeCoupleReturn), m_pReturn(taxReturn)
{
    ui->setupUi(this);
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        CString name;
        if (m_pReturn)
            m_pReturn->GetTaxDataByIndex(index)->GetInfoText(17, name);
        ui->comboBox->addItem(QIcon(), QString(name));
    }
}

DlgDeCoupleReturn::~DlgDeCoupleReturn() { delete ui; }

void DlgDeCoupleReturn::on_buttonBox_accepted()
{
    if (m_pReturn)
        DeCoupleReturnData(*m_pReturn, ui->comboBox->currentIndex() != 0 ? ReturnFileData::kPerson2
                                                                          : ReturnFileData::kPerson1);
}

void DeCoupleReturnData(ReturnFileData& data, int keptPerson)
{
    if (keptPerson == ReturnFileData::kPerson2) {
        IndividualTaxData* spouse = data.ReplacePerson(ReturnFileData::kPerson2, data.NewPerson());
        delete data.ReplacePerson(ReturnFileData::kPerson1, spouse);
    } else {
        data.GetTaxDataByIndex(ReturnFileData::kPerson2)->FreeData();
    }
    data.GetTaxDataByIndex(ReturnFileData::kPerson1)->SetCoupledReturn(false);
    data.SetCurrentIndex(ReturnFileData::kPerson1);
}
