#pragma once
// The e-signature service's stand-in with a trusted test authority, and return tabs whose
// settings name its account.
#include "FakeVelmoraServer.h"
#include "FormReturnTestSupport.h"
#include "MyEvent.h"
#include "QWebClient.h"
#include "ReturnFileData.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <memory>

namespace velmoratest {

const char kEmail[] = "preparer@example.test";
const char kPassword[] = "Vel&mora:pa ss+1";
// The installation's request key: 24 capital letters and digits.
const char kRequestKey[] = "K7Q2M9X4B8N3R6T1W5Z0Y2PA";
const char kSin[] = "123456789";

// What the service must receive as msg1: the SHA-256, in hexadecimal, of "T1BW2025", the
// function code, "T1BW2025_", the form code, the number and the request key.
inline QString expectedProof(const char* function, const char* form, const QString& number)
{
    const QByteArray identifier = QByteArray("T1BW2025") + function + "T1BW2025_" + form + number.toUtf8() + kRequestKey;
    return QString::fromLatin1(QCryptographicHash::hash(identifier, QCryptographicHash::Sha256).toHex());
}

// The Qt message log of a test, kept for inspection.
class QtLogCapture {
public:
    QtLogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            lines() << text;
        });
    }
    ~QtLogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }

private:
    QtMessageHandler m_previous;
};

// Every file below a folder, as bytes.
inline QByteArray allFileBytes(const QString& folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

// A main window whose settings name the stand-in's account, trusting the test authority.
struct VelmoraTabFixture : tabtest::TabFixture {
    std::unique_ptr<FakeVelmoraServer> velmora;

    void SetUp() override
    {
        TabFixture::SetUp();
        ASSERT_TRUE(TestCertificates::shared().ok);
        QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
        velmora = std::make_unique<FakeVelmoraServer>(QString::fromUtf8(kEmail), QString::fromUtf8(kPassword));
        ASSERT_TRUE(velmora->start());
        shell.config.m_VelmoraServer = CString(velmora->baseAddress());
        shell.config.m_VelmoraEmail = kEmail;
        shell.config.m_VelmoraPswd = kPassword;
        shell.config.m_FilingKey = kRequestKey;
        TestMessages::clear();
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        velmora.reset();
        QWebClient::setExtraCaCertificates({});
        QWebClient::setDefaultTimeout(0);
    }

    // A deemed resident with a number, a name, a phone and a contact e-mail; extra: further
    // field assignments for rstool.
    QStringList taxpayer(const QStringList& extra = {}) const
    {
        QStringList args = {QStringLiteral("new"), QStringLiteral("--juris"), QStringLiteral("14")};
        for (const QString& a :
             {QStringLiteral("fld_SinNum=") + QLatin1String(kSin), QStringLiteral("fld_FirstName=Ann"),
              QStringLiteral("fld_LastName=Lee"), QStringLiteral("fld_Phone=6135550100"),
              QStringLiteral("fld_CnctEmail=ann@example.test")})
            args << QStringLiteral("--set") << a;
        for (const QString& a : extra)
            args << QStringLiteral("--set") << a;
        return args;
    }

    Form_Return* openTaxpayer(const QString& name, const QStringList& extra = {})
    {
        return open(makeReturn(name, taxpayer(extra)));
    }

    static void sendTabEvent(Form_Return* tab, int type)
    {
        MyEvent e(type, 0);
        QCoreApplication::sendEvent(tab, &e);
    }
};

} // namespace velmoratest
