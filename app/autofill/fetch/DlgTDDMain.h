#pragma once
#include "CString.h"
#include "TDDDataEntriesModel.h"
#include <QDialog>
#include <QSortFilterProxyModel>

class Form_Return;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSqlDatabase;
class QTableView;
class QVBoxLayout;
class TDDTaxDataOnePerson;

// The deliveries of tax data kept in the local store: view one (and apply it to the open
// return through the auto-fill wizard when the SINs match), remove one, or fetch anew.
class DlgTDDMain : public QDialog {
    Q_OBJECT
public:
    DlgTDDMain(int kind, QSqlDatabase* db, const CString& returnSin, Form_Return* returnTab, QWidget* parent);
    ~DlgTDDMain() override;

    void reloadEntries();
    int loadTaxDataEntries();
    bool readEntryReport(int id, CString& sin, CString& html);
    int loadEntryRecord(int id, TDDTaxDataOnePerson& record);
    void deleteEntry(int id);
    TDDDataEntry* selectedEntry() const;

    TDDDataEntriesModel& model() { return m_model; }
    QTableView* tableView() const { return m_tableView; }

public slots:
    void on_btnClose_clicked();
    void on_btnNew_clicked();
    void on_btnView_clicked();
    void on_btnRemove_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDDDataEntriesModel m_model;
    QSortFilterProxyModel m_proxy;
    CString m_returnSin;
    short m_kind;
    QSqlDatabase* m_db;
    Form_Return* m_returnTab;
    QVBoxLayout* m_verticalLayout;
    QLabel* m_label;
    QTableView* m_tableView;
    QHBoxLayout* m_horizontalLayout;
    QPushButton* m_btnView;
    QPushButton* m_btnNew;
    QPushButton* m_btnRemove;
    QPushButton* m_btnClose;
};
