#include "TddWebService.h"
#include "CT1AppConfig.h"
#include "EfileTransport.h"
#include "ExternalLinks.h"
#include "FormkitFunctions.h"
#include "FormkitTemplates.h"
#include "MyTiXmlHandle.h"
#include "PrivateFile.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxDataStore.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QtDebug>
#include <exception>
#include <map>

namespace {

std::atomic<int> g_pauseScale{100};

bool openInBrowser(const QUrl& url)
{
    // The browser is opened from the GUI thread: a worker hands the address over.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread())
        return formkit::openExternalLink(url);
    QMetaObject::invokeMethod(app, [url]() { formkit::openExternalLink(url); }, Qt::QueuedConnection);
    return true;
}

void writeLog(QFile& log, const QByteArray& text)
{
    if (log.isOpen()) {
        log.write(text);
        log.flush();
    }
}

const char* const kMaskedElements[] = {"TokenIdentifier", "Sin", "Password", "Nonce"};

// Replaces the content of every element of that local name (any prefix) by asterisks.
void maskElement(std::string& text, const std::string& name)
{
    size_t from = 0;
    while ((from = text.find('<', from)) != std::string::npos) {
        size_t nameStart = from + 1;
        if (nameStart < text.size() && (text[nameStart] == '/' || text[nameStart] == '?' || text[nameStart] == '!')) {
            ++from;
            continue;
        }
        size_t nameEnd = text.find_first_of(" >/\t\r\n", nameStart);
        if (nameEnd == std::string::npos)
            break;
        std::string tag = text.substr(nameStart, nameEnd - nameStart);
        const size_t colon = tag.find(':');
        const std::string local = colon == std::string::npos ? tag : tag.substr(colon + 1);
        const size_t close = text.find('>', nameEnd);
        if (close == std::string::npos)
            break;
        if (local != name || text[close - 1] == '/') {
            from = close + 1;
            continue;
        }
        const std::string endTag = "</" + tag + ">";
        const size_t end = text.find(endTag, close + 1);
        if (end == std::string::npos) {
            // No end tag: nothing after the start tag can be trusted to hold no secret.
            text.replace(close + 1, std::string::npos, "********");
            break;
        }
        text.replace(close + 1, end - close - 1, "********");
        from = close + 1 + 8 + endTag.size();
    }
}

} // namespace

QString TddFailureText(int detail)
{
    switch (detail) {
    case kTddFailTemplate:
        return QStringLiteral("The auto-fill request could not be prepared.");
    case kTddFailNoAnswer:
        return QStringLiteral("CRA's server did not answer (no connection, an untrusted certificate or no answer in time).");
    case kTddFailFirewall:
        return QString::fromLatin1(kFirewallText).trimmed();
    case kTddFailStage:
        return QStringLiteral("CRA's server refused the auto-fill request.");
    case kTddFailNotReady:
        return QStringLiteral("The tax data is not ready at CRA yet; please try again later.");
    case kTddFailNotXml:
        return QStringLiteral("CRA's server sent an answer that cannot be read.");
    case kTddFailFault:
        return QStringLiteral("CRA's server reported an error.");
    case kTddFailStopped:
        return QStringLiteral("CRA's server has no tax data to deliver for this request.");
    case kTddFailParse:
        return QStringLiteral("The tax data delivered by CRA cannot be read; nothing was saved.");
    case kTddFailBusy:
        return QStringLiteral("An earlier Auto-fill My Return request is still finishing; please try again in a moment.");
    case kTddFailListener:
        return QStringLiteral("The local port for the CRA sign-in is in use by another program.");
    default:
        return QStringLiteral("CRA's server answered with code %1.").arg(detail);
    }
}

TddServiceSettings TddServiceSettings::FromConfig(const CT1AppConfig& config, const QString& logFolder,
                                                  const QString& storePath, int editionCode)
{
    TddServiceSettings s;
    s.serviceHost = config.m_AutoFill.serviceHost;
    s.servicePathPrefix = config.m_AutoFill.servicePathPrefix;
    s.taxDataService = config.m_AutoFill.taxDataService;
    s.signInHost = config.m_AutoFill.signInHost;
    s.signInStartPath = config.m_AutoFill.signInStartPath;
    s.signInScript = config.m_AutoFill.signInScript;
    s.providerCode = config.GetServiceProviderCode();
    config.GetAutoFillKey(0, s.key095);
    config.GetAutoFillKey(1, s.keyOther);
    s.debug = config.m_bMODEDEBUG;
    s.fullLog = config.m_bFullLog;
    s.logFolder = logFolder;
    s.storePath = storePath;
    bool ok = false;
    const int seconds = QString(config.m_WebServiceTimeout).trimmed().toInt(&ok);
    s.timeoutMs = ok && seconds > 0 ? seconds * 1000 : 0;
    s.listenerPort = editionCode == 2 ? 16248 : 16249;
    s.savedAnswerFile = QString(config.m_TDDDataFile).trimmed();
    return s;
}

