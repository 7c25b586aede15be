#include "VelmoraClient.h"
#include "AppMessages.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "CTaxData_RC71.h"
#include "CYesNoContinueDlg.h"
#include "FilingIdentifier.h"
#include "FormkitFolders.h"
#include "FormkitFunctions.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "JsonHelper.h"
#include "QWebClient.h"
#include "ReturnFileData.h"
#include "ShellContext.h"
#include "TaxData_T183New.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {
const char kProduct[] = "T1BW2025";
const char kLoginType[] = "quillstone";
const char kFuncSignature[] = "VELMORA";
const char kFuncDelivery[] = "VELDELI";
const char kFuncFilingReport[] = "FLNGRCD";
const char kNetworkFailed[] = "Network query failed, check firewall settings.";
const char kInvalidResult[] = "Invalid result returned.";
const char kNoSignTime[] = " Signature time is not available.";
const char kClientLetterPdf[] = "t1_clientletter_own.pdf";
const char kClientLetterXml[] = "t1_clientletter_own.xml";
constexpr int kFilingReportMaxAnswer = 200;

QString tr(const char* text) { return QCoreApplication::translate("VelmoraClient", text); }

QString accountMessage()
{
    return tr("Please enter the email and password of your E-Signature service account in Start | Preference "
              "first.");
}

QString addressMessage()
{
    return tr("The E-Signature service address (VelmoraServer) is not an https address; nothing is sent.");
}

// The Base64 text of "e-mail:password", the basic credentials of the account.
QByteArray accountCredentials(const CT1AppConfig& config)
{
    return (QString(config.m_VelmoraEmail) + QLatin1Char(':') + QString(config.m_VelmoraPswd)).toUtf8().toBase64();
}

// The digest that proves a request comes from this program; false when the installation has
// no request key (problem then names the setting).
bool requestProof(const CT1AppConfig& config, const char* function, const QString& formCode, const QString& number,
                  QString& digest, QString& problem)
{
    CString identifier;
    if (MakeFilingIdentifier(config, function, formCode, number, identifier, &problem) != 0)
        return false;
    digest = SHA256(identifier);
    return true;
}

QString formShortName(int formId)
{
    const GlobalFormInfoRow* row = GlobalTables::formRow(formId);
    return row && row->shortName ? QString::fromUtf8(row->shortName) : QString();
}

QString signatureFormCode(int formId)
{
    switch (formId) {
    case 96:
        return QStringLiteral("T183");
    case 117:
        return QStringLiteral("T1013");
    default:
        return formShortName(formId);
    }
}

QString deliveryFormCode(int formId) { return formId == 101 ? QStringLiteral("T1135") : QStringLiteral("T1GEN"); }

QString filingReportFormCode(int formId)
{
    switch (formId) {
    case 96:
        return QStringLiteral("T183PAD");
    case 117:
        return QStringLiteral("T1013");
    case 1:
        return QStringLiteral("T1");
    default:
        return formShortName(formId);
    }
}

// The request id of the answer as decimal text: a whole number, or a text of digits.
QString requestIdOf(const QJsonObject& answer)
{
    const QJsonValue id = answer.value(QStringLiteral("sr_id"));
    if (id.isDouble()) {
        const double v = id.toDouble();
        if (v >= 0 && v < 1e15 && v == double(qint64(v)))
            return QString::number(qint64(v));
        return QString();
    }
    const QString text = id.toString();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    return digits.match(text).hasMatch() ? text : QString();
}

// An ISO 8601 date and time; one without a zone is in UTC. Invalid when it is none.
QDateTime utcDateTime(const QString& text)
{
    QDateTime when = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (when.isValid() && when.timeSpec() == Qt::LocalTime)
        when.setTimeSpec(Qt::UTC);
    return when;
}

