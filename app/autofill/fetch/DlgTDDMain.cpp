#include "DlgTDDMain.h"
#include "AFR_Data.h"
#include "AFR_Message.h"
#include "AFR_Option.h"
#include "AppMessages.h"
#include "DataAFR.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDProgressWait.h"
#include "Form_Return.h"
#include "ReturnFileData.h"
#include "TDDTaxDataOnePerson.h"
#include "WizardBase.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>
#include <QVariant>
#include <exception>
#include <memory>

DlgTDDMain::DlgTDDMain(int kind, QSqlDatabase* db, const CString& returnSin, Form_Return* returnTab, QWidget* parent)
    : QDialog(parent), m_returnSin(returnSin), m_kind(static_cast<short>(kind)), m_db(db), m_returnTab(returnTab)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DlgTDDMain"));
    resize(813, 423);
    setWindowTitle(QStringLiteral("Auto Fill Tax Data"));
    m_verticalLayout = new QVBoxLayout(this);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(
        QStringLiteral("Click 'New' to fetch new tax data; 'View' to show tax data; 'Remove' to delete tax data."), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_verticalLayout->addWidget(m_label);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_verticalLayout->addWidget(m_tableView);
    m_horizontalLayout = new QHBoxLayout;
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_verticalLayout->addLayout(m_horizontalLayout);
    auto button = [this](QPushButton*& b, const char* name, const char* text) {
        b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QLatin1String(name));
        m_horizontalLayout->addWidget(b);
    };
    button(m_btnView, "btnView", "View");
    button(m_btnNew, "btnNew", "New/Update");
    button(m_btnRemove, "btnRemove", "Remove");
    button(m_btnClose, "btnClose", "Close");
    m_btnClose->setDefault(true);
    QMetaObject::connectSlotsByName(this);

    m_tableView->verticalHeader()->hide();
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->setSortingEnabled(true);
    m_tableView->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color:cyan; font-weight:bold; height:22;}"));
}

DlgTDDMain::~DlgTDDMain() = default;

void DlgTDDMain::showEvent(QShowEvent* event)
{
    reloadEntries();
    m_proxy.setSourceModel(&m_model);
    m_tableView->setModel(&m_proxy);
    m_tableView->setColumnWidth(0, 120);
    m_tableView->setColumnWidth(1, 260);
    m_tableView->setColumnWidth(2, 50);
    QDialog::showEvent(event);
}

void DlgTDDMain::reloadEntries()
{
    m_model.clearEntries();
    loadTaxDataEntries();
}

int DlgTDDMain::loadTaxDataEntries()
{
    int rows = 0;
    if (!m_db)
        return 0;
    try {
        QSqlQuery q(*m_db);
        if (!q.exec(QStringLiteral("select p.sin, d.id, d.create_time, d.taxyear from tb_taxdata d, tb_taxpayers p "
                                   "where d.uid=p.id order by create_time desc")))
            return 0;
        while (q.next()) {
            auto* e = new TDDDataEntry;
            e->sin = q.value(0).toString();
            e->id = q.value(1).toInt();
            e->createTime = q.value(2).toString();
            e->taxYear = q.value(3).toInt();
            m_model.addEntry(e);
            ++rows;
        }
    } catch (const std::exception&) {
    }
    return rows;
}

bool DlgTDDMain::readEntryReport(int id, CString& sin, CString& html)
{
    if (!m_db)
        return false;
    try {
        QSqlQuery q(*m_db);
        q.prepare(QStringLiteral("select p.sin, html1, create_time, taxyear from tb_taxdata d, tb_taxpayers p where "
                                 "d.id=:id and p.id=d.uid order by create_time desc"));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec() || !q.next())
            return false;
        sin = q.value(0).toString();
        html = q.value(1).toString();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int DlgTDDMain::loadEntryRecord(int id, TDDTaxDataOnePerson& record)
{
    if (!m_db)
        return 0;
    try {
        QSqlQuery q(*m_db);
        q.prepare(QStringLiteral("select data1, create_time from tb_taxdata where id=:id order by create_time desc"));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec() || !q.next())
            return 0;
        const int r = record.ParseTaxDataXml(q.value(0).toString().toStdString());
        return r == -2 ? -2 : 1;
    } catch (const std::exception&) {
        return -100;
    }
}

void DlgTDDMain::deleteEntry(int id)
{
    if (!m_db)
        return;
    try {
        QSqlQuery q(*m_db);
        q.prepare(QStringLiteral("delete from tb_taxdata where id=:uid"));
        q.bindValue(QStringLiteral(":uid"), id);
        q.exec();
    } catch (const std::exception&) {
    }
}

TDDDataEntry* DlgTDDMain::selectedEntry() const
{
    if (!m_tableView->selectionModel())
        return nullptr;
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    return m_model.entryAt(m_proxy.mapToSource(rows.first()).row());
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnNew_clicked()
{
    DlgFilingTerm terms(0, this);
    terms.SetTerms(QStringLiteral("I agree to the terms and conditions"), QString(), QStringLiteral("Auto-fill My Return"),
                   ":/tdd/tdd/tdd_efile.txt");
    if (terms.exec() != QDialog::Accepted)
        return;
    std::list<std::string> sins;
    DlgTDDEnterSin sinDialog(&sins, this);
    if (sinDialog.exec() != QDialog::Accepted)
        return;
    DlgTDDProgressWait progress(1, &sins, this);
    progress.exec();
    if (progress.recordCount() < 1)
        AppMsgInformation(QStringLiteral("No record is found at the CRA system, please try later!"), this);
    else
        reloadEntries();
}

void DlgTDDMain::on_btnView_clicked()
{
    TDDDataEntry* entry = selectedEntry();
    if (!entry)
        return;
    const int id = entry->id;
    CString sin, html;
    readEntryReport(id, sin, html);
    const bool matches = !m_returnSin.IsEmpty() && m_returnSin == sin;

    WizardBase wizard(this, QStringLiteral("Auto-fill My Return"));
    DataAFR options;
    auto* dataPage = new AFR_Data(&html, &wizard);
    wizard.addPage(dataPage);
    if (matches) {
        wizard.addPage(new AFR_Message(&options, this));
        wizard.addPage(new AFR_Option(&options, this));
        wizard.setButtonText(QWizard::FinishButton, QStringLiteral("Auto-fill My Return"));
    }
    wizard.initUI(740, 600);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    const int accepted = wizard.exec();
    if (accepted != QDialog::Accepted || !matches || !m_returnTab)
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TDDTaxDataOnePerson record(0);
    if (loadEntryRecord(id, record) == -2) {
        // A stored delivery that does not read is reported, never applied as an empty one.
        QApplication::restoreOverrideCursor();
        AppMsgInformation(QStringLiteral("The stored tax data cannot be read; nothing was filled into the return."), this);
        return;
    }
    m_returnTab->ReturnData()->ApplyAutoFillData(record, options);
    m_returnTab->UpdateFormTrees(true, true);
    QApplication::restoreOverrideCursor();
    accept();
}

void DlgTDDMain::on_btnRemove_clicked()
{
    TDDDataEntry* entry = selectedEntry();
    if (!entry)
        return;
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    const int row = m_proxy.mapToSource(rows.first()).row();
    deleteEntry(entry->id);
    m_model.removeEntry(row);
}