QString TddServiceSettings::LogPath(int kind) const
{
    return logFolder + (kind == 0 ? QStringLiteral("/tddlog.txt") : QStringLiteral("/tddlog2.txt"));
}

// ---------------------------------------------------------------------------------------------

TddWebService::TddWebService() = default;
TddWebService::~TddWebService() = default;

void TddWebService::setSettings(const TddServiceSettings& settings)
{
    m_settings = settings;
}

void TddWebService::setTaxYearAndKind(const char* year, short k)
{
    taxYearText = year;
    taxYear = QByteArray(year).toInt();
    kind = k;
}

void TddWebService::setProgressSink(TddProgressSink* sink)
{
    QMutexLocker locker(&m_sinkLock);
    m_sink = sink;
}

TddProgressSink* TddWebService::progressSink() const
{
    QMutexLocker locker(&m_sinkLock);
    return m_sink;
}

int TddWebService::reportStatus(int code, int detail)
{
    // The lock is held through the call, so an unbinding dialog waits for a report under way.
    QMutexLocker locker(&m_sinkLock);
    if (!m_sink || !m_sink->acceptsReports())
        return 1;
    m_sink->setStatus(code, detail);
    return 0;
}

int TddWebService::setCallbackToken(const char* token)
{
    const QByteArray decoded = QByteArray::fromPercentEncoding(QByteArray(token ? token : ""));
    callbackToken = decoded.toStdString();
    return isUsableToken(decoded) ? 0 : 1;
}

bool TddWebService::isUsableToken(const QByteArray& decoded)
{
    if (decoded.size() < 6 || decoded.size() > kMaxTokenLength)
        return false;
    for (const char c : decoded)
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            return false;
    return true;
}

void TddWebService::setPauseScale(int percent)
{
    g_pauseScale = percent < 0 ? 0 : percent;
}

int TddWebService::pauseMs(int milliseconds)
{
    return milliseconds * g_pauseScale / 100;
}

bool TddWebService::pause(int milliseconds)
{
    QDeadlineTimer deadline(pauseMs(milliseconds));
    while (!deadline.hasExpired()) {
        if (m_stop)
            return false;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(20, qMax<qint64>(1, deadline.remainingTime()))));
    }
    return !m_stop;
}