void upload(Form_Return* tab, bool signature, int formId, bool dateFlag, const QString& email, const CString& sin,
            const CString& firstName, const QString& pdfPath)
{
    ShellContext* context = tab ? tab->Context() : nullptr;
    if (!context)
        return;
    const CT1AppConfig& config = context->Config();
    if (!CheckVelmoraAccount(config, tab))
        return;
    const QString base = VelmoraBaseAddress(config);
    if (base.isEmpty()) {
        AppMsgInformation(addressMessage(), tab);
        return;
    }
    const QString number = QString(sin).trimmed();
    if (number.isEmpty()) {
        // The document's password is made from the number: no number, no protected document.
        AppMsgInformation(tr("Please enter the taxpayer's S.I.N. first: its last 4 digits are the document's "
                             "password."),
                          tab);
        return;
    }
    const char* function = signature ? kFuncSignature : kFuncDelivery;
    const QString formCode = signature ? signatureFormCode(formId) : deliveryFormCode(formId);
    QString proof, problem;
    if (!requestProof(config, function, formCode, number, proof, problem)) {
        AppMsgInformation(problem, tab);
        return;
    }

    const QString documentPassword = number.right(4);
    const QString title = (signature ? tr("Send Document for E-Signature through ")
                                     : tr("Send Document for E-Delivery through "))
                          + base;
    const QString question =
        signature ? tr("An E-Signature link email will be sent to %1. Client can access to sign the file using %2 "
                       "(last 4 digits of the S.I.N.) as password.")
                        .arg(email, documentPassword)
                  : tr("An E-Delivery link email will be sent to %1. Client can download file using %2 (last 4 "
                       "digits of the S.I.N.) as password.")
                        .arg(email, documentPassword);
    if (!CYesNoContinueDlg::warnYesNoMsg(tab, title, question))
        return;

    QString answer;
    bool answered = false;
    {
        WaitCursor wait;
        QWebClient client(base + QStringLiteral("/api/signature-requests"), pdfPath, QFileInfo(pdfPath).fileName(),
                          QStringLiteral("document_file"));
        client.addQueryItem(QStringLiteral("email"), email);
        client.addQueryItem(QStringLiteral("password"), documentPassword);
        client.addQueryItem(QStringLiteral("licdata"), number);
        client.addQueryItem(QStringLiteral("expires_in_days"), QStringLiteral("30"));
        if (signature && dateFlag)
            client.addQueryItem(QStringLiteral("date_pos"), QStringLiteral("[{\"page\": 0}]"));
        client.addQueryItem(QStringLiteral("sw"), QLatin1String(kProduct));
        client.addQueryItem(QStringLiteral("func"), QLatin1String(function));
        client.addQueryItem(QStringLiteral("form"), formCode);
        client.addQueryItem(QStringLiteral("sender_note"),
                            QStringLiteral("This is for %1 (tax year %2), default password is last 4 digits of SIN")
                                .arg(QString(firstName), QStringLiteral("2025")));
        client.addQueryItem(QStringLiteral("msg1"), proof);
        client.addQueryItem(QStringLiteral("login_type"), QLatin1String(kLoginType));
        answered = client.post(answer, accountCredentials(config).constData());
    }

    QString text;
    if (!answered) {
        text = tr(kNetworkFailed);
    } else {
        QString requestId;
        if (ReadVelmoraUploadAnswer(answer, signature, text, requestId) && signature) {
            qInfo().noquote() << QStringLiteral("send esign, returns srcID: ") + requestId;
            if (formId == 96)
                tab->ReturnData()->SetInfoString(10002, CString(requestId));
            else if (formId == 53)
                tab->ReturnData()->SetInfoString(10005, CString(requestId));
            tab->UpdatePagesFromDoc();
        }
    }
    AppMsgInformationPlain(text, tab);
}
} // namespace

bool ReadVelmoraUploadAnswer(const QString& answer, bool signature, QString& message, QString& requestId)
{
    JsonHelper json;
    json.Parse(answer);
    message.clear();
    requestId.clear();
    json.GetString(QStringLiteral("message"), message);
    if (signature)
        requestId = requestIdOf(json.Object());
    if (message.isEmpty() || (signature && requestId.isEmpty())) {
        message = tr(kInvalidResult) + QLatin1Char('\n') + answer;
        requestId.clear();
        return false;
    }
    return true;
}

