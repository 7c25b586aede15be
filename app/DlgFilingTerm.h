#pragma once
#include <QDialog>
#include <QString>

class QAbstractButton;
namespace Ui {
class DlgFilingTerm;
}

// The terms and conditions of a tax-authority service: the user goes on only after ticking
// the agreement box. Ends Accepted only through OK with the box ticked.
class DlgFilingTerm : public QDialog {
    Q_OBJECT
public:
    // kind: the form id of the filing the terms are for (0 for the auto-fill services).
    DlgFilingTerm(int kind, QWidget* parent);
    ~DlgFilingTerm() override;

    // The agreement text beside the box, a link above the terms, the window title, and the
    // resource (or file) holding the terms as HTML; terms that cannot be read leave the area
    // empty.
    void SetTerms(const QString& agreement, const QString& link, const QString& title, const char* resource);

    int Kind() const { return m_nKind; }

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    int m_nKind;
    Ui::DlgFilingTerm* ui;
};
