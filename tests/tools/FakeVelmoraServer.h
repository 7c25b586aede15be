#pragma once
#include "FakeHttpsServer.h"
#include <QPair>
#include <QStringList>

// A stand-in for the e-signature and e-delivery service (FakeHttpsServer) with one account.
// It serves the login, the upload, the status of a signature request, the filing report and
// the latest client letter template, and the template files under /files/. The login gives a
// fresh token each time; the upload and the filing report must carry the account's basic
// credentials, the status and the template one of the tokens given, or they get 401 with a
// JSON message. Past those checks each route answers with its canned answer.
class FakeVelmoraServer : public FakeHttpsServer {
public:
    static constexpr const char* kLoginPath = "/api/user/login";
    static constexpr const char* kUploadPath = "/api/signature-requests";
    static constexpr const char* kFilingPath = "/api/filing";
    static constexpr const char* kTemplatePath = "/api/templates/latest";

    enum class Route { Login, Upload, Status, Filing, Template, File, Unknown };

    // A request as the service reads it.
    struct Call {
        Route route = Route::Unknown;
        Request request;
        QList<QPair<QString, QString>> items;  // form items in the order sent
        QString authorization;                 // the Authorization header
        QString statusId;                      // Status: what follows kUploadPath and '/'
        QString fileName;                      // File: the name after /files/
        // Upload: the file part.
        QString filePartName;
        QString fileFileName;
        QByteArray fileContent;

        QString item(const QString& key) const;
        QStringList keys() const;
    };

    FakeVelmoraServer(const QString& email, const QString& password,
                      const TestCertificates& certificates = TestCertificates::shared());
    ~FakeVelmoraServer() override;

    // The canned answer of a route from now on (Login: of a login that passed its check).
    void setAnswer(Route route, const Answer& answer);
    static Answer json(const QByteArray& body, int status = 200);
    static Answer silence();

    // A file served under /files/name; setFileAnswer replaces the answer itself (a failure,
    // silence).
    void setFile(const QString& name, const QByteArray& content);
    void setFileAnswer(const QString& name, const Answer& answer);
    QString fileAddress(const QString& name) const;
    // The template answer with one version whose two addresses are the files here.
    Answer templateAnswer(int version, const QString& pdfName, const QString& xmlName) const;

    QList<Call> calls() const;
    QList<Call> callsTo(Route route) const;
    QStringList issuedTokens() const;
    // Basic credentials as the service expects them.
    QByteArray basicCredentials() const;

protected:
    Answer respond(const Request& request) override;

private:
    static Call read(const Request& request);

    QString m_email;
    QString m_password;
    QMap<Route, Answer> m_answers;
    QMap<QString, Answer> m_files;
    QStringList m_tokens;
};