bool ReadVelmoraLoginAnswer(const QString& answer, QString& token)
{
    JsonHelper json;
    QString value;
    if (json.Parse(answer) != JsonHelper::kOk || json.GetString(QStringLiteral("access_token"), value) != 0
        || value.isEmpty())
        return false;
    token = value;
    return true;
}

QString ReadVelmoraStatusAnswer(const QString& answer, QDateTime& signedAt)
{
    signedAt = QDateTime();
    JsonHelper json;
    json.Parse(answer);
    QString value;
    QString text = QStringLiteral("Status: ");
    if (json.GetString(QStringLiteral("sr_id"), value) != 0)
        return tr(kInvalidResult) + QLatin1Char('\n') + answer;
    if (json.GetString(QStringLiteral("status"), value) != 0)
        return text + QLatin1String(kNoSignTime);
    text += value;
    if (value.compare(QLatin1String("completed"), Qt::CaseInsensitive) != 0)
        return text + QLatin1String(kNoSignTime);
    if (json.GetString(QStringLiteral("completed_at_utc"), value) != 0)
        return text + QStringLiteral(" No signed time is returned.");
    text += QStringLiteral(" Signed time: %1").arg(value);
    signedAt = utcDateTime(value);
    if (!signedAt.isValid())
        text += tr(" The signed time cannot be read; the form is not changed.");
    return text;
}

int ReadVelmoraTemplateAnswer(const QString& answer, VelmoraTemplateInfo& info)
{
    info = VelmoraTemplateInfo();
    JsonHelper json;
    if (json.Parse(answer) != JsonHelper::kOk || !json.GetBool(QStringLiteral("success")))
        return kVelmoraInvalidAnswer;
    const QJsonArray data = json.GetArray(QStringLiteral("data"));
    if (data.isEmpty())
        return kVelmoraOk;
    const QJsonObject latest = data.first().toObject();
    info.present = true;
    info.version = latest.value(QStringLiteral("template_version")).toInt();
    info.pdfUrl = QUrl(latest.value(QStringLiteral("template_pdf_url")).toString(), QUrl::StrictMode);
    info.xmlUrl = QUrl(latest.value(QStringLiteral("template_xml_url")).toString(), QUrl::StrictMode);
    return kVelmoraOk;
}

QString VelmoraBaseAddress(const CT1AppConfig& config)
{
    QString base = QString(config.m_VelmoraServer).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    return base;
}

CString MaskedFilingNumber(const CString& sin)
{
    const QString number = sin;
    if (number.size() < 6)
        return CString(number.left(1) + QStringLiteral("*****"));
    return CString(number.left(1) + QStringLiteral("*****") + number.mid(6));
}

bool CheckVelmoraAccount(const CT1AppConfig& config, QWidget* parent)
{
    if (!config.m_VelmoraEmail.IsEmpty() && !config.m_VelmoraPswd.IsEmpty())
        return true;
    AppMsgInformation(accountMessage(), parent);
    return false;
}

int LoginVelmora(const CT1AppConfig& config, QWidget* parent, QString& token)
{
    if (!CheckVelmoraAccount(config, parent))
        return kVelmoraNoAccount;
    const QString base = VelmoraBaseAddress(config);
    if (base.isEmpty()) {
        AppMsgInformation(addressMessage(), parent);
        return kVelmoraLoginFailed;
    }
    QString answer;
    bool answered = false;
    {
        WaitCursor wait;
        QWebClient client(base + QStringLiteral("/api/user/login"), false);
        client.addQueryItem(QStringLiteral("email"), config.m_VelmoraEmail);
        client.addQueryItem(QStringLiteral("password"), config.m_VelmoraPswd);
        answered = client.post(answer);
    }
    if (answered && ReadVelmoraLoginAnswer(answer, token))
        return kVelmoraOk;
    AppMsgInformation(tr("Login to the E-Signature service failed. Please check the service's email and password "
                         "setting in Start | Preference."),
                      parent);
    return kVelmoraLoginFailed;
}

void SendForESignature(Form_Return* tab, int formId, bool dateFlag, const QString& email, const CString& sin,
                       const CString& firstName, const QString& pdfPath)
{
    upload(tab, true, formId, dateFlag, email, sin, firstName, pdfPath);
}

