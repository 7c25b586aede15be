#pragma once
#include "FakeHttpsServer.h"
#include <QByteArray>
#include <QList>

// A stand-in for the tax authority's filing web services (FakeHttpsServer). It serves the
// four filing paths, answers each request with the next answer of its queue and records every
// request it received.
class FakeTaxAuthority : public FakeHttpsServer {
public:
    static constexpr const char* kEfilePath = "/ebci/pfeo/ws/services/FileReturnService";
    static constexpr const char* kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";
    static constexpr const char* kT1013Path = "/ebci/tdws/esub/services/TRISWebService";
    static constexpr const char* kPadPath = "/ebci/rjpt/epads_ws/services/PadService";

    explicit FakeTaxAuthority(const TestCertificates& certificates = TestCertificates::shared());
    ~FakeTaxAuthority() override;

    // Answers are given in the order queued. With the queue empty a request gets 503 with
    // an empty body; a path that is not one of the four gets 404 and takes no answer.
    void enqueue(const Answer& answer);

    // The answers of the EFILE return service, by scenario. Texts are put in as given
    // (callers pass well-formed XML text).
    struct Link {
        QByteArray target;
        QByteArray text;
    };
    static Answer confirmed(const QByteArray& resultCode, const QByteArray& transmissionNumber,
                            const QByteArray& cvIndicator, const QByteArray& message, const QList<Link>& links = {});
    static Answer rejected(const QByteArray& resultCode, const QList<QByteArray>& messages,
                           const QList<Link>& links = {});
    // A processing error with its clue code; withRejection adds a rejection beside it.
    static Answer processingError(const QByteArray& resultCode, const QByteArray& errorCode,
                                  const QByteArray& message, const QList<QByteArray>& errorTexts,
                                  bool withRejection = false);
    static Answer systemError(const QByteArray& resultCode, const QByteArray& message);
    static Answer outOfService(const QByteArray& resultCode);
    // A SOAP fault with HTTP 500; without a fault string when faultString is null.
    static Answer fault(const char* faultString);
    static Answer frrmsRejection(const QByteArray& resultCode, const QByteArray& message);
    static Answer unknownBody();
    static Answer plain(int status, const QByteArray& body);
    static Answer silence();

    static QByteArray envelope(const QByteArray& bodyContent);

    // The T1135 form-filing service's confirmation (its answer wrapper has no prefix).
    static Answer t1135Confirmed(const QByteArray& resultCode, const QByteArray& transmissionNumber,
                                 const QByteArray& message);

    // The T1013 service: the received-forms count and confirmation (left out when empty),
    // batch and form response codes and batch error codes.
    static Answer trisAnswer(const QByteArray& receivedCount, const QByteArray& confirmation,
                             const QList<QByteArray>& batchCodes, const QList<QByteArray>& formCodes,
                             const QList<QByteArray>& errorCodes = {});
    // A T1013 SOAP fault (HTTP 500), with the system fault's description when given.
    static Answer trisFault(const QByteArray& faultCode, const QByteArray& faultString, const char* description);

    // The pre-authorised debit service. A code description is a response code and its text.
    struct CodeText {
        QByteArray code;
        QByteArray text;
    };
    struct PadParts {
        QByteArray confirmationNumber;              // no Confirmation when empty and no codes
        QList<CodeText> confirmationCodes;
        bool rejection = false;
        QList<CodeText> rejectionCodes;
        bool systemError = false;
        QList<CodeText> systemErrorCodes;
    };
    static Answer padAnswer(const PadParts& parts);

    // The answer inside a multipart (MIME) body.
    static Answer multipart(const Answer& answer);
    // The answer with its XML declaration taken out.
    static Answer withoutDeclaration(const Answer& answer);

protected:
    Answer respond(const Request& request) override;

private:
    QList<Answer> m_answers;
};
