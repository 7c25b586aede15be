#include "NewVersionCheck.h"
#include "CString.h"
#include "CWebInfoUtil.h"

const char NewVersionCheck::kProductKey[] = "QT1NonResi-2025";
const char NewVersionCheck::kKeyword[] = "latest";
const char NewVersionCheck::kBuildDate[] = "20260303";

NewVersionCheck::NewVersionCheck(QObject* parent) : QObject(parent), m_query(new CWebInfoUtil(this))
{
    connect(m_query, &CWebInfoUtil::finished, this, &NewVersionCheck::onAnswer);
}

NewVersionCheck::~NewVersionCheck() = default;

void NewVersionCheck::SetTimeout(int milliseconds) { m_query->SetTimeout(milliseconds); }

void NewVersionCheck::SetExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_query->SetExtraCaCertificates(certificates);
}

bool NewVersionCheck::IsRunning() const { return m_query->IsRunning(); }

bool NewVersionCheck::Start()
{
    if (m_debug)
        return false;
    return m_query->QueryInfo(m_host, QByteArray(kProductKey), QByteArray(kKeyword));
}

bool NewVersionCheck::IsNewerThanBuild(const QString& latest)
{
    return !latest.isEmpty() && CString(QString(kBuildDate)) < CString(latest);
}

QString NewVersionCheck::NewVersionText(const QString& website)
{
    return QStringLiteral("There is a new version of Brindlewharf %1. You can go to %2 to download/install it again.")
        .arg(QStringLiteral("2025"), website);
}

void NewVersionCheck::onAnswer(int status, const QString& value)
{
    emit checked(status, value);
    if (IsNewerThanBuild(value))
        emit newVersionFound(value);
}
