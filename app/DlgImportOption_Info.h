#pragma once
#include <QDialog>

struct PriorYearImportOptions;
namespace Ui {
class DlgImportOption_Info;
}

// The options of a prior-year import. Shows the record it is given and writes the choices
// back into it only when the user imports.
class DlgImportOption_Info : public QDialog {
    Q_OBJECT
public:
    DlgImportOption_Info(PriorYearImportOptions* options, QWidget* parent);
    ~DlgImportOption_Info() override;

private slots:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DlgImportOption_Info* ui;
    PriorYearImportOptions* m_pOptions;
};
