#include "FilingShellSettings.h"
#include "TabWndApp.h"
#include <QWidget>

const CT1AppConfig* FilingConfig(const CT1AppConfig* given)
{
    if (given)
        return given;
    TabWndApp* app = GetTabWndApp();
    return app ? &app->m_config : nullptr;
}

QString FilingLogFolder(const CT1AppConfig* given, const QString& folder)
{
    if (given)
        return folder;
    TabWndApp* app = GetTabWndApp();
    return app ? QString(app->m_strRunFolder) : QString();
}
