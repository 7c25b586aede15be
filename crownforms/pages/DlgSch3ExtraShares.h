#pragma once
#include <QDialog>

class TaxData_Sch3;
class TblMdlSch3ExtraShares;
namespace Ui {
class DlgSch3ExtraShares;
}

// "More Shares/Mutual Funds": the table of Schedule 3's extra share entries. Edits are live;
// there is nothing to cancel.
class DlgSch3ExtraShares : public QDialog {
    Q_OBJECT
public:
    DlgSch3ExtraShares(TaxData_Sch3* form, QWidget* parent);
    ~DlgSch3ExtraShares() override;

    TblMdlSch3ExtraShares* model() const { return m_model; }

private:
    Ui::DlgSch3ExtraShares* m_ui = nullptr;
    TaxData_Sch3* m_form;
    TblMdlSch3ExtraShares* m_model = nullptr;
};
