// The signed sign-in address: the keyed hash, the parameters in order, the key by provider
// code and the test set of MODEDEBUG.
#include "CT1AppConfig.h"
#include "ExternalLinks.h"
#include "FetchTestSupport.h"
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

using namespace fetchtest;

namespace {

QByteArray hmac(const QByteArray& message, const QByteArray& key)
{
    unsigned char out[32];
    HmacSha256(reinterpret_cast<const unsigned char*>(message.constData()), static_cast<size_t>(message.size()),
               reinterpret_cast<const unsigned char*>(key.constData()), static_cast<size_t>(key.size()), out);
    return QByteArray(reinterpret_cast<const char*>(out), 32).toHex();
}

// RFC 4231, test cases 1, 2, 4 and 6 (a key of 131 bytes, over the block size).
TEST(TddSignIn, HmacSha256AgreesWithRfc4231)
{
    struct Case {
        QByteArray key, data, mac;
    };
    const std::vector<Case> cases = {
        {QByteArray(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), QByteArray(50, '\xcd'),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hmac(c.data, c.key), c.mac);
}

class TddSignInAddress : public FetchFixture {
protected:
    RecordingSink m_sink{{kSin1}};
    QUrl m_opened;
    void SetUp() override
    {
        FetchFixture::SetUp();
        m_client.setProgressSink(&m_sink);
        formkit::setLinkOpener([this](const QUrl& url) {
            m_opened = url;
            return true;
        });
    }
    void TearDown() override
    {
        formkit::setLinkOpener(nullptr);
        FetchFixture::TearDown();
    }
};

TEST_F(TddSignInAddress, ParametersInOrderAndTheSignatureChecks)
{
    m_client.stageToken = "stage+token/1=";
    m_client.setBusy();
    EXPECT_EQ(m_client.openSignInPage(), 0);
    // The sign-in step frees the client before the browser is asked, and waits for one call-back.
    EXPECT_FALSE(m_client.isBusy());
    EXPECT_TRUE(m_client.awaitingCallback);
    EXPECT_EQ(m_sink.last(), std::make_pair(20, 0));
    const QString address = QString(m_client.signInAddress);
    EXPECT_EQ(m_opened.toString(QUrl::FullyEncoded), address);
    const QString prefix = QStringLiteral("https://signin.example.test/gol-ged/awsc/tdd/auth/start?");
    ASSERT_TRUE(address.startsWith(prefix)) << address.toStdString();
    const QStringList params = address.mid(prefix.size()).split('&');
    QStringList keys;
    for (const QString& p : params)
        keys << p.section('=', 0, 0);
    EXPECT_EQ(keys, (QStringList{"spID", "timestamp", "auth", "key", "t", "lang", "swtaxyear"}));
    auto value = [&](const char* k) { return params.at(keys.indexOf(QLatin1String(k))).section('=', 1); };
    EXPECT_EQ(value("spID"), QStringLiteral("097J"));
    EXPECT_EQ(value("auth"), QStringLiteral("%2Fgol-ged%2Fawsc%2Ftdd%2Fws"));
    EXPECT_EQ(value("t"), QStringLiteral("stage%2Btoken%2F1%3D"));
    EXPECT_EQ(value("lang"), QStringLiteral("en"));
    EXPECT_EQ(value("swtaxyear"), QStringLiteral("2025"));
    const qint64 ts = value("timestamp").toLongLong();
    EXPECT_LE(qAbs(ts - QDateTime::currentSecsSinceEpoch()), 5);

    // The service's check: HMAC-SHA-256 under the "other" key over the values in order.
    const QByteArray message = "097J" + QUrl::toPercentEncoding("signin.example.test/gol-ged/awsc/tdd/auth/start")
                               + value("timestamp").toLatin1() + "%2Fgol-ged%2Fawsc%2Ftdd%2Fws" + "en"
                               + QUrl::toPercentEncoding("stage+token/1=2025");
    const QByteArray expected = QUrl::toPercentEncoding(
        QMessageAuthenticationCode::hash(message, kKeyOther, QCryptographicHash::Sha256).toBase64());
    EXPECT_EQ(value("key").toLatin1(), expected);
    EXPECT_TRUE(expected.endsWith("%3D"));
}

TEST_F(TddSignInAddress, TheProviderCodeChoosesTheKey)
{
    const std::string ts = "1767225600", auth = TddUrlEncode("/gol-ged/awsc/tdd/ws"), ty = TddUrlEncode("tok2025");
    CString other, same, k095;
    MakeSignInKey(m_settings, 1, other, ts, auth, "en", ty);
    MakeSignInKey(m_settings, 1, same, ts, auth, "en", ty);
    EXPECT_EQ(other, same);
    TddServiceSettings s = m_settings;
    s.providerCode = "095";
    MakeSignInKey(s, 1, k095, ts, auth, "en", ty);
    const QByteArray message = "095J" + QUrl::toPercentEncoding("signin.example.test/gol-ged/awsc/tdd/auth/start")
                               + QByteArray("1767225600") + QByteArray(auth.c_str()) + "en" + QByteArray(ty.c_str());
    EXPECT_EQ(QByteArray(k095.GetString()),
              QUrl::toPercentEncoding(QMessageAuthenticationCode::hash(message, kKey095, QCryptographicHash::Sha256).toBase64()));
    // Any one value changed changes the signature.
    CString changed;
    MakeSignInKey(m_settings, 1, changed, "1767225601", auth, "en", ty);
    EXPECT_NE(changed, other);
    s = m_settings;
    s.signInHost = QStringLiteral("other.example.test");
    MakeSignInKey(s, 1, changed, ts, auth, "en", ty);
    EXPECT_NE(changed, other);
}

TEST(TddSignInConfig, ModeDebugSwitchesHostsPathsAndKeys)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gr_path.ini"));
    auto load = [&](const QByteArray& extra, CT1AppConfig& c) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("TaxServiceHost=ws.example.test\nTaxServiceTestHost=cert.example.test\nTaxSignInHost=signin.example.test\n"
                "AutoFillKey0=P0aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nAutoFillKey1=P1aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                "AutoFillTestKey0=T0aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nAutoFillTestKey1=T1aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                + extra);
        f.close();
        c.SetDefaultFolders("/opt/brindle/bin", "/home/u/Documents/x");
        c.readConfigFile(path.toUtf8().constData());
        c.SetServiceDefaults();
    };
    CT1AppConfig prod;
    load("", prod);
    const TddServiceSettings p = TddServiceSettings::FromConfig(prod, dir.path(), QString(), 1);
    EXPECT_EQ(p.serviceHost, QStringLiteral("ws.example.test"));
    EXPECT_EQ(p.taxDataService, QStringLiteral("/TaxDataDeliveryService"));
    EXPECT_EQ(p.signInHost, QStringLiteral("signin.example.test"));
    EXPECT_EQ(p.signInStartPath, QStringLiteral("/gol-ged/awsc/tdd/auth/start"));
    EXPECT_EQ(p.key095, "P0aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(p.keyOther, "P1aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(p.listenerPort, 16249);
    EXPECT_EQ(TddServiceSettings::FromConfig(prod, dir.path(), QString(), 2).listenerPort, 16248);

    CT1AppConfig test;
    load("MODEDEBUG=1\n", test);
    const TddServiceSettings t = TddServiceSettings::FromConfig(test, dir.path(), QString(), 1);
    EXPECT_TRUE(t.debug);
    EXPECT_EQ(t.serviceHost, QStringLiteral("cert.example.test"));
    EXPECT_EQ(t.taxDataService, QStringLiteral("/CertTestDeliveryService"));
    EXPECT_EQ(t.signInHost, QStringLiteral("cert.example.test"));
    EXPECT_EQ(t.signInStartPath, QStringLiteral("/ebci/awsc/tdd/certtest/auth/start"));
    EXPECT_EQ(t.key095, "T0aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_EQ(t.keyOther, "T1aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
}

} // namespace
