#pragma once
#include "CString.h"
#include <QDialog>
#include <QMutex>
#include <QString>

class CT1AppConfig;
class QAbstractButton;
class ReturnFileData;
namespace Ui {
class CNetfileResultDlg;
}

// The dialog through which a tax preparer sends the current person's return to the tax
// authority's EFILE service. OK runs one submission and closes the dialog; the opener then
// reads the outcome from Succeeded, OutcomeText and ResultMessage (exec always gives 0).
class CNetfileResultDlg : public QDialog {
    Q_OBJECT
public:
    // xml: the complete filing document of the current person; it must outlive the dialog.
    CNetfileResultDlg(int mode, ReturnFileData* data, int amended, CString* xml, QWidget* parent);
    ~CNetfileResultDlg() override;

    // The summary line of the return and the person's full name.
    void SetTexts(const QString& summary, const QString& name);
    // The configuration (filer settings, switches, service host) and the folder of the
    // filing logs; without it the application object's are used.
    void SetShellSettings(const CT1AppConfig* config, const QString& logFolder);

    void OnSubmit();
    void SubmitEfile(const CString& filerNumber);

    bool Succeeded() const { return m_bSucceeded; }
    const CString& OutcomeText() const { return m_strOutcome; }
    const CString& ResultMessage() const { return m_strResultMessage; }
    const QString& TestCaseId() const { return m_strTestCaseId; }
    // Held while a submission runs; a second OK meanwhile starts nothing.
    QMutex& SubmissionLock() { return m_lock; }

    // The notices appended to a confirmed filing's message for the CV indicators 2139 and 24.
    static const char kNotice2139[];
    static const char kNotice24[];
    // The CV indicator as a number: leading blanks skipped, reading stops at the first
    // character that is not a digit, no digits give 0.
    static int ReadCvIndicator(const CString& text);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    const CT1AppConfig* Config() const;
    QString LogFolder() const;
    int SendReport(bool filed, const CString& code, const CString& message);

    QWidget* m_pParentTab;
    QMutex m_lock;
    int m_nMode;
    Ui::CNetfileResultDlg* ui;
    ReturnFileData* m_pData;
    int m_nAmended;
    CString* m_pXml;
    CString m_strName;
    CString m_strSummary;
    bool m_bSucceeded = false;
    CString m_strOutcome;
    CString m_strResultMessage;
    QString m_strTestCaseId;
    const CT1AppConfig* m_pConfig = nullptr;
    QString m_strLogFolder;
};