void SendForEDelivery(Form_Return* tab, int formId, const QString& email, const CString& sin,
                      const CString& firstName, const QString& pdfPath)
{
    upload(tab, false, formId, false, email, sin, firstName, pdfPath);
}

void CheckESignatureStatus(Form_Return* tab, int formId)
{
    ShellContext* context = tab ? tab->Context() : nullptr;
    if (!context || (formId != 96 && formId != 53))
        return;
    const CT1AppConfig& config = context->Config();
    if (!CheckVelmoraAccount(config, tab))
        return;

    CTaxData_Form* form = tab->ReturnData()->GetCurrentForm(formId, 0, false);
    QString requestId;
    if (auto* t183 = qobject_cast<TaxData_T183New*>(form))
        requestId = t183->fld_ESignRequestID.value;
    else if (auto* rc71 = qobject_cast<CTaxData_RC71*>(form))
        requestId = rc71->fld_ESignRequestID.value;
    requestId.remove(QRegularExpression(QStringLiteral("\\s")));
    if (requestId.isEmpty()) {
        AppMsgInformation(tr("E-Signature request has not been initiated!"), tab);
        return;
    }
    // The id comes from the return file and goes into an address: digits only.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    if (!digits.match(requestId).hasMatch()) {
        AppMsgInformationPlain(tr("The stored E-Signature request id \"%1\" is not valid; no status can be asked.")
                                   .arg(requestId),
                               tab);
        return;
    }

    QString token;
    if (LoginVelmora(config, tab, token) != kVelmoraOk)
        return;
    QString answer;
    bool answered = false;
    {
        WaitCursor wait;
        QWebClient client(VelmoraBaseAddress(config) + QStringLiteral("/api/signature-requests/") + requestId, false);
        answered = client.post(answer, token, "Bearer");
    }

    QString text;
    if (!answered) {
        text = tr(kNetworkFailed);
    } else {
        QDateTime when;
        text = ReadVelmoraStatusAnswer(answer, when);
        if (when.isValid()) {
            if (auto* t183 = qobject_cast<TaxData_T183New*>(form))
                t183->setSigningDateTime(when.toLocalTime());
            tab->UpdatePagesFromDoc();
        }
    }
    AppMsgInformationPlain(text, tab);
}

int SendVelmoraFilingReport(ShellContext& context, ReturnFileData& data, QWidget* parent, int formId, bool filed,
                            const CString& code, const CString& message)
{
    const CT1AppConfig& config = context.Config();
    if (!config.m_bFilingReport)
        return 0;
    if (config.m_VelmoraEmail.IsEmpty() || config.m_VelmoraPswd.IsEmpty()) {
        AppMsgInformation(tr("Filing report is enabled in Start | Preference: please enter there the email and "
                             "password of your E-Signature service account, to which every filing is reported."),
                          parent);
        return -1;
    }
    const QString base = VelmoraBaseAddress(config);
    CString sin, name, phone;
    data.GetInfoText(1, sin);
    data.GetInfoText(17, name);
    data.GetInfoText(19, phone);
    const QString masked = MaskedFilingNumber(sin);
    const QString formCode = filingReportFormCode(formId);
    QString proof, problem;
    if (base.isEmpty() || !requestProof(config, kFuncFilingReport, formCode, masked, proof, problem))
        return -100;

    WaitCursor wait;
    QWebClient client(base + QStringLiteral("/api/filing"), false);
    client.addQueryItem(QStringLiteral("licdata"), masked);
    client.addQueryItem(QStringLiteral("sw"), QLatin1String(kProduct));
    client.addQueryItem(QStringLiteral("func"), QLatin1String(kFuncFilingReport));
    client.addQueryItem(QStringLiteral("form"), formCode);
    client.addQueryItem(QStringLiteral("msg1"), proof);
    client.addQueryItem(QStringLiteral("taxpayer_name"), name);
    client.addQueryItem(QStringLiteral("taxpayer_phone"), phone);
    client.addQueryItem(QStringLiteral("login_type"), QLatin1String(kLoginType));
    client.addQueryItem(QStringLiteral("filed_at"), QString());
    client.addQueryItem(QStringLiteral("tax_year_end"), QStringLiteral("2025/12/31"));
    client.addQueryItem(QStringLiteral("status"), filed ? QStringLiteral("30100") : QStringLiteral("30110"));
    client.addQueryItem(QStringLiteral("confirmation_code"), code);
    client.addQueryItem(QStringLiteral("filing_message"), message);
    QString answer;
    if (!client.post(answer, accountCredentials(config).constData()))
        return -100;
    // A refusal (wrong credentials, a rejected report) is no report sent.
    const int status = client.lastHttpStatus();
    if (status < 200 || status > 299 || answer.size() > kFilingReportMaxAnswer)
        return -99;
    return 0;
}

