#include "DlgSch3ExtraShares.h"
#include "TblMdlSch3ExtraShares.h"
#include "ui_DlgSch3ExtraShares.h"

DlgSch3ExtraShares::DlgSch3ExtraShares(TaxData_Sch3* form, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::DlgSch3ExtraShares), m_form(form)
{
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("More Shares/Mutual Funds"));
    m_model = new TblMdlSch3ExtraShares(m_form, this);
    m_ui->tblExtraShares->setModel(m_model);
    const int widths[] = {60, 150, 120, 90, 200, 200, 150, 150};
    for (int c = 0; c < int(sizeof(widths) / sizeof(widths[0])); ++c)
        m_ui->tblExtraShares->setColumnWidth(c, widths[c]);
}

DlgSch3ExtraShares::~DlgSch3ExtraShares()
{
    delete m_model;
    m_model = nullptr;
    delete m_ui;
}
