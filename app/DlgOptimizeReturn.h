#pragma once
#include <QDialog>

class DataShareAmtDlg;
class ReturnFileData;
namespace Ui {
class DlgOptimizeReturn;
}

// The optimiser of a coupled return, over a working copy that ReturnFileData::
// ApplyOptimizedSplit has optimised: each person's and the family's results for the pension
// split and the division of donations that the sliders set, beside the best result found.
// Everything it changes stays in the copy; "Set T1032 and Close" accepts, and the caller then
// writes BestPensionSplit into the real return.
class DlgOptimizeReturn : public QDialog {
    Q_OBJECT
public:
    // Neither the copy nor the amounts are owned. Missing T1032 and Schedule 9 forms are
    // created in the copy.
    DlgOptimizeReturn(ReturnFileData* workingCopy, const DataShareAmtDlg* amounts, QWidget* parent);
    ~DlgOptimizeReturn() override;

    // The pension split the search found, with its cents.
    double BestPensionSplit() const { return m_dBestPensionSplit; }

    // "Re-Calculate": back to the starting division of donations and the best split.
    void on_btnReCalc();

public slots:
    void onSliderPensionChanged(int position);
    void onSliderDonationChanged(int position);
    void on_btnOptimize_clicked();
    void on_btnClose_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshResults();
    void ApplyAmounts();

    Ui::DlgOptimizeReturn* ui;
    ReturnFileData* m_pReturn;
    const DataShareAmtDlg* m_pAmounts;
    double m_dMaxPension = 0.0;
    double m_dTotalDonations = 0.0;
    double m_dPension = 0.0;
    // Person 1's donations; person 2 gets the rest of the total.
    double m_dDonation = 0.0;
    double m_dBestPensionSplit = 0.0;
    double m_dStartDonation = 0.0;
};
