#pragma once
#include "CString.h"
#include <QDateTime>
#include <QString>
#include <QUrl>

class CT1AppConfig;
class Form_Return;
class QWidget;
class ReturnFileData;
class ShellContext;

// The client of the e-signature and e-delivery service: uploads of printed PDFs for
// signature or delivery, the state of a signature request, the filing report and the client
// letter template. Every call blocks the GUI thread under a wait cursor and shows its own
// messages. The service address ("VelmoraServer") must be https: the account's credentials
// travel with the calls.

// Results of LoginVelmora and fetchCustomizedClientLetter.
constexpr int kVelmoraOk = 0;
constexpr int kVelmoraLoginFailed = 99;
constexpr int kVelmoraTemplateDeployed = 100;
constexpr int kVelmoraExchangeFailed = 106;
constexpr int kVelmoraInvalidAnswer = 111;
constexpr int kVelmoraNoAccount = 112;

// True when the account's e-mail and password are both set; otherwise says where to enter
// them.
bool CheckVelmoraAccount(const CT1AppConfig& config, QWidget* parent);
// 0 with a token for this call; 99 (with the login message) when the login failed; 112
// without an account.
int LoginVelmora(const CT1AppConfig& config, QWidget* parent, QString& token);

// Uploads the printed PDF for signature (formId 96, 117, 53) or for delivery, after the
// user confirmed. The request id of a T183 or RC71 signature goes into that form.
void SendForESignature(Form_Return* tab, int formId, bool dateFlag, const QString& email, const CString& sin,
                       const CString& firstName, const QString& pdfPath);
void SendForEDelivery(Form_Return* tab, int formId, const QString& email, const CString& sin,
                      const CString& firstName, const QString& pdfPath);
// Asks the state of the T183's (96) or RC71's (53) signature request; a completed T183
// takes the signing time.
void CheckESignatureStatus(Form_Return* tab, int formId);

// Reports a filing of the current person's return (formId 1) or form to the account when
// the setting "FilingReport" is on. 0 reported (or reporting off); -1 without an account (with
// a message); -99 refused by the service; -100 not sent. No other message is shown.
int SendVelmoraFilingReport(ShellContext& context, ReturnFileData& data, QWidget* parent, int formId, bool filed,
                            const CString& code, const CString& message);

// Puts the latest client letter template into the two folders when it is newer than the one
// there (or that one is missing): 100 when put in place; 0 nothing to do; 106 an exchange or
// download failed; 111 an answer that is not usable; 99 or 112 from the login. Messages are
// only those of the login.
int fetchCustomizedClientLetter(ShellContext& context, QWidget* parent, const QString& pdfFolder,
                                const QString& xmlFolder);

// Readers of the service's answers (JSON), apart from the calls that get them.
// An upload's answer: its "message" and, for a signature, the request id "sr_id" as decimal
// text. False, with message the "Invalid result returned." text and the answer, when one is
// missing.
bool ReadVelmoraUploadAnswer(const QString& answer, bool signature, QString& message, QString& requestId);
// The login's "access_token"; false (token unchanged) when the answer holds none.
bool ReadVelmoraLoginAnswer(const QString& answer, QString& token);
// The text shown for a status answer; signedAt is the signing time of a completed request
// (UTC when the answer names no zone), invalid otherwise.
QString ReadVelmoraStatusAnswer(const QString& answer, QDateTime& signedAt);
// The latest client letter template of a template answer.
struct VelmoraTemplateInfo {
    bool present = false;  // the answer lists a template
    int version = 0;
    QUrl pdfUrl;
    QUrl xmlUrl;
};
// 0 (present false when no template is listed) or kVelmoraInvalidAnswer when the answer is no
// JSON object with "success" true.
int ReadVelmoraTemplateAnswer(const QString& answer, VelmoraTemplateInfo& info);

// The service's base address when it is an https address, else empty.
QString VelmoraBaseAddress(const CT1AppConfig& config);
// The filing report's form of a number: the five characters from the second on (or all but
// the first of a shorter number) replaced by "*****".
CString MaskedFilingNumber(const CString& sin);
