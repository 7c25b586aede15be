#pragma once
#include "CString.h"
#include "FormkitTemplates.h"
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

class CT1AppConfig;
class TiXmlElement;

// Where and how the EFILE clients talk to the tax authority: the service host (a setting,
// "EOLSERVER"), the logging switches, the folder of the filing logs and the time allowed.
struct EfileServiceSettings {
    QString host;           // "EOLSERVER": EFILE returns and T1135 statements
    QString t1013Host;      // "T1013SERVER": T1013 authorisations and pre-authorised debits
    bool debug = false;     // "MODEDEBUG"
    bool fullLog = false;   // "FullLog"
    QString logFolder;
    int timeoutMs = 0;      // 0: the web client's default

    static constexpr const char* kEfileReturnPath = "/ebci/pfeo/ws/services/FileReturnService";
    static constexpr const char* kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
    static constexpr const char* kT1013Path = "/ebci/tdws/esub/services/TRISWebService";
    static constexpr const char* kPadPath = "/ebci/rjpt/epads_ws/services/PadService";

    static EfileServiceSettings FromConfig(const CT1AppConfig& config, const QString& logFolder);
    // "efileresult.txt", rewritten by each submission, and "efilelog.txt", one record per
    // confirmed filing.
    QString ResultFilePath() const { return logFolder + QStringLiteral("/efileresult.txt"); }
    QString FilingLogPath() const { return logFolder + QStringLiteral("/efilelog.txt"); }
    QString Address(const char* path) const { return QStringLiteral("https://") + host + QLatin1String(path); }
    QString T1013Address(const char* path) const { return QStringLiteral("https://") + t1013Host + QLatin1String(path); }
};

// The filing result file of one submission: emptied when opened, readable by the user only.
// A file that cannot be opened is no error: nothing is written to it.
class FilingResultFile {
public:
    explicit FilingResultFile(const QString& path);
    bool IsOpen() const { return m_file.isOpen(); }
    // A secret (a password) that nothing written may hold, as it is or escaped for XML: every
    // copy becomes asterisks.
    void Redact(const CString& secret);
    // The value of that key, when the map holds it.
    void RedactKey(const TemplateKeyMap& keys, const char* key);
    void Write(const QByteArray& bytes);
    void Close();

private:
    QFile m_file;
    QList<QByteArray> m_secrets;
};

// Written to the result file when the web client throws (no connection could be made at all).
extern const char kFirewallText[];

// Posts a SOAP request to the tax authority ("text/xml; charset=UTF-8"); false when no answer
// came. Throws whatever the web client throws.
bool PostSoapRequest(const QString& address, const QByteArray& request, int timeoutMs, QByteArray& answer);

// The request with the content of every password element ("ef:PasswordID",
// "padrq:PasswordIdentifier", "trisrq:PasswordIdentifier") replaced by asterisks, for anything written to a log.
QByteArray MaskPasswordElements(const QByteArray& text);

// Cuts the return element (forReturn) or the T1135 statement out of the document and wraps
// it in the EFILE envelope: 0, -1 element not found or head not filled, -10 tail not filled.
int WrapEfileRequest(bool forReturn, const TemplateKeyMap& keys, const CString& document, CString& request);
int AssembleEfileEnvelope(CString& request, const TemplateKeyMap& keys, const CString& body);

// The HTML of an answer's message texts and links (the first element and its siblings of
// the same name); both return 0. Links are kept only with an http or https target.
int AppendMessageTexts(CString& message, const TiXmlElement* first);
int AppendHyperlinks(CString& message, const TiXmlElement* first);
// A processing error: its texts and links, its clue code (also into errorCodes) and the
// texts that explain the code.
void AppendProcessingError(CString& message, CString& errorCodes, const TiXmlElement* processingError);
