#include "FakeVelmoraServer.h"
#include <QMutexLocker>
#include <QUuid>

namespace {
const char kFilesPrefix[] = "/files/";

QByteArray formDecoded(QByteArray text)
{
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

QList<QPair<QString, QString>> formItems(const QByteArray& body)
{
    QList<QPair<QString, QString>> items;
    if (body.isEmpty())
        return items;
    for (const QByteArray& pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        items.append(qMakePair(QString::fromUtf8(formDecoded(key)), QString::fromUtf8(formDecoded(value))));
    }
    return items;
}

// The value of name="..." in a header line.
QString parameter(const QByteArray& header, const QByteArray& name)
{
    const QByteArray mark = "; " + name + "=\"";
    const int start = header.indexOf(mark);
    if (start < 0)
        return QString();
    const int from = start + mark.size();
    const int end = header.indexOf('"', from);
    return QString::fromUtf8(header.mid(from, end - from));
}

void readMultipart(FakeVelmoraServer::Call& call)
{
    const QByteArray type = call.request.headers.value("content-type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return;
    QByteArray boundary = type.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = call.request.body;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        const int start = pos + delimiter.size();
        if (body.mid(start, 2) == "--")
            break;
        const int next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            break;
        const QByteArray part = body.mid(start + 2, next - start - 2);  // after the line break
        const int headerEnd = part.indexOf("\r\n\r\n");
        const QByteArray headers = part.left(headerEnd);
        const QByteArray content = part.mid(headerEnd + 4);
        QByteArray disposition;
        for (const QByteArray& line : headers.split('\n'))
            if (line.toLower().startsWith("content-disposition:"))
                disposition = line.trimmed();
        const QString name = parameter(disposition, "name");
        if (disposition.contains("; filename=\"")) {
            call.filePartName = name;
            call.fileFileName = parameter(disposition, "filename");
            call.fileContent = content;
        } else {
            call.items.append(qMakePair(name, QString::fromUtf8(content)));
        }
        pos = next + 2;
    }
}
} // namespace

QString FakeVelmoraServer::Call::item(const QString& key) const
{
    for (const auto& i : items)
        if (i.first == key)
            return i.second;
    return QString();
}

QStringList FakeVelmoraServer::Call::keys() const
{
    QStringList out;
    for (const auto& i : items)
        out << i.first;
    return out;
}

FakeVelmoraServer::FakeVelmoraServer(const QString& email, const QString& password,
                                     const TestCertificates& certificates)
    : FakeHttpsServer(certificates), m_email(email), m_password(password)
{
    m_answers[Route::Upload] = json(R"({"message":"Sent","sr_id":57})");
    m_answers[Route::Status] = json(R"({"sr_id":57,"status":"pending"})");
    m_answers[Route::Filing] = json(R"({"message":"Filing recorded"})");
    m_answers[Route::Template] = json(R"({"success":true,"data":[]})");
}

FakeVelmoraServer::~FakeVelmoraServer() { stop(); }

FakeVelmoraServer::Answer FakeVelmoraServer::json(const QByteArray& body, int status)
{
    Answer a;
    a.status = status;
    a.body = body;
    a.contentType = "application/json";
    return a;
}

FakeVelmoraServer::Answer FakeVelmoraServer::silence()
{
    Answer a;
    a.silent = true;
    return a;
}

void FakeVelmoraServer::setAnswer(Route route, const Answer& answer)
{
    QMutexLocker locker(&lock());
    m_answers[route] = answer;
}

void FakeVelmoraServer::setFile(const QString& name, const QByteArray& content)
{
    Answer a;
    a.body = content;
    a.contentType = "application/octet-stream";
    setFileAnswer(name, a);
}

void FakeVelmoraServer::setFileAnswer(const QString& name, const Answer& answer)
{
    QMutexLocker locker(&lock());
    m_files[name] = answer;
}

QString FakeVelmoraServer::fileAddress(const QString& name) const
{
    return baseAddress() + QLatin1String(kFilesPrefix) + name;
}

FakeVelmoraServer::Answer FakeVelmoraServer::templateAnswer(int version, const QString& pdfName,
                                                            const QString& xmlName) const
{
    const QString body = QStringLiteral(R"({"success":true,"data":[{"template_version":%1,)"
                                        R"("template_pdf_url":"%2","template_xml_url":"%3"}]})")
                             .arg(version)
                             .arg(fileAddress(pdfName), fileAddress(xmlName));
    return json(body.toUtf8());
}

QByteArray FakeVelmoraServer::basicCredentials() const
{
    return (m_email + QLatin1Char(':') + m_password).toUtf8().toBase64();
}

FakeVelmoraServer::Call FakeVelmoraServer::read(const Request& request)
{
    Call call;
    call.request = request;
    call.authorization = QString::fromUtf8(request.headers.value("authorization"));
    const QByteArray path = request.path;
    const QByteArray uploadDir = QByteArray(kUploadPath) + '/';
    if (path == kLoginPath)
        call.route = Route::Login;
    else if (path == kUploadPath)
        call.route = Route::Upload;
    else if (path.startsWith(uploadDir)) {
        call.route = Route::Status;
        call.statusId = QString::fromUtf8(path.mid(uploadDir.size()));
    } else if (path == kFilingPath)
        call.route = Route::Filing;
    else if (path == kTemplatePath)
        call.route = Route::Template;
    else if (path.startsWith(kFilesPrefix)) {
        call.route = Route::File;
        call.fileName = QString::fromUtf8(path.mid(int(sizeof(kFilesPrefix)) - 1));
    }
    if (request.headers.value("content-type").startsWith("multipart/form-data"))
        readMultipart(call);
    else
        call.items = formItems(request.body);
    return call;
}

FakeVelmoraServer::Answer FakeVelmoraServer::respond(const Request& request)
{
    const Call call = read(request);
    const Answer unauthorised = json(R"({"message":"Unauthenticated."})", 401);
    QMutexLocker locker(&lock());
    const bool basicOk = call.authorization == QStringLiteral("Basic ") + QString::fromLatin1(basicCredentials());
    const bool bearerOk = call.authorization.startsWith(QStringLiteral("Bearer "))
                          && m_tokens.contains(call.authorization.mid(7));
    switch (call.route) {
    case Route::Login: {
        if (request.method != "POST" || call.item(QStringLiteral("email")) != m_email
            || call.item(QStringLiteral("password")) != m_password)
            return json(R"({"message":"Invalid credentials"})", 401);
        if (m_answers.contains(Route::Login))
            return m_answers.value(Route::Login);
        const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_tokens << token;
        return json(QStringLiteral(R"({"access_token":"%1","token_type":"Bearer"})").arg(token).toUtf8());
    }
    case Route::Upload:
    case Route::Filing:
        return basicOk ? m_answers.value(call.route) : unauthorised;
    case Route::Status:
    case Route::Template:
        return bearerOk ? m_answers.value(call.route) : unauthorised;
    case Route::File:
        return m_files.contains(call.fileName) ? m_files.value(call.fileName) : json("{}", 404);
    case Route::Unknown:
        break;
    }
    return json("{}", 404);
}

QList<FakeVelmoraServer::Call> FakeVelmoraServer::calls() const
{
    QList<Call> out;
    for (const Request& r : requests())
        out << read(r);
    return out;
}

QList<FakeVelmoraServer::Call> FakeVelmoraServer::callsTo(Route route) const
{
    QList<Call> out;
    for (const Call& c : calls())
        if (c.route == route)
            out << c;
    return out;
}

QStringList FakeVelmoraServer::issuedTokens() const
{
    QMutexLocker locker(&lock());
    return m_tokens;
}
