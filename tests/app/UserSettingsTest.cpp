#include "AppTestSupport.h"
#include "CT1AppConfig.h"
#include "SecretProtector.h"
#include "UserSettingsStore.h"

using apptest::TempStore;

namespace {
const QRect kScreen(0, 0, 1920, 1080);

struct SettingsFixture {
    TempStore store;
    SecretProtector secrets;
    CT1AppConfig config;
    CString lastOpen;
    CString lastImport;

    SettingsFixture() : secrets(store.dir.filePath(QStringLiteral("userkey.bin"))) {}
    UserSettingsStore settings() { return UserSettingsStore(store.db, config, secrets); }
    void load(const QRect& bounds = kScreen) { settings().Load(bounds, kScreen, lastOpen, lastImport); }
    // A fresh set of in-memory values read back from the same store and key.
    std::unique_ptr<CT1AppConfig> reloaded(bool debug = false)
    {
        store.reopen();
        auto fresh = std::make_unique<CT1AppConfig>();
        fresh->m_bMODEDEBUG = debug;
        SecretProtector key(secrets.keyFilePath());
        CString a, b;
        UserSettingsStore(store.db, *fresh, key).Load(kScreen, kScreen, a, b);
        return fresh;
    }
};
} // namespace

TEST(UserSettings, FirstStartPlacesAWindowThatFitsThePrimaryScreen)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.load();
    EXPECT_EQ(f.config.m_nLeftX, 20);
    EXPECT_EQ(f.config.m_nLeftY, 60);
    EXPECT_EQ(f.config.m_nWidth, 1920 - 40);
    EXPECT_EQ(f.config.m_nHeight, 1080 - 120);
    EXPECT_TRUE(kScreen.contains(QRect(20, 60, f.config.m_nWidth, f.config.m_nHeight)));
    EXPECT_EQ(f.config.m_LeftPaneSize, "270");
    EXPECT_EQ(f.config.m_BKColor, "#d0f1ff");
    EXPECT_EQ(f.config.m_FontSize, "12");
}

TEST(UserSettings, StoredPositionAndSizeAreCheckedAgainstTheScreens)
{
    struct Case {
        int x, y, w, h;
        bool heightStored;
        QRect expected;
    };
    const Case cases[] = {
        {100, 50, 1024, 700, true, QRect(100, 50, 1024, 700)},
        {1919, 1079, 800, 600, true, QRect(1919, 1079, 800, 600)},   // the last pixel counts as inside
        {2500, 50, 800, 600, true, QRect(20, 60, 800, 600)},         // a monitor that is gone
        {100, 50, 1024, 0, false, QRect(20, 60, 1880, 960)},        // size missing: recomputed
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        ASSERT_EQ(f.store.openResult, 0);
        f.store.db.SaveConfigInt("LeftX", c.x);
        f.store.db.SaveConfigInt("LeftY", c.y);
        f.store.db.SaveConfigInt("Width", c.w);
        if (c.heightStored)
            f.store.db.SaveConfigInt("Height", c.h);
        f.load();
        EXPECT_EQ(QRect(f.config.m_nLeftX, f.config.m_nLeftY, f.config.m_nWidth, f.config.m_nHeight), c.expected)
            << c.x << "," << c.y;
    }
}

TEST(UserSettings, ClosingStoresGeometryAndPathsForTheNextStart)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.load();
    f.config.m_BKColor = "#ffeedd";
    f.config.m_FontSize = "14";
    const QRect window(100, 50, 1024, 700);
    f.settings().SaveClosing("/home/u/returns", "/home/u/old", &window);
    EXPECT_FALSE(f.store.db.IsOpen());

    const auto nextCfg = f.reloaded();
    const CT1AppConfig& next = *nextCfg;
    EXPECT_EQ(QRect(next.m_nLeftX, next.m_nLeftY, next.m_nWidth, next.m_nHeight), window);
    EXPECT_EQ(next.m_BKColor, "#ffeedd");
    EXPECT_EQ(next.m_FontSize, "14");
    CString lastOpen;
    f.store.db.GetConfigString("LastOpenPath", lastOpen, 1);
    EXPECT_EQ(lastOpen, "/home/u/returns");
}

