#include "ViewIntroduction.h"
#include "COneQOneChkboxDialog.h"
#include "FormkitDesktop.h"
#include "FormkitMessages.h"
#include "MainWindow.h"
#include "ReturnFileEntriesModel.h"
#include "ShellContext.h"
#include "ui_ViewIntroduction.h"
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

ViewIntroduction::ViewIntroduction(ShellContext& context, MainWindow* mainWindow, QWidget* parent)
    : QWidget(parent), ui(new Ui::ViewIntroduction), m_mainWindow(mainWindow), m_context(context)
{
    ui->setupUi(this);
    ui->prefButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->newButton->setIcon(style()->standardIcon(QStyle::SP_FileIcon));

    QTableView* table = ui->tableView;
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold; height:24;}"));
    table->horizontalHeader()->setStretchLastSection(true);
    // The store's order (newest first) holds until the user sorts by a column.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ViewIntroduction::ShowContextMenu);
}

ViewIntroduction::~ViewIntroduction() { delete ui; }

void ViewIntroduction::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ReturnFileEntriesModel* model = m_context.FilterRecentFiles(ui->edtFilter->text());
    if (m_bFirstShow) {
        m_proxy.setSourceModel(model);
        ui->tableView->setModel(&m_proxy);
        ui->tableView->setColumnWidth(0, 508);
        ui->tableView->setColumnWidth(1, 168);
        m_bFirstShow = false;
    } else {
        ui->tableView->reset();
    }
}

void ViewIntroduction::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }

void ViewIntroduction::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return && ui->tableView->hasFocus()) {
        const QModelIndex index = FirstSelectedIndex();
        if (index.isValid()) {
            OpenRow(index);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

QModelIndex ViewIntroduction::FirstSelectedIndex() const
{
    const QItemSelectionModel* selection = ui->tableView->selectionModel();
    if (!selection)
        return QModelIndex();
    const QModelIndexList rows = selection->selectedRows(0);
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

int ViewIntroduction::SelectedModelRow() const
{
    const QModelIndex index = FirstSelectedIndex();
    return index.isValid() ? m_proxy.mapToSource(index).row() : -1;
}

void ViewIntroduction::OpenRow(const QModelIndex& index)
{
    const QString path = m_context.RecentFiles().GetFilePath(m_proxy.mapToSource(index));
    // A return that is open already is shown, also while no further one may be opened.
    if (m_mainWindow->ShowReturnTabOfFile(path))
        return;
    if (!m_mainWindow->CanOpenAnotherReturn())
        return;
    if (!path.isEmpty())
        m_mainWindow->OpenReturnFile(path);
}

void ViewIntroduction::on_openButton_clicked()
{
    const QModelIndex index = FirstSelectedIndex();
    if (index.isValid())
        OpenRow(index);
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex& index)
{
    if (index.isValid())
        OpenRow(index);
}

void ViewIntroduction::on_delButton_clicked()
{
    const int row = SelectedModelRow();
    if (row < 0) {
        gMsgInformation(CString(tr("Please choose a return file entry first.")), CString(tr("Remove Return")));
        return;
    }
    bool deleteFile = false;
    const int answer = COneQOneChkboxDialog::showDialog(
        tr("Remove file entry from history list"), tr("Please confirm to remove the entry of this return file?"),
        tr("Also remove the file from hard drive"), &deleteFile, QMessageBox::Warning, this);
    if (answer == 1)
        m_context.DeleteRecentFile(row, deleteFile);
}

void ViewIntroduction::ShowContextMenu(const QPoint& pos)
{
    QMenu menu(tr("Context menu"), this);
    connect(menu.addAction(tr("Open containing folder")), &QAction::triggered, this,
            &ViewIntroduction::gotoSelectedFolder);
    connect(menu.addAction(tr("Copy containing folder path")), &QAction::triggered, this,
            &ViewIntroduction::copySelectedFolder);
    menu.exec(mapToGlobal(pos));
}

QString ViewIntroduction::SelectedFolder() const
{
    const int row = SelectedModelRow();
    if (row < 0)
        return QString();
    const QString path = m_context.RecentFiles().GetFilePathAt(row);
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void ViewIntroduction::gotoSelectedFolder()
{
    const QString folder = SelectedFolder();
    if (!folder.isEmpty())
        showInFolder(folder);
}

void ViewIntroduction::copySelectedFolder()
{
    const QString folder = SelectedFolder();
    if (!folder.isEmpty())
        QGuiApplication::clipboard()->setText(folder);
}

void ViewIntroduction::on_newButton_clicked() { m_mainWindow->actionNewReturn(); }

void ViewIntroduction::on_importButton_clicked() { m_mainWindow->on_actionImport_Prior_Year_s_Return_triggered(); }

void ViewIntroduction::on_prefButton_clicked() { m_mainWindow->on_actionPreference_triggered(); }

void ViewIntroduction::on_edtFilter_textChanged(const QString& text) { m_context.FilterRecentFiles(text); }

void ViewIntroduction::on_resetFilterButton_clicked() { ui->edtFilter->clear(); }
