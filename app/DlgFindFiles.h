#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class MainWindow;
class QStandardItemModel;
class ThreadFindFiles;
namespace Ui {
class DlgFindFiles;
}

// Searches the computer for return files of one tax year in a worker thread and lets the user
// open or import a found file. The found paths are kept in the results file between runs.
// However the dialog closes, a running search is stopped and its thread has ended before the
// dialog, its list or the worker go.
class DlgFindFiles : public QDialog {
    Q_OBJECT
public:
    DlgFindFiles(const QString& title, const QString& resultsFile, MainWindow* parent);
    ~DlgFindFiles() override;

    // The folders a search walks, in order: the two program folders under the folder of the
    // application's data, the documents folders of the two years, home, the data folder's
    // parent, then the drive roots when given.
    static QStringList SearchFolders(const QString& dataParent, const QString& documents, const QString& home,
                                     const QStringList& driveRoots);
    // The roots of the mounted real file systems, in the system's order.
    static QStringList DriveRoots();
    // The suffixes of a search option (0 last year, 1 this year, 2 the years before); empty
    // for any other.
    static QStringList ExtensionsOf(int option);
    // The folders the next search walks: drive roots only after exactly one finished search.
    QStringList NextSearchFolders() const;
    bool IsSearching() const { return m_pSearchThread != nullptr; }
    // True when no search runs; otherwise says so.
    bool CheckIdle();

public slots:
    void done(int result) override;

private slots:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnOpenReturn();
    void on_btnClose();
    void on_btnClearResult();
    void onProgressChanged(int nSeconds);
    void onThreadFinished();
    void onFileFound(const QString& path);
    void onStatusChanged(const QString& text);

private:
    void LoadResults();
    void SaveResults();
    // Stops a running search and handles its end here and now.
    void StopAndWait();

    Ui::DlgFindFiles* ui;
    MainWindow* m_pMainWindow;
    QStandardItemModel* m_pResults;
    QString m_strStatus;
    ThreadFindFiles* m_pSearchThread = nullptr;
    QString m_strResultsFile;
    int m_nFinishedSearches = 0;
};
