// Fetching the customised client letter template from the e-signature service's account.
#include "CSqliteDBManager.h"
#include "VelmoraClient.h"
#include "VelmoraTestSupport.h"

using namespace velmoratest;

namespace {
struct ClientLetterTemplate : VelmoraTabFixture {
    QString pdfFolder;
    QString xmlFolder;
    void SetUp() override
    {
        VelmoraTabFixture::SetUp();
        pdfFolder = path(QStringLiteral("pdf"));
        xmlFolder = path(QStringLiteral("xml"));
        velmora->setFile(QStringLiteral("letter3.pdf"), "%PDF letter 3");
        velmora->setFile(QStringLiteral("letter3.xml"), "<letter version=\"3\"/>");
    }
    int fetch() { return fetchCustomizedClientLetter(*shell.context, nullptr, pdfFolder, xmlFolder); }
    QString pdf() const { return pdfFolder + QStringLiteral("/t1_clientletter_own.pdf"); }
    QString xml() const { return xmlFolder + QStringLiteral("/t1_clientletter_own.xml"); }
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    int storedVersion()
    {
        int v = -1;
        shell.store.db.GetConfigInt("CustomizedClientLetter_Ver", v);
        return v;
    }
    int downloads() const { return velmora->callsTo(FakeVelmoraServer::Route::File).size(); }
    void putOldTemplate()
    {
        ASSERT_TRUE(QDir().mkpath(pdfFolder) && QDir().mkpath(xmlFolder));
        for (const QString& f : {pdf(), xml()}) {
            QFile out(f);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("old");
        }
    }
};
} // namespace

TEST_F(ClientLetterTemplate, ANewerVersionPutsBothFilesInPlaceAndIsRemembered)
{
    shell.config.m_nCustomizedClientLetter_Ver = 2;
    putOldTemplate();
    velmora->setAnswer(FakeVelmoraServer::Route::Template,
                       velmora->templateAnswer(3, QStringLiteral("letter3.pdf"), QStringLiteral("letter3.xml")));
    QtLogCapture log;

    EXPECT_EQ(fetch(), 100);

    EXPECT_EQ(contents(pdf()), QByteArray("%PDF letter 3"));
    EXPECT_EQ(contents(xml()), QByteArray("<letter version=\"3\"/>"));
    EXPECT_EQ(shell.config.m_nCustomizedClientLetter_Ver, 3);
    EXPECT_EQ(storedVersion(), 3);
    // Nothing of the download is left beside the files.
    EXPECT_EQ(QDir(pdfFolder).entryList(QDir::Files), QStringList{"t1_clientletter_own.pdf"});
    EXPECT_EQ(QDir(xmlFolder).entryList(QDir::Files), QStringList{"t1_clientletter_own.xml"});

    const QList<FakeVelmoraServer::Call> asked = velmora->callsTo(FakeVelmoraServer::Route::Template);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].items, (QList<QPair<QString, QString>>{{"software_name", "T1BW"},
                                                              {"software_version", "2025"},
                                                              {"type", "client_letter"},
                                                              {"version_info_only", "0"}}));
    EXPECT_EQ(asked[0].authorization, QStringLiteral("Bearer ") + velmora->issuedTokens().value(0));
    EXPECT_EQ(QtLogCapture::lines(), (QStringList{"fetchCustomizedClientLetter", "tempVer: 3"}));
    EXPECT_TRUE(shelltest::seenTexts().isEmpty());
}

TEST_F(ClientLetterTemplate, TheSameVersionIsFetchedAgainOnlyWhenItsPdfIsMissing)
{
    shell.config.m_nCustomizedClientLetter_Ver = 3;
    putOldTemplate();
    velmora->setAnswer(FakeVelmoraServer::Route::Template,
                       velmora->templateAnswer(3, QStringLiteral("letter3.pdf"), QStringLiteral("letter3.xml")));
    EXPECT_EQ(fetch(), 0);
    EXPECT_EQ(downloads(), 0);
    EXPECT_EQ(contents(pdf()), QByteArray("old"));

    // An older version on the service changes nothing either.
    shell.config.m_nCustomizedClientLetter_Ver = 4;
    EXPECT_EQ(fetch(), 0);
    EXPECT_EQ(downloads(), 0);

    shell.config.m_nCustomizedClientLetter_Ver = 3;
    ASSERT_TRUE(QFile::remove(pdf()));
    EXPECT_EQ(fetch(), 100);
    EXPECT_EQ(downloads(), 2);
    EXPECT_EQ(contents(pdf()), QByteArray("%PDF letter 3"));
    EXPECT_EQ(contents(xml()), QByteArray("<letter version=\"3\"/>"));
}