TEST(UserSettings, ColourIsTakenOnlyWithSevenCharacters)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.store.db.SaveConfigString("BKColor", QStringLiteral("#fff"), 0);
    f.load();
    EXPECT_EQ(f.config.m_BKColor, "#d0f1ff");
    f.store.db.SaveConfigString("BKColor", QStringLiteral("#102030"), 0);
    f.load();
    EXPECT_EQ(f.config.m_BKColor, "#102030");
}

TEST(UserSettings, PreferencesRoundTripWithTrimmedFilerData)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.load();
    f.config.m_BusinessName = "Lee & Roy Tax";
    f.config.m_BusinessEFileNum = "  A1B2C  ";
    f.config.m_BusinessEFilePassword = "  Pass Word1 ";
    f.config.m_nPreAssessment = 1;
    f.config.m_bFilingReport = true;
    f.config.m_RetPath = "/home/u/returns";
    f.config.m_T1013RepID = "REP42";
    f.settings().SavePreferences();
    EXPECT_EQ(f.config.m_BusinessEFileNum, "A1B2C");

    const auto nextCfg = f.reloaded();
    const CT1AppConfig& next = *nextCfg;
    EXPECT_EQ(next.m_BusinessName, "Lee & Roy Tax");
    EXPECT_EQ(next.m_BusinessEFileNum, "A1B2C");
    EXPECT_EQ(next.m_BusinessEFilePassword, "Pass Word1");
    EXPECT_EQ(next.m_nPreAssessment, 1);
    EXPECT_TRUE(next.m_bFilingReport);
    EXPECT_EQ(next.m_RetPath, "/home/u/returns");
    EXPECT_EQ(next.m_T1013RepID, "REP42");
}

TEST(UserSettings, DebugModeUsesItsOwnFilerPair)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.config.m_BusinessEFileNum = "PROD1";
    f.config.m_BusinessEFilePassword = "prodpw";
    f.settings().SavePreferences();
    f.config.m_bMODEDEBUG = true;
    f.config.m_BusinessEFileNum = "TEST1";
    f.config.m_BusinessEFilePassword = "testpw";
    f.settings().SavePreferences();

    const auto normalCfg = f.reloaded(false);
    const CT1AppConfig& normal = *normalCfg;
    EXPECT_EQ(normal.m_BusinessEFileNum, "PROD1");
    EXPECT_EQ(normal.m_BusinessEFilePassword, "prodpw");
    const auto debugCfg = f.reloaded(true);
    const CT1AppConfig& debug = *debugCfg;
    EXPECT_EQ(debug.m_BusinessEFileNum, "TEST1");
    EXPECT_EQ(debug.m_BusinessEFilePassword, "testpw");
}

TEST(UserSettings, StoredSecretsNeverAppearInTheStoreFile)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    const char* filer = "Filer-Pa55word!x";
    const char* velmora = "Velmora#Secret-9";
    f.config.m_BusinessEFilePassword = filer;
    f.config.m_VelmoraPswd = velmora;
    f.settings().SavePreferences();
    f.store.db.Close();

    const QByteArray bytes = apptest::readAll(f.store.path);
    ASSERT_FALSE(bytes.isEmpty());
    for (const char* secret : {filer, velmora}) {
        EXPECT_FALSE(bytes.contains(secret)) << secret;
        EXPECT_FALSE(bytes.contains(QString::fromLatin1(secret).toUtf8().toBase64())) << secret;
    }
    EXPECT_TRUE(bytes.contains("prot1:"));
    EXPECT_EQ(apptest::filePermissions(f.secrets.keyFilePath()), apptest::ownerOnly());

    const auto nextCfg = f.reloaded();
    const CT1AppConfig& next = *nextCfg;
    EXPECT_EQ(next.m_BusinessEFilePassword, filer);
    EXPECT_EQ(next.m_VelmoraPswd, velmora);
}

