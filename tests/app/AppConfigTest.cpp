#include "AppTestSupport.h"
#include "CT1AppConfig.h"
#include "FilingIdentifier.h"

namespace {
struct ConfigFiles {
    QTemporaryDir dir;
    QString run() const { return dir.filePath(QStringLiteral("run_gr_path.ini")); }
    QString app() const { return dir.filePath(QStringLiteral("app_gr_path.ini")); }
    // Reads the two files in start-up order and fills the service defaults.
    void load(CT1AppConfig& c, const QByteArray& runText, const QByteArray& appText)
    {
        if (!runText.isNull())
            apptest::writeFile(run(), runText);
        if (!appText.isNull())
            apptest::writeFile(app(), appText);
        c.SetDefaultFolders("/opt/brindle/bin", "/home/u/Documents/brindlewharf_special_efile/2025");
        c.readConfigFile(run().toUtf8().constData());
        c.readConfigFile(app().toUtf8().constData());
        c.SetServiceDefaults();
    }
};

const QByteArray kDeployment = "TaxServiceHost=ws.example.test\n"
                               "TaxServiceTestHost=cert.example.test\n"
                               "TaxSignInHost=signin.example.test\n"
                               "VelmoraProdServer=https://sign.example.test\n"
                               "VelmoraTestServer=https://sign-test.example.test\n";
} // namespace

TEST(AppConfig, WithoutFilesTheDefaultsAndDerivedFoldersHold)
{
    ConfigFiles f;
    CT1AppConfig c;
    f.load(c, QByteArray(), QByteArray());
    EXPECT_EQ(c.m_NetfileSoftwareDate, "2026-03-03");
    EXPECT_EQ(c.m_EfileSoftwareDate, "2026-03-03");
    EXPECT_EQ(c.m_NetfileSoftwareCode, "095");
    EXPECT_EQ(c.m_EfileSoftwareCode, "095");
    EXPECT_EQ(c.m_LeftPaneSize, "270");
    EXPECT_EQ(c.m_BKColor, "#d0f1ff");
    EXPECT_EQ(c.m_FontSize, "12");
    EXPECT_TRUE(c.m_bPrintHeader);
    EXPECT_FALSE(c.m_bMODEDEBUG);
    EXPECT_FALSE(c.m_bAllow2nd);
    EXPECT_EQ(c.m_nPreAssessment, -1);
    EXPECT_EQ(c.m_InstallRoot, "/opt/brindle");
    EXPECT_EQ(c.m_PDFPATH, "/opt/brindle/pdf");
    EXPECT_EQ(c.m_XMLPATH, "/opt/brindle/xml");
    EXPECT_EQ(c.m_BFORM_XMLPATH, "/opt/brindle/bin/BFormxml");
    EXPECT_EQ(c.m_JAVACLASSPATH, "/opt/brindle/bin/itext13.jar:/opt/brindle/bin/paperwing.jar");
    EXPECT_EQ(c.m_RetPath, "/home/u/Documents/brindlewharf_special_efile/2025/data");
    EXPECT_EQ(c.m_RetPdfPath, c.m_RetPath);
    EXPECT_EQ(c.m_NoaPath, "/home/u/Documents/brindlewharf_special_efile/2025/data/noa1");
    EXPECT_EQ(c.m_AutoFill.taxDataService, "/TaxDataDeliveryService");
}

TEST(AppConfig, TheApplicationFolderFileReadSecondWins)
{
    ConfigFiles f;
    CT1AppConfig c;
    f.load(c, "MODEDEBUG=1\nAllow2nd=1\nJVMPATH=/run/jvm.so\n", "[General]\nmodedebug=0\nJVMPATH=/app/jvm.so\n");
    EXPECT_FALSE(c.m_bMODEDEBUG);
    EXPECT_TRUE(c.m_bAllow2nd);
    EXPECT_EQ(c.m_JVMPATH, "/app/jvm.so");
}

TEST(AppConfig, AValueWithCommasStaysOneText)
{
    ConfigFiles f;
    CT1AppConfig c;
    f.load(c, "JAVAPROJPATH=/a,b,c\nJAVACLASSPATH=\"/x.jar;/y.jar\"\n", QByteArray());
    EXPECT_EQ(c.m_JAVAPROJPATH, "/a,b,c");
    EXPECT_EQ(c.m_JAVACLASSPATH, "/x.jar;/y.jar");
}