TEST_F(ClientLetterTemplate, AFailedDownloadReplacesNothing)
{
    shell.config.m_nCustomizedClientLetter_Ver = 2;
    putOldTemplate();
    QWebClient::setDefaultTimeout(500);
    struct Case {
        const char* what;
        FakeVelmoraServer::Answer xmlAnswer;
    };
    const Case cases[] = {{"the second file is missing", FakeVelmoraServer::json("{}", 404)},
                          {"the second file never comes", FakeVelmoraServer::silence()}};
    for (const Case& c : cases) {
        velmora->setFileAnswer(QStringLiteral("letter3.xml"), c.xmlAnswer);
        velmora->setAnswer(FakeVelmoraServer::Route::Template,
                           velmora->templateAnswer(3, QStringLiteral("letter3.pdf"), QStringLiteral("letter3.xml")));
        EXPECT_EQ(fetch(), 106) << c.what;
        EXPECT_EQ(contents(pdf()), QByteArray("old")) << c.what;
        EXPECT_EQ(contents(xml()), QByteArray("old")) << c.what;
        EXPECT_EQ(shell.config.m_nCustomizedClientLetter_Ver, 2) << c.what;
        EXPECT_EQ(storedVersion(), -1) << c.what;  // never stored
        EXPECT_EQ(QDir(pdfFolder).entryList(QDir::Files), QStringList{"t1_clientletter_own.pdf"}) << c.what;
        EXPECT_EQ(QDir(xmlFolder).entryList(QDir::Files), QStringList{"t1_clientletter_own.xml"}) << c.what;
    }
}

TEST_F(ClientLetterTemplate, AnswersThatCannotBeUsedDownloadNothing)
{
    struct Case {
        const char* what;
        QByteArray answer;
        int result;
    };
    const QString plainPdf = QStringLiteral("http://%1/files/letter3.pdf").arg(velmora->host());
    const Case cases[] = {
        {"no JSON", "<html>maintenance</html>", 111},
        {"no success", R"({"data":[{"template_version":9}]})", 111},
        {"success false", R"({"success":false,"data":[]})", 111},
        {"no data", R"({"success":true})", 0},
        {"empty data", R"({"success":true,"data":[]})", 0},
        // The template's addresses must be https as well.
        {"an http address",
         QStringLiteral(R"({"success":true,"data":[{"template_version":9,"template_pdf_url":"%1",)"
                        R"("template_xml_url":"%2"}]})")
             .arg(plainPdf, velmora->fileAddress(QStringLiteral("letter3.xml")))
             .toUtf8(),
         111},
        {"no address", R"({"success":true,"data":[{"template_version":9}]})", 111},
    };
    for (const Case& c : cases) {
        velmora->setAnswer(FakeVelmoraServer::Route::Template, FakeVelmoraServer::json(c.answer));
        EXPECT_EQ(fetch(), c.result) << c.what;
    }
    EXPECT_EQ(downloads(), 0);
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    EXPECT_EQ(shell.config.m_nCustomizedClientLetter_Ver, 0);
    EXPECT_TRUE(shelltest::seenTexts().isEmpty());
}

TEST_F(ClientLetterTemplate, WithoutALoginThereIsNoTemplate)
{
    QtLogCapture log;
    shell.config.m_VelmoraPswd = "wrong";
    EXPECT_EQ(fetch(), 99);
    EXPECT_EQ(QtLogCapture::lines(), (QStringList{"fetchCustomizedClientLetter", "cannot get velmora token: 99"}));
    EXPECT_EQ(shelltest::seenTexts(), QStringList{"Login to the E-Signature service failed. Please check the "
                                                  "service's email and password setting in Start | Preference."});
    shell.config.m_VelmoraEmail = "";
    EXPECT_EQ(fetch(), 112);
    EXPECT_EQ(velmora->callsTo(FakeVelmoraServer::Route::Template).size(), 0);
}
