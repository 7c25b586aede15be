#pragma once
#include <QDialog>

class ShellContext;
namespace Ui {
class PreferenceDlg;
}

// The user settings: folders, the tax preparer and e-filer, the default T1013
// representative and the e-signature service account. "Apply Changes" copies every field
// into the settings and stores them; Cancel and closing the window discard every change.
class PreferenceDlg : public QDialog {
    Q_OBJECT
public:
    PreferenceDlg(ShellContext& context, QWidget* parent);
    ~PreferenceDlg() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();

private:
    void FillFields();
    void CompleteServiceTexts();
    void ChooseFolder(class QLineEdit* field);
    void AskEFilerPassword();

    Ui::PreferenceDlg* ui;
    ShellContext& m_context;
};