TEST(AppConfig, ServiceHostsFollowTheDebugSwitchUnlessSet)
{
    struct Case {
        QByteArray extra;
        const char* netfile;
        const char* eol;
        const char* velmora;
        const char* tddService;
    };
    const Case cases[] = {
        {"", "ws.example.test", "ws.example.test", "https://sign.example.test", "/TaxDataDeliveryService"},
        {"MODEDEBUG=1\n", "cert.example.test", "cert.example.test", "https://sign-test.example.test",
         "/CertTestDeliveryService"},
        {"NETFILESERVER=nf.local\n", "nf.local", "ws.example.test", "https://sign.example.test", "/TaxDataDeliveryService"},
        {"NETFILESERVER=nf.local\nMODEDEBUG=1\n", "nf.local", "cert.example.test", "https://sign-test.example.test",
         "/CertTestDeliveryService"},
    };
    for (const Case& k : cases) {
        ConfigFiles f;
        CT1AppConfig c;
        f.load(c, kDeployment, k.extra);
        EXPECT_EQ(c.m_NETFILESERVER, k.netfile) << k.extra.constData();
        EXPECT_EQ(c.m_EOLSERVER, k.eol) << k.extra.constData();
        EXPECT_EQ(c.m_T1013SERVER, k.eol) << k.extra.constData();
        EXPECT_EQ(c.m_VelmoraServer, k.velmora) << k.extra.constData();
        EXPECT_EQ(c.m_AutoFill.taxDataService, k.tddService) << k.extra.constData();
    }
}

TEST(AppConfig, SoftwareCodesAndServiceProviderCode)
{
    ConfigFiles f;
    CT1AppConfig c;
    f.load(c, "ConfigNumber=2\n", "EfileSoftwareCode=123\n");
    EXPECT_EQ(c.m_NetfileSoftwareCode, "097");
    EXPECT_EQ(c.m_EfileSoftwareCode, "123");
    EXPECT_EQ(c.GetServiceProviderCode(), "123");
    c.m_nCompabEnable = 1;
    EXPECT_EQ(c.GetServiceProviderCode(), "097");
}

TEST(AppConfig, MissingDeploymentKeysAreReportedByName)
{
    ConfigFiles f;
    CT1AppConfig c;
    f.load(c, QByteArray(), QByteArray());
    CString key("stale");
    QString problem;
    EXPECT_NE(c.GetAutoFillKey(5, key, &problem), 0);
    EXPECT_TRUE(key.IsEmpty());
    EXPECT_TRUE(problem.contains(QStringLiteral("AutoFillKey1"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("gr_path.ini")));
    EXPECT_NE(c.GetFilingKey(key, &problem), 0);
    EXPECT_TRUE(problem.contains(QStringLiteral("FilingKey")));
    const QStringList missing = c.MissingDeploymentSettings();
    for (const char* name : {"TaxServiceHost", "AutoFillKey0", "AutoFillKey3", "FilingKey"})
        EXPECT_TRUE(missing.contains(QLatin1String(name))) << name;

    CString id("stale");
    EXPECT_EQ(MakeFilingIdentifier(c, "SIGNREQ", QStringLiteral("A"), QStringLiteral("B"), id, &problem), 1);
    EXPECT_TRUE(id.IsEmpty());
}

TEST(AppConfig, DeploymentKeysFillTheEightSlots)
{
    const QByteArray prod = "AutoFillKey0=P0aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nAutoFillKey1=P1aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                            "AutoFillKey2=P2aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nAutoFillKey3=P3aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n"
                            "AutoFillTestKey0=T0aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nFilingKey=ABCDEFGHIJKLMNOPQRSTUVWX\n";
    ConfigFiles f;
    CT1AppConfig c;
    f.load(c, kDeployment + prod, QByteArray());
    CString key;
    for (int slot = 0; slot < 8; ++slot) {
        ASSERT_EQ(c.GetAutoFillKey(slot, key), 0) << slot;
        EXPECT_EQ(QString(key).left(2), QStringLiteral("P%1").arg(slot % 4));
    }
    EXPECT_TRUE(c.MissingDeploymentSettings().isEmpty()) << c.MissingDeploymentSettings().join(',').toStdString();

    CString id;
    ASSERT_EQ(MakeFilingIdentifier(c, "SIGNREQ", QStringLiteral("A"), QStringLiteral("B"), id), 0);
    EXPECT_EQ(id, "T1BW2025SIGNREQT1BW2025_ABABCDEFGHIJKLMNOPQRSTUVWX");

    ConfigFiles g;
    CT1AppConfig d;
    g.load(d, kDeployment + prod + "MODEDEBUG=1\n", QByteArray());
    EXPECT_EQ(d.GetAutoFillKey(4, key), 0);
    EXPECT_EQ(QString(key).left(2), QStringLiteral("T0"));
    EXPECT_NE(d.GetAutoFillKey(1, key), 0);
}
