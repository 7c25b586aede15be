#include "ShellContext.h"
#include "ExternalLinks.h"
#include <QWidget> // TabWndApp.h holds a QPointer<QWidget>

#include "CSqliteDBManager.h"
#include "ReturnFileEntriesModel.h"
#include "TabWndApp.h"
#include "UserSettingsStore.h"
#include <QFile>

ShellContext::ShellContext(CT1AppConfig& config, CSqliteDBManager& store, SecretProtector& secrets,
                           ReturnFileEntriesModel& recentFiles)
    : m_config(config), m_store(store), m_secrets(secrets), m_recentFiles(recentFiles)
{
}

std::unique_ptr<ShellContext> ShellContext::FromApp(TabWndApp& app)
{
    auto context = std::make_unique<ShellContext>(app.m_config, app.m_dbManager, app.Secrets(), app.m_recentFiles);
    context->SetRunFolder(app.m_strRunFolder);
    context->SetDataFolder(app.m_strDataFolder);
    context->Web().ReadFiles(app.m_strRunFolder, app.m_strAppFolder);
    formkit::setIndustryCodeAddress(context->Web().IndustryCodeAddress());
    return context;
}

int ShellContext::SavePreferences()
{
    UserSettingsStore store(m_store, m_config, m_secrets);
    return store.SavePreferences();
}

ReturnFileEntriesModel* ShellContext::FilterRecentFiles(const QString& filter)
{
    m_store.LoadRecentFiles(m_recentFiles, filter);
    return &m_recentFiles;
}

void ShellContext::DeleteRecentFile(int row, bool deleteFile)
{
    const QString path = m_recentFiles.GetFilePathAt(row);
    if (path.isEmpty())
        return;
    if (deleteFile)
        QFile::remove(path);
    m_store.DeleteRecentFileByPath(path.toUtf8().constData());
    m_recentFiles.RemoveRow(row);
}
