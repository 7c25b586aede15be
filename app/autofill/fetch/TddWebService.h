#pragma once
#include "CString.h"
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <atomic>
#include <cstdio>
#include <list>
#include <string>

class CT1AppConfig;
class QFile;
class QUrl;

// Where and how the auto-fill client talks to the tax authority. Every address is a setting;
// the keys are deployment settings that are never logged or shown.
struct TddServiceSettings {
    QString serviceHost;                                  // web-service host (test host with MODEDEBUG)
    QString servicePathPrefix = QStringLiteral("/ebci/awsc/tdd/ws/");
    QString taxDataService = QStringLiteral("/TaxDataDeliveryService");
    QString signInHost;
    QString signInStartPath = QStringLiteral("/gol-ged/awsc/tdd/auth/start");
    QString signInScript;                                 // "crajsurl" of the logout page
    CString providerCode;                                 // service-provider code, without the "J"
    CString key095;                                       // the key of provider code "095"
    CString keyOther;                                     // the key of every other code
    bool debug = false;                                   // MODEDEBUG
    bool fullLog = false;                                 // FullLog
    QString logFolder;                                    // "tddlog.txt", "tddlog2.txt"
    QString storePath;                                    // the local store's file
    int timeoutMs = 0;                                    // per request; 0 takes the web client's default
    int listenerPort = 16249;
    QString savedAnswerFile;                              // "TDDDataFile": parse this instead of fetching

    static constexpr const char* kAuthorisationPath = "/gol-ged/awsc/tdd/ws";

    // From the path configuration: key slot 0 holds the "095" key, slot 1 the key of every
    // other provider code (of the mode MODEDEBUG chose). The listener's port is 16248 for
    // edition 2, else 16249, unless "TDDListenerPort" names another.
    static TddServiceSettings FromConfig(const CT1AppConfig& config, const QString& logFolder, const QString& storePath,
                                         int editionCode);
    // kind 0: "tddlog.txt", 1: "tddlog2.txt".
    QString LogPath(int kind) const;
};

// What a fetch reports to and reads from: the progress dialog, or a test's stand-in. Called
// from the worker threads; implementations guard their own state.
class TddProgressSink {
public:
    virtual ~TddProgressSink() = default;
    virtual void setStatus(int code, int detail) = 0;
    virtual std::list<std::string> sinList() const = 0;
    virtual void setRecordCount(int count) = 0;
    virtual bool acceptsReports() const { return true; }
};

// The answer of a stage or get request.
struct ServiceResponse {
    CString returnCode;
    std::string tokenIdentifier;
    CString errorText;
};

// Failure details reported with step 1000 besides the stage's and the service's own codes.
constexpr int kTddFailTemplate = -10;
constexpr int kTddFailNoAnswer = 236;     // the post got no answer (refused, untrusted, timed out)
constexpr int kTddFailFirewall = 157;     // the web client failed outright
constexpr int kTddFailStage = 100;        // the stage answer did not say "0"
constexpr int kTddFailNotReady = 300;     // three "not ready" answers
constexpr int kTddFailNotXml = 301;       // an answer that is no XML
constexpr int kTddFailFault = 310;        // a fault or an answer without a response element
constexpr int kTddFailStopped = 320;      // the service said 10: nothing to deliver
constexpr int kTddFailParse = 330;        // a delivered answer that cannot be read
constexpr int kTddFailListener = 340;     // the local listener could not open its port
constexpr int kTddFailBusy = 350;         // an earlier fetch is still finishing
// A sentence for the user on one failure detail.
QString TddFailureText(int detail);

// The client of the tax authority's auto-fill (tax data delivery) web service. One instance
// lives in the listener for the whole run. The stage step and the sign-in run on the
// web-authorisation thread, the fetch on the data thread; the busy flag keeps them apart.
class TddWebService {
public:
    TddWebService();
    virtual ~TddWebService();
    TddWebService(const TddWebService&) = delete;
    TddWebService& operator=(const TddWebService&) = delete;

    void setSettings(const TddServiceSettings& settings);
    const TddServiceSettings& settings() const { return m_settings; }

    void setTaxYearAndKind(const char* year, short kind);
    void setBusy() { busy = true; }
    void clearBusy() { busy = false; }
    bool isBusy() const { return busy; }

    // Binds the sink that receives the steps (null unbinds); once unbound, no report of a
    // running worker reaches the old sink.
    void setProgressSink(TddProgressSink* sink);
    TddProgressSink* progressSink() const;
    int reportStatus(int code, int detail = 0);

    // Stores the URL-decoded token; 1 when it is no usable token (isUsableToken), else 0.
    int setCallbackToken(const char* token);
    static constexpr int kMaxTokenLength = 2048;
    // A URL-decoded token the fetch can send: 6 to kMaxTokenLength printable ASCII
    // characters. A control character (a NUL would cut the token short) or a byte beyond
    // ASCII has no place in the request that carries it.
    static bool isUsableToken(const QByteArray& decoded);

    int stageRequest();
    int openSignInPage();
    int fetchData();
    int postSoapRequest(const std::string& body, std::string& answer);
    int parseTaxData(FILE* unused, const std::string& answer);

    // A worker asks for its run to end: waits end early and the fetch stops before storing.
    void requestStop() { m_stop = true; }
    void clearStop() { m_stop = false; }
    bool stopRequested() const { return m_stop; }

    // The pauses of a fetch (4000 ms between get requests, 1000 ms before parsing, 3000 ms
    // before the dialog closes) in percent of their length; tests shorten them.
    static void setPauseScale(int percent);
    static int pauseMs(int milliseconds);

    CString signInAddress;
    std::atomic<bool> busy{false};
    // Set when the sign-in page goes to the browser; the listener takes it with the one
    // call-back it accepts.
    std::atomic<bool> awaitingCallback{false};
    std::string stageToken;
    std::string callbackToken;
    short kind = 0;
    CString taxYearText;
    int taxYear = 0;

private:
    // Waits, waking early when a stop is asked; false when stopped.
    bool pause(int milliseconds);
    bool openLog(QFile& file, int kind) const;

    TddServiceSettings m_settings;
    mutable QMutex m_sinkLock;
    TddProgressSink* m_sink = nullptr;
    std::atomic<bool> m_stop{false};
};

// The user name (provider code + "J") and the key of the request kind.
void GetTddCredentials(const TddServiceSettings& settings, short kind, CString& userName, CString& key);
// Base64 of SHA-1 over the raw nonce, created and the key.
void MakePasswordDigest(const std::string& key, const std::string& created, const std::string& rawNonce,
                        std::string& digest);
int BuildStageRequest(const TddServiceSettings& settings, const CString& taxYear, short kind, std::string& body);
int BuildGetRequest(const TddServiceSettings& settings, const CString& taxYear, short kind, const std::string& token,
                    std::string& body);
int ParseServiceResponse(const std::string& answer, const char* responseName, const char* tokenName,
                         ServiceResponse& response);
// The text with the content of every TokenIdentifier, Sin, Password and Nonce element masked.
std::string MaskTddSecrets(const std::string& text);

// The signature of the sign-in address.
int MakeSignInKey(const TddServiceSettings& settings, short kind, CString& signature, const std::string& timestamp,
                  const std::string& auth, const std::string& lang, const std::string& tokenAndYear);
// HMAC with SHA-256 (RFC 2104).
void HmacSha256(const unsigned char* message, size_t messageLength, const unsigned char* key, size_t keyLength,
                unsigned char out[32]);
// Percent-encodes every byte but letters, digits and "-._~".
std::string TddUrlEncode(const std::string& text);
