#pragma once
#include <QSortFilterProxyModel>
#include <QWidget>

class MainWindow;
class QModelIndex;
class ShellContext;
namespace Ui {
class ViewIntroduction;
}

// The start page: the recently used return files, newest first, with a name filter, and
// the buttons to open, create, import and remove returns and to open the preferences.
class ViewIntroduction : public QWidget {
    Q_OBJECT
public:
    ViewIntroduction(ShellContext& context, MainWindow* mainWindow, QWidget* parent);
    ~ViewIntroduction() override;

    // The model row of the first selected table row; -1 without a selection.
    int SelectedModelRow() const;

public slots:
    void ShowContextMenu(const QPoint& pos);
    void gotoSelectedFolder();
    void copySelectedFolder();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_newButton_clicked();
    void on_prefButton_clicked();
    void on_openButton_clicked();
    void on_delButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex& index);
    void on_importButton_clicked();
    void on_edtFilter_textChanged(const QString& text);
    void on_resetFilterButton_clicked();

private:
    QModelIndex FirstSelectedIndex() const;
    QString SelectedFolder() const;
    void OpenRow(const QModelIndex& index);

    bool m_bFirstShow = true;
    Ui::ViewIntroduction* ui;
    MainWindow* m_mainWindow;
    ShellContext& m_context;
    QSortFilterProxyModel m_proxy;
};