TEST(UserSettings, AClearPasswordOfAnEarlierVersionIsReadAndStoredProtectedNextTime)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.store.db.SaveConfigString("VelmoraPswd", QStringLiteral("legacy-clear"), 0);
    f.load();
    EXPECT_EQ(f.config.m_VelmoraPswd, "legacy-clear");
    f.settings().SavePreferences();
    CString stored;
    f.store.db.GetConfigString("VelmoraPswd", stored, 0);
    EXPECT_TRUE(SecretProtector::isProtected(stored));
    EXPECT_EQ(f.reloaded()->m_VelmoraPswd, "legacy-clear");
}

TEST(UserSettings, AValueProtectedWithAnotherKeyReadsEmpty)
{
    SettingsFixture f;
    ASSERT_EQ(f.store.openResult, 0);
    f.config.m_VelmoraPswd = "mine";
    f.settings().SavePreferences();
    // Another user's key: a copied store cannot give the password away.
    QTemporaryDir other;
    SecretProtector otherKey(other.filePath(QStringLiteral("userkey.bin")));
    QString unused;
    ASSERT_EQ(otherKey.protect(QStringLiteral("x"), "x", unused), 0);
    CT1AppConfig fresh;
    CString a, b;
    UserSettingsStore(f.store.db, fresh, otherKey).Load(kScreen, kScreen, a, b);
    EXPECT_TRUE(fresh.m_VelmoraPswd.IsEmpty());
}

TEST(SecretProtectorTest, ProtectedTextsAreBoundToTheirSettingAndDetectTampering)
{
    QTemporaryDir dir;
    SecretProtector p(dir.filePath(QStringLiteral("k.bin")));
    QString stored;
    ASSERT_EQ(p.protect(QStringLiteral("s3cret \xc3\xa9"), "VelmoraPswd", stored), 0);
    QString again;
    ASSERT_EQ(p.protect(QStringLiteral("s3cret \xc3\xa9"), "VelmoraPswd", again), 0);
    EXPECT_NE(stored, again);   // a fresh nonce each time

    QString clear;
    EXPECT_EQ(p.unprotect(stored, "VelmoraPswd", clear), 0);
    EXPECT_EQ(clear, QStringLiteral("s3cret \xc3\xa9"));
    EXPECT_NE(p.unprotect(stored, "BusinessEFilePassword", clear), 0);
    EXPECT_TRUE(clear.isEmpty());
    QString tampered = stored;
    tampered[10] = tampered[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_NE(p.unprotect(tampered, "VelmoraPswd", clear), 0);
    EXPECT_NE(p.unprotect(QStringLiteral("prot1:"), "VelmoraPswd", clear), 0);
    EXPECT_NE(p.unprotect(QStringLiteral("plain"), "VelmoraPswd", clear), 0);
}

TEST(SecretProtectorTest, AKeyFileOthersCouldReadIsNarrowedAndAWrongOneRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("k.bin"));
    {
        SecretProtector p(path);
        QString stored;
        ASSERT_EQ(p.protect(QStringLiteral("x"), "n", stored), 0);
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    {
        SecretProtector p(path);
        QString stored;
        ASSERT_EQ(p.protect(QStringLiteral("x"), "n", stored), 0);
        EXPECT_EQ(apptest::filePermissions(path), apptest::ownerOnly());
    }
    ASSERT_TRUE(apptest::writeFile(path, "short"));
    SecretProtector broken(path);
    QString stored;
    EXPECT_NE(broken.protect(QStringLiteral("x"), "n", stored), 0);
    EXPECT_TRUE(stored.isEmpty());
}
