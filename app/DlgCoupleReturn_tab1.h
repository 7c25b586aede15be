#pragma once
#include "PpgWizardPage.h"
#include <QString>

namespace Ui {
class DlgCoupleReturn_tab1;
}

// The one page of the wizard "Couple Two Returns Together": the two return files, typed or
// browsed. It binds no data: Finish reads the two names into FirstPath and SecondPath and
// goes on only when they name two different existing files.
class DlgCoupleReturn_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    // startFolder: where Browse starts (the last folder a return was opened from, else the
    // folder of return files).
    DlgCoupleReturn_tab1(const QString& startFolder, QWidget* parent);
    ~DlgCoupleReturn_tab1() override;

    bool validatePage() override;
    void AssociateWorksheetData() override;
    // Asks for a return file; true with its name in path when one was chosen.
    bool BrowseReturnFile(QString& path);

    const QString& FirstPath() const { return m_strFile1; }
    const QString& SecondPath() const { return m_strFile2; }

private slots:
    void on_btnBtn1_clicked();
    void on_btnBtn2_clicked();

private:
    QString m_strFile1;
    QString m_strFile2;
    QString m_strStartFolder;
    Ui::DlgCoupleReturn_tab1* ui;
};