bool TddWebService::openLog(QFile& file, int logKind) const
{
    if (m_settings.logFolder.isEmpty())
        return false;
    file.setFileName(m_settings.LogPath(logKind));
    return OpenPrivateFile(file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

// ---------------------------------------------------------------------------------------------

void GetTddCredentials(const TddServiceSettings& settings, short, CString& userName, CString& key)
{
    userName = settings.providerCode;
    key = QString(settings.providerCode).compare(QStringLiteral("095"), Qt::CaseInsensitive) == 0 ? settings.key095
                                                                                                   : settings.keyOther;
    userName += "J";
}

void MakePasswordDigest(const std::string& key, const std::string& created, const std::string& rawNonce,
                        std::string& digest)
{
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    sha1.addData(rawNonce.data(), static_cast<int>(rawNonce.size()));
    sha1.addData(created.data(), static_cast<int>(created.size()));
    sha1.addData(key.data(), static_cast<int>(key.size()));
    digest = sha1.result().toBase64().toStdString();
}

namespace {

// The UsernameToken values of one request: a fresh random nonce, the time and the digest.
int fillRequest(const TddServiceSettings& settings, const char* templatePath, TemplateKeyMap& keys, short kind,
                std::string& body)
{
    CString user, key;
    GetTddCredentials(settings, kind, user, key);
    const CString created = getXMLDateTimeString(true);
    QByteArray nonce(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(nonce.data()), 4);
    std::string digest;
    MakePasswordDigest(key.GetString(), created.GetString(), nonce.toStdString(), digest);
    keys["username"] = user;
    keys["timestamp"] = created;
    keys["nonce"] = CString(nonce.toBase64().constData());
    keys["digest"] = CString(digest.c_str());
    CString out;
    const int r = processTemplatePartInString(out, QString::fromLatin1(templatePath), keys, 0);
    if (r == kTemplateFilled)
        body = out.GetString();
    return r;
}

} // namespace

int BuildStageRequest(const TddServiceSettings& settings, const CString& taxYear, short kind, std::string& body)
{
    TemplateKeyMap keys;
    keys["taxyear"] = taxYear;
    keys["tagstage"] = "StageTDDEFile";
    return fillRequest(settings, ":/tdd/tdd/tdd001.xmt", keys, kind, body);
}

int BuildGetRequest(const TddServiceSettings& settings, const CString& taxYear, short kind, const std::string& token,
                    std::string& body)
{
    TemplateKeyMap keys;
    keys["taxyear"] = taxYear;
    keys["tagdata"] = "GetTDDEFile";
    keys["tokenA"] = CString(token.c_str());
    return fillRequest(settings, ":/tdd/tdd/tdd004.xmt", keys, kind, body);
}

int ParseServiceResponse(const std::string& answer, const char* responseName, const char* tokenName,
                         ServiceResponse& response)
{
    TiXmlDocument doc;
    if (!parseXmlDocument(doc, answer)) {
        response.errorText = "response parse error";
        return 1;
    }
    const TiXmlElement* body = findChildElement(doc.RootElement(), "soapenv:Body", false);
    const TiXmlElement* found = findChildElement(body, responseName, true);
    if (found) {
        response.returnCode = getElementSubEleString(found, "ReturnCode", true).c_str();
        response.tokenIdentifier = getElementSubEleString(found, tokenName, true);
        return 0;
    }
    const TiXmlElement* fault = findChildElement(body, "soapenv:Fault", false);
    const char* faultString = fault ? getElementSubEleStringText(fault, "faultstring") : nullptr;
    response.errorText = faultString ? CString(faultString) : CString("Error: no response and Fault");
    return 10;
}

std::string MaskTddSecrets(const std::string& text)
{
    std::string out = text;
    for (const char* name : kMaskedElements)
        maskElement(out, name);
    return out;
}

// ---------------------------------------------------------------------------------------------

int TddWebService::postSoapRequest(const std::string& body, std::string& answer)
{
    QFile log;
    const bool logged = openLog(log, 0);
    if (logged) {
        writeLog(log, "\n\n" + QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8() + "\n");
        if (m_settings.fullLog && m_settings.debug)
            writeLog(log, QByteArray::fromStdString(MaskTddSecrets(body)));
        writeLog(log, "\n\n");
    }
    const QString address = QStringLiteral("https://") + m_settings.serviceHost + m_settings.servicePathPrefix
                            + QString(taxYearText) + m_settings.taxDataService;
    qInfo().noquote() << "url: " + address;
    int result = 0;
    try {
        QByteArray reply;
        if (PostSoapRequest(address, QByteArray::fromStdString(body), m_settings.timeoutMs, reply)) {
            answer = reply.toStdString();
            if (logged && m_settings.fullLog)
                writeLog(log, QByteArray::fromStdString(MaskTddSecrets(answer)));
        } else {
            writeLog(log, "TDD web service step failed.\n");
            result = kTddFailNoAnswer;
        }
    } catch (...) {
        writeLog(log, kFirewallText);
        result = kTddFailFirewall;
    }
    return result;
}

int TddWebService::stageRequest()
{
    TddProgressSink* sink = progressSink();
    if (!sink)
        return -5;
    reportStatus(5);
    std::string body;
    const int built = BuildStageRequest(m_settings, taxYearText, kind, body);
    for (const std::string& sin : sink->sinList()) {
        // A SIN is digits; anything else is escaped rather than let into the request as markup.
        body += "<Sin>" + QString::fromStdString(sin).toHtmlEscaped().toStdString() + "</Sin>";
    }
    body += "</StageTDDEFile></S:Body></S:Envelope>";
    if (built != kTemplateFilled) {
        reportStatus(1000, kTddFailTemplate);
        return kTddFailTemplate;
    }
    std::string answer;
    const int posted = postSoapRequest(body, answer);
    if (posted != 0) {
        reportStatus(1000, posted);
        return posted;
    }
    reportStatus(10);
    ServiceResponse response;
    ParseServiceResponse(answer, "StageTDDEFileResponse", "TokenIdentifier", response);
    if (QString(response.returnCode).compare(QStringLiteral("0"), Qt::CaseInsensitive) == 0) {
        reportStatus(15);
        stageToken = response.tokenIdentifier;
        return 0;
    }
    reportStatus(1000, kTddFailStage);
    return kTddFailStage;
}

int MakeSignInKey(const TddServiceSettings& settings, short kind, CString& signature, const std::string& timestamp,
                  const std::string& auth, const std::string& lang, const std::string& tokenAndYear)
{
    CString user, key;
    GetTddCredentials(settings, kind, user, key);
    const std::string hostAndPath = (settings.signInHost + settings.signInStartPath).toStdString();
    const std::string message =
        std::string(user.GetString()) + TddUrlEncode(hostAndPath) + timestamp + auth + lang + tokenAndYear;
    unsigned char mac[32];
    const std::string keyText = key.GetString();
    HmacSha256(reinterpret_cast<const unsigned char*>(message.data()), message.size(),
               reinterpret_cast<const unsigned char*>(keyText.data()), keyText.size(), mac);
    const QByteArray base64 = QByteArray(reinterpret_cast<const char*>(mac), 32).toBase64();
    signature = TddUrlEncode(base64.toStdString()).c_str();
    return 0;
}

void HmacSha256(const unsigned char* message, size_t messageLength, const unsigned char* key, size_t keyLength,
                unsigned char out[32])
{
    QByteArray k(reinterpret_cast<const char*>(key), static_cast<int>(keyLength));
    if (k.size() > 64)
        k = QCryptographicHash::hash(k, QCryptographicHash::Sha256);
    k.append(QByteArray(64 - k.size(), '\0'));
    QByteArray inner(64, '\0'), outer(64, '\0');
    for (int i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(k[i] ^ 0x36);
        outer[i] = static_cast<char>(k[i] ^ 0x5C);
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(inner);
    h.addData(reinterpret_cast<const char*>(message), static_cast<int>(messageLength));
    const QByteArray innerDigest = h.result();
    QCryptographicHash o(QCryptographicHash::Sha256);
    o.addData(outer);
    o.addData(innerDigest);
    const QByteArray result = o.result();
    memcpy(out, result.constData(), 32);
}

std::string TddUrlEncode(const std::string& text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

int TddWebService::openSignInPage()
{
    const std::string timestamp = QByteArray::number(static_cast<qulonglong>(QDateTime::currentSecsSinceEpoch())).toStdString();
    const std::string auth = TddUrlEncode(TddServiceSettings::kAuthorisationPath);
    const std::string lang = "en";
    const std::string t = TddUrlEncode(stageToken);
    const std::string ty = TddUrlEncode(stageToken + taxYearText.GetString());
    CString user, key;
    GetTddCredentials(m_settings, kind, user, key);
    CString signature;
    MakeSignInKey(m_settings, kind, signature, timestamp, auth, lang, ty);
    const QString address = QStringLiteral("https://") + m_settings.signInHost + m_settings.signInStartPath
                            + QStringLiteral("?spID=") + QString(user) + QStringLiteral("&timestamp=")
                            + QString::fromStdString(timestamp) + QStringLiteral("&auth=") + QString::fromStdString(auth)
                            + QStringLiteral("&key=") + QString(signature) + QStringLiteral("&t=")
                            + QString::fromStdString(t) + QStringLiteral("&lang=") + QString::fromStdString(lang)
                            + QStringLiteral("&swtaxyear=") + QString(taxYearText);
    signInAddress = address;
    awaitingCallback = true;
    reportStatus(20);
    // The client is free before the browser can call back, so the call-back finds it idle.
    clearBusy();
    return openInBrowser(QUrl(address, QUrl::TolerantMode)) ? 0 : 99;
}

int TddWebService::fetchData()
{
    QFile log;
    openLog(log, 1);
    std::string token = callbackToken;
    for (int a = 56; a <= 76; a += 10) {
        std::string body;
        if (BuildGetRequest(m_settings, taxYearText, kind, token, body) != kTemplateFilled) {
            reportStatus(1000, kTddFailTemplate);
            return kTddFailTemplate;
        }
        reportStatus(a - 6);
        std::string answer;
        const int posted = postSoapRequest(body, answer);
        if (posted != 0) {
            reportStatus(1000, posted);
            return -posted;
        }
        if (m_stop)
            return 0;
        reportStatus(a - 1);
        ServiceResponse response;
        const int parsed = ParseServiceResponse(answer, "GetTDDEFileResponse", "TokenIdentifier", response);
        if (parsed != 0) {
            // A fault or an unreadable answer is no "not ready": the fetch ends with it.
            writeLog(log, QByteArray("get answer refused: ") + response.errorText.GetString() + "\n");
            reportStatus(1000, parsed == 1 ? kTddFailNotXml : kTddFailFault);
            return parsed == 1 ? kTddFailNotXml : kTddFailFault;
        }
        bool numeric = false;
        const int code = static_cast<int>(myStringToDouble(response.returnCode.GetString(), &numeric));
        if (response.returnCode.IsEmpty() || !numeric) {
            reportStatus(1000, kTddFailFault);
            return kTddFailFault;
        }
        if (code == 20) {
            int n = 0;
            try {
                n = parseTaxData(nullptr, answer);
            } catch (...) {
                n = kTddFailParse;
            }
            if (m_stop)
                return 0;
            if (n < 0) {
                if (TddProgressSink* sink = progressSink())
                    sink->setRecordCount(0);
                reportStatus(1000, kTddFailParse);
                return kTddFailParse;
            }
            {
                QMutexLocker locker(&m_sinkLock);
                if (m_sink)
                    m_sink->setRecordCount(n);
            }
            reportStatus(99, n + 1000);
            return 20;
        }
        if (code == 0) {
            token = response.tokenIdentifier;
            if (token.size() <= 6)
                writeLog(log, "token is short\n");
            if (a == 76)
                break;
            if (!pause(4000))
                return 0;
            reportStatus(a);
            continue;
        }
        if (code == 10) {
            reportStatus(1000, kTddFailStopped);
            return 10;
        }
        reportStatus(1000, code);
        return code;
    }
    reportStatus(1000, kTddFailNotReady);
    return 0;
}

int TddWebService::parseTaxData(FILE*, const std::string& answer)
{
    QFile log;
    openLog(log, 1);
    writeLog(log, "enter parse data\n");
    reportStatus(80);
    if (!pause(1000))
        return 0;
    TiXmlDocument doc;
    if (!parseXmlDocument(doc, answer))
        return -2;
    reportStatus(81);
    const TiXmlElement* delivery = MyTiXmlHandle(doc.RootElement(), false)
                                       .FirstChildElement("soapenv:Body")
                                       .ToElement();
    delivery = findChildElement(findChildElement(delivery, "GetTDDEFileResponse", true), "EFileTaxDataDelivery", true);
    if (!delivery)
        return -5;

    std::map<std::string, std::string> sinByHash;
    std::list<std::string> sins;
    {
        QMutexLocker locker(&m_sinkLock);
        if (m_sink)
            sins = m_sink->sinList();
    }
    for (const std::string& sin : sins)
        sinByHash[SHA256(CString(sin.c_str())).GetString()] = sin;

    const TiXmlElement* item =
        findChildElement(findChildElement(delivery, "EFileTaxData", true), "EFileIndividualIncomeTaxDataItem", true);
    if (!item)
        return 0;

    // One connection for the whole parse, on this thread, removed afterwards.
    const QString connection = QStringLiteral("TDD_DB_Connection_%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    int count = 0;
    int stored = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_settings.storePath);
        const bool open = !m_settings.storePath.isEmpty() && db.open();
        writeLog(log, open ? "db alive\n" : "db not open\n");
        for (; item; item = nextElement(item)) {
            if (m_stop)
                break;
            ++count;
            reportStatus(85);
            TiXmlPrinter printer;
            printer.SetStreamPrinting();
            item->Accept(&printer);
            const std::string raw = printer.CStr();
            TDDTaxDataOnePerson record(taxYear);
            const int r = record.ParseTaxDataItem(item);
            writeLog(log, QStringLiteral("parse %1 (%2)\n").arg(count).arg(r).toUtf8());
            QString identifier = QString::fromStdString(record.taxpayerIdentifier).toLower();
            const auto found = sinByHash.find(identifier.toStdString());
            if (r != 0 || found == sinByHash.end() || !open) {
                writeLog(log, QStringLiteral("skipping %1 (%2...)\n").arg(count).arg(identifier.left(8)).toUtf8());
                continue;
            }
            reportStatus(90);
            int before = 0, after = 0;
            {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("select max(id) from tb_taxdata")) && q.next())
                    before = q.value(0).toInt();
            }
            record.SaveToStore(db, &log, CString(found->second.c_str()), raw);
            {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("select max(id) from tb_taxdata")) && q.next())
                    after = q.value(0).toInt();
            }
            if (after > before)
                ++stored;
            writeLog(log, QStringLiteral("save %1 (%2)\n").arg(count).arg(MaskSinForLog(QString::fromStdString(found->second))).toUtf8());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return stored;
}