int fetchCustomizedClientLetter(ShellContext& context, QWidget* parent, const QString& pdfFolder,
                                const QString& xmlFolder)
{
    qInfo().noquote() << QStringLiteral("fetchCustomizedClientLetter");
    CT1AppConfig& config = context.Config();
    QString token;
    const int login = LoginVelmora(config, parent, token);
    if (login != kVelmoraOk) {
        qInfo().noquote() << QStringLiteral("cannot get velmora token:") << login;
        return login;
    }

    WaitCursor wait;
    QString answer;
    {
        QWebClient client(VelmoraBaseAddress(config) + QStringLiteral("/api/templates/latest"), false);
        client.addQueryItem(QStringLiteral("software_name"), QStringLiteral("T1BW"));
        client.addQueryItem(QStringLiteral("software_version"), QStringLiteral("2025"));
        client.addQueryItem(QStringLiteral("type"), QStringLiteral("client_letter"));
        client.addQueryItem(QStringLiteral("version_info_only"), QStringLiteral("0"));
        if (!client.post(answer, token, "Bearer"))
            return kVelmoraExchangeFailed;
    }
    VelmoraTemplateInfo latest;
    if (ReadVelmoraTemplateAnswer(answer, latest) != kVelmoraOk)
        return kVelmoraInvalidAnswer;
    if (!latest.present)
        return 0;
    const int version = latest.version;
    qInfo().noquote() << QStringLiteral("tempVer:") << version;
    const QUrl& pdfUrl = latest.pdfUrl;
    const QUrl& xmlUrl = latest.xmlUrl;

    const QString pdfTarget = QDir::toNativeSeparators(pdfFolder + QLatin1Char('/') + QLatin1String(kClientLetterPdf));
    const QString xmlTarget = QDir::toNativeSeparators(xmlFolder + QLatin1Char('/') + QLatin1String(kClientLetterXml));
    if (config.m_nCustomizedClientLetter_Ver >= version && QFileInfo::exists(pdfTarget))
        return 0;
    // The template's addresses come from an answer: only https, so that nothing is fetched in
    // the clear.
    for (const QUrl& url : {pdfUrl, xmlUrl})
        if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
            return kVelmoraInvalidAnswer;
    if (!makeFolderExists(pdfFolder) || !makeFolderExists(xmlFolder))
        return kVelmoraExchangeFailed;

    // Both files are fetched beside their places first; only a complete pair replaces the
    // template in use, and only then is its version remembered.
    const QString pdfPart = pdfTarget + QStringLiteral(".download");
    const QString xmlPart = xmlTarget + QStringLiteral(".download");
    QWebClient pdfClient(pdfUrl.toString(), false);
    QWebClient xmlClient(xmlUrl.toString(), false);
    const bool fetched = pdfClient.getDownloadFile(pdfPart) && xmlClient.getDownloadFile(xmlPart);
    const auto putInPlace = [](const QString& part, const QString& target) {
        QFile::remove(target);
        return QFile::rename(part, target);
    };
    const bool placed = fetched && putInPlace(xmlPart, xmlTarget) && putInPlace(pdfPart, pdfTarget);
    QFile::remove(pdfPart);
    QFile::remove(xmlPart);
    if (!placed)
        return kVelmoraExchangeFailed;
    config.m_nCustomizedClientLetter_Ver = version;
    context.Store().SaveConfigInt("CustomizedClientLetter_Ver", version);
    return kVelmoraTemplateDeployed;
}
