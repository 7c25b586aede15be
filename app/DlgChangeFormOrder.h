#pragma once
#include <QDialog>
#include <vector>

class IndividualTaxData;
struct TaxFormEntry;
namespace Ui {
class DlgChangeFormOrder;
}

// Puts one person's forms into another order. Row i of the list is always entry i of the
// arranged entries; OK writes that order into the person's form list, Cancel changes
// nothing. The return summaries are neither listed nor moved.
class DlgChangeFormOrder : public QDialog {
    Q_OBJECT
public:
    DlgChangeFormOrder(IndividualTaxData* person, QWidget* parent);
    ~DlgChangeFormOrder() override;

    // Whether the form type keeps its place in the person's list.
    static bool IsFixedInPlace(int formType);

private slots:
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_buttonBox_accepted();

private:
    void moveCurrentRow(int by);

    Ui::DlgChangeFormOrder* ui;
    IndividualTaxData* m_pPerson;
    std::vector<TaxFormEntry*> m_entries;
};
