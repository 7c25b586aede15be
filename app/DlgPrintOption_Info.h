#pragma once
#include <QDialog>

namespace Ui {
class DlgPrintOption_Info;
}

// The print options of the last accepted print options dialog, for the whole run; each 0 or 1.
struct PrintOptionValues {
    int condensed = 0;        // the condensed barcode print; every other option is ignored
    int currentFormOnly = 0;  // only the entry selected in the form tree
    int clientLetter = 0;
    int invoice = 0;
    int fullSin = 0;          // the social insurance number printed in full
};

// What the report maker writes: the client copy of the whole return or of the selected form,
// with or without client letter, invoice and full number, or the condensed barcode print. The
// dialog prints nothing: an accepted dialog leaves the choice in Values().
class DlgPrintOption_Info : public QDialog {
    Q_OBJECT
public:
    // clientLetterSetting: the "PrntClientLetter" user setting, which also sets the client
    // letter value.
    DlgPrintOption_Info(bool condensedAvailable, int clientLetterSetting, QWidget* parent = nullptr);
    ~DlgPrintOption_Info() override;

    static PrintOptionValues& Values();

private slots:
    void on_btnPrint_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DlgPrintOption_Info* ui;
};
