#pragma once
#include "CString.h"
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QSlider;
class ReturnFileData;
namespace Ui {
class DlgTaxPlanning;
}

// Tax planning for the person the return tab shows, over a working copy of the return: an
// RRSP contribution, a donation, an extra income item and an extra deduction item, each set
// with a slider under a maximum the user types; the results after and before the plan, for a
// coupled return also the spouse's and the family's. Nothing reaches the real return.
class DlgTaxPlanning : public QDialog {
    Q_OBJECT
public:
    enum Kind { RRSP, Donation, Income, Deduction, KindCount };

    // The copy is not owned.
    DlgTaxPlanning(ReturnFileData* workingCopy, QWidget* parent);
    ~DlgTaxPlanning() override;

    double Maximum(Kind kind) const { return m_dMax[kind]; }
    double Amount(Kind kind) const { return m_dAmount[kind]; }

public slots:
    // Reads the four maxima (not a number: 0; negative: 0), caps the amounts at them and
    // sets the sliders.
    void onLineEditFinished();
    void onSliderRRSPChanged(int position);
    void onSliderDonationChanged(int position);
    void onSliderIncomeChanged(int position);
    void onSliderDeductionChanged(int position);

private:
    void LoadStartValues();
    void ApplyPlan();
    void ShowAfterResults();
    void onSliderChanged(Kind kind, int position);
    void showResults(QLabel* first, QLabel* second, QLabel* family);

    Ui::DlgTaxPlanning* ui;
    ReturnFileData* m_pReturn;
    double m_dMax[KindCount] = {};
    double m_dAmount[KindCount] = {};
    bool m_bCoupled = false;
    // Once a donation went into the copy, a later 0 is written too, so that it leaves it.
    bool m_bDonationWritten = false;
    CString m_strName;
    CString m_strPartnerName;
    std::array<QLineEdit*, KindCount> m_maxEdits{};
    std::array<QSlider*, KindCount> m_sliders{};
    std::array<QLabel*, KindCount> m_amountLabels{};
};
