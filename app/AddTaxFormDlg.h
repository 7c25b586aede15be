#pragma once
#include <QDialog>
#include <list>

namespace Ui {
class AddTaxFormDlg;
}

// Chooses one form type to add to the current person: from the offered types narrowed by a
// filter, or at once with a shortcut button. The filter text lasts for the program's run, so
// the next dialog opens with the text the last one left.
class AddTaxFormDlg : public QDialog {
    Q_OBJECT
public:
    AddTaxFormDlg(const std::list<unsigned int>* formTypes, QWidget* parent);
    ~AddTaxFormDlg() override;

    // After accepting: the shortcut's type, else the chosen item's type; 0 for none.
    int GetSelectedFormType() const;
    void ReloadFormList();

    // The shared filter text, for a fresh program run in tests.
    static void ResetFilter();

private slots:
    void on_edtFilter_textChanged(const QString& text);
    void on_btnClear_clicked();
    void on_btnAddT2125_clicked();
    void on_btnAddT2042_clicked();
    void on_btnAddCommission_clicked();
    void on_btnAddT776_clicked();
    void on_btnAddT2209_clicked();
    void on_btnAddSch7_clicked();
    void on_btnAddSch11_clicked();
    void on_btnAddSch5_clicked();
    void on_btnAddSch9_clicked();

private:
    void chooseShortcut(int formType);

    Ui::AddTaxFormDlg* ui;
    const std::list<unsigned int>* m_pFormTypes;
    bool m_bShortcut = false;
    int m_nShortcutType = 0;
};
