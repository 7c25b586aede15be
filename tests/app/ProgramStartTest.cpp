#include "AppTestSupport.h"
#include "CSqliteDBManager.h"
#include "SingleInstanceGuard.h"
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

namespace {
// One user account for the program: its home, temporary and working folders.
struct UserAccount {
    QTemporaryDir dir;
    QString home() const { return dir.filePath(QStringLiteral("home")); }
    QString work() const { return dir.filePath(QStringLiteral("work")); }
    QString data() const { return home() + QStringLiteral("/.local/share/returnstudio"); }
    QString log() const { return data() + QStringLiteral("/run/log2025.txt"); }
    QString store() const { return data() + QStringLiteral("/._sys/mydata2025e.db"); }

    UserAccount()
    {
        QDir d(dir.path());
        d.mkpath(QStringLiteral("home"));
        d.mkpath(QStringLiteral("work"));
        d.mkpath(QStringLiteral("tmp"));
        d.mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The environment of the runs beside the account's own folders: the platform is chosen
    // for the program unless a test leaves the choice to it.
    QMap<QString, QString> environment{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}};
    QStringList unset;

    // Runs the program; a run that waits (on a dialog, say) is killed and fails the test.
    int run(const QStringList& args, QByteArray* output = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        for (const QString& name : unset)
            env.remove(name);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(RETURNSTUDIO_EXE), args);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "returnstudio did not finish: " << p.readAll().toStdString();
            return -1000;
        }
        if (output)
            *output = p.readAll();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1001;
    }
};

QStringList logLinesWithoutTime(const QByteArray& log)
{
    QString text = QString::fromUtf8(log);
    text.replace(QRegularExpression(QStringLiteral("^Log: \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} "),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("Log: <time> "));
    return text.split(QLatin1Char('\n'));
}

int count(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    q.exec(sql);
    return q.next() ? q.value(0).toInt() : -1;
}
} // namespace

TEST(ProgramStart, FirstStartCreatesFoldersLogAndStore)
{
    UserAccount u;
    ASSERT_EQ(u.run({}), 0);

    const QString docs = u.home() + QStringLiteral("/Documents/brindlewharf_special_efile/2025");
    EXPECT_TRUE(QFileInfo(docs + QStringLiteral("/data")).isDir());
    for (const QString& folder : {u.data(), u.data() + QStringLiteral("/run"), u.data() + QStringLiteral("/._sys")})
        EXPECT_EQ(apptest::filePermissions(folder), apptest::ownerOnly() | QFileDevice::ExeOwner) << folder.toStdString();
    EXPECT_EQ(apptest::filePermissions(u.log()), apptest::ownerOnly());
    EXPECT_EQ(apptest::filePermissions(u.store()), apptest::ownerOnly());

    const QStringList expected = {
        QStringLiteral("Log file created"),
        QStringLiteral("Log: <time> Only one instance of brindlewharf can run"),
        QStringLiteral("Log: <time> check 70"),
        QStringLiteral("Log: <time> check 80"),
        QStringLiteral("Log: <time> Doc path : ") + docs,
        QStringLiteral("AppLocal Version path: ") + u.data() + QStringLiteral(" "),
        QStringLiteral("db path : ") + u.data() + QStringLiteral("/._sys"),
        QStringLiteral("Log: <time> check 90"),
        QStringLiteral("Log: <time> check 120"),
        QStringLiteral("Log: <time> check 130"),
        QString(),
    };
    EXPECT_EQ(logLinesWithoutTime(apptest::readAll(u.log())), expected);

    CSqliteDBManager db;
    QString folder = u.data() + QStringLiteral("/._sys");
    ASSERT_EQ(db.Open(folder), 0);
    EXPECT_EQ(count(db.Database(), QStringLiteral("select count(*) from sqlite_master where type='table' and name like 'tb_%'")), 6);
    EXPECT_EQ(count(db.Database(), QStringLiteral("select count(*) from sqlite_master where type='index' and name like 'idx_%'")), 8);
    EXPECT_EQ(count(db.Database(), QStringLiteral("select count(*) from tb_history where eventid=1001 and uid=0 and event_time is not null")), 1);
}

TEST(ProgramStart, ASecondStartReusesTheStoreAndRestartsTheLog)
{
    UserAccount u;
    ASSERT_EQ(u.run({}), 0);
    {
        CSqliteDBManager db;
        QString folder = u.data() + QStringLiteral("/._sys");
        ASSERT_EQ(db.Open(folder), 0);
        db.SaveConfigString("BusinessName", QStringLiteral("Kept Between Starts"), 0);
        QSqlQuery q(db.Database());
        ASSERT_TRUE(q.exec(QStringLiteral("insert into tb_taxpayers (name, sin) values ('A', '046454286')")));
    }
    ASSERT_EQ(u.run({}), 0);

    const QByteArray log = apptest::readAll(u.log());
    EXPECT_TRUE(log.startsWith("Log file created\n"));
    EXPECT_EQ(log.count("Log file created"), 1);
    EXPECT_EQ(log.count("check 130"), 1);

    CSqliteDBManager db;
    QString folder = u.data() + QStringLiteral("/._sys");
    ASSERT_EQ(db.Open(folder), 0);
    CString name;
    EXPECT_GT(db.GetConfigString("BusinessName", name, 0), 0);
    EXPECT_EQ(name, "Kept Between Starts");
    EXPECT_EQ(count(db.Database(), QStringLiteral("select count(*) from tb_taxpayers")), 1);
    EXPECT_EQ(count(db.Database(), QStringLiteral("select count(*) from tb_history where eventid=1001")), 1);
}

TEST(ProgramStart, BatchRunWritesTheResultFileAndExitsWithoutADialog)
{
    UserAccount u;
    ASSERT_TRUE(QDir(u.work()).mkpath(QStringLiteral("returns")));
    ASSERT_TRUE(apptest::writeFile(u.work() + QStringLiteral("/returns/present.r25"), QByteArray(64, 'x')));
    ASSERT_TRUE(apptest::writeFile(u.work() + QStringLiteral("/returns/damaged.r25"), QByteArray("\x00\x01\x02", 3)));
    ASSERT_TRUE(apptest::writeFile(u.work() + QStringLiteral("/list.txt"), "present.r25\nmissing.r25\ndamaged.r25\n"));

    ASSERT_EQ(u.run({QStringLiteral("PrintResult"), QStringLiteral("returns/"), QStringLiteral("list.txt")}), 0);
    EXPECT_EQ(apptest::readAll(u.work() + QStringLiteral("/taxresult.txt")),
              QByteArray("present.r25\nreturn file read error, read error 111\n\n"
                         "missing.r25\ncannot find return file\n\n"
                         "damaged.r25\nreturn file read error, read error 111\n\n"));
    EXPECT_TRUE(apptest::readAll(u.log()).startsWith("Log file created\n"));
}

TEST(ProgramStart, PrintresultArgumentsDecideTheMode)
{
    UserAccount u;
    // With only the prefix the list is empty.
    ASSERT_EQ(u.run({QStringLiteral("printresult"), QStringLiteral("returns/")}), 0);
    EXPECT_EQ(apptest::readAll(u.work() + QStringLiteral("/taxresult.txt")), QByteArray("====> no input file\n"));
    QFile::remove(u.work() + QStringLiteral("/taxresult.txt"));
    // Alone it starts the program normally.
    ASSERT_EQ(u.run({QStringLiteral("printresult")}), 0);
    EXPECT_FALSE(QFile::exists(u.work() + QStringLiteral("/taxresult.txt")));
}

TEST(ProgramStart, AStoreThatCannotBeOpenedEndsTheBatchRunWithoutADialog)
{
    UserAccount u;
    ASSERT_TRUE(QDir().mkpath(u.store()));
    QByteArray output;
    EXPECT_EQ(u.run({QStringLiteral("printresult"), QStringLiteral("./"), QStringLiteral("list.txt")}, &output), 255);
    EXPECT_FALSE(QFile::exists(u.work() + QStringLiteral("/taxresult.txt")));
    const QByteArray log = apptest::readAll(u.log());
    EXPECT_TRUE(log.contains("Error: Program cannot read/write config file " + u.store().toUtf8() + "."))
        << log.toStdString();
}

TEST(ProgramStart, ABatchRunWithoutALogFolderStillAnswersEveryMessage)
{
    UserAccount u;
    // A file where the run folder belongs: the log cannot be created.
    ASSERT_TRUE(QDir().mkpath(u.data()));
    ASSERT_TRUE(apptest::writeFile(u.data() + QStringLiteral("/run"), "not a folder"));
    QByteArray output;
    ASSERT_EQ(u.run({QStringLiteral("printresult"), QStringLiteral("./"), QStringLiteral("list.txt")}, &output), 0);
    EXPECT_TRUE(output.contains("Information: File folder is read only, please adjust security settings to allow "
                                "program write access!"))
        << output.toStdString();
    EXPECT_EQ(apptest::readAll(u.work() + QStringLiteral("/taxresult.txt")), QByteArray("====> cannot open input file\n"));
}

TEST(ProgramStart, ConfiguredSecretsAreNeverLogged)
{
    UserAccount u;
    ASSERT_EQ(u.run({}), 0);
    const QByteArray filingKey = "QWERTYUIOPASDFGHJKLZXCVB";
    const QByteArray autoFillKey = "abcdefghijklmnopqrstuvwxyz012345";
    ASSERT_TRUE(apptest::writeFile(u.data() + QStringLiteral("/run/gr_path.ini"),
                                   "FilingKey=" + filingKey + "\nAutoFillKey0=" + autoFillKey + "\nMODEDEBUG=0\n"));
    QByteArray output;
    ASSERT_EQ(u.run({}, &output), 0);
    EXPECT_FALSE(output.contains(filingKey));
    EXPECT_FALSE(output.contains(autoFillKey));
    EXPECT_FALSE(apptest::readAll(u.log()).contains(filingKey));
    EXPECT_TRUE(output.contains("AutoFillKey1")) << output.toStdString();
    EXPECT_FALSE(output.contains("FilingKey"));
}

namespace {
const QString kTitle = QStringLiteral("Brindlewharf 2025 for EFile (Special)");
const QStringList kDisplayVariables = {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                                       QStringLiteral("WAYLAND_DISPLAY")};
} // namespace

TEST(ProgramStart, WithoutADisplayBothModesRunOnTheirOwn)
{
    UserAccount u;
    u.environment.clear();
    u.unset = kDisplayVariables;
    ASSERT_TRUE(apptest::writeFile(u.work() + QStringLiteral("/list.txt"), "missing.r25\n"));
    ASSERT_EQ(u.run({QStringLiteral("printresult"), QStringLiteral("./"), QStringLiteral("list.txt")}), 0);
    EXPECT_EQ(apptest::readAll(u.work() + QStringLiteral("/taxresult.txt")),
              QByteArray("missing.r25\ncannot find return file\n\n"));
    EXPECT_EQ(u.run({}), 0);
    EXPECT_TRUE(apptest::readAll(u.log()).contains("check 130"));
}

TEST(ProgramStart, TheBatchModeNeverTriesTheDisplay)
{
    // A display that cannot be reached: the batch run does not need it.
    UserAccount u;
    u.environment = {{QStringLiteral("DISPLAY"), QStringLiteral(":97")}};
    u.unset = QStringList{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("WAYLAND_DISPLAY")};
    ASSERT_TRUE(apptest::writeFile(u.work() + QStringLiteral("/list.txt"), "missing.r25\n"));
    ASSERT_EQ(u.run({QStringLiteral("PRINTRESULT"), QStringLiteral("./"), QStringLiteral("list.txt")}), 0);
    EXPECT_EQ(apptest::readAll(u.work() + QStringLiteral("/taxresult.txt")),
              QByteArray("missing.r25\ncannot find return file\n\n"));
}

TEST(ProgramStart, ASecondCopyWithoutADisplaySaysSoOnStandardErrorAndEnds)
{
    struct Case {
        const char* name;
        QMap<QString, QString> environment;
        QStringList unset;
    };
    const Case cases[] = {
        {"offscreen platform", {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}}, {}},
        {"no display at all", {}, kDisplayVariables},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserAccount u;
        ASSERT_EQ(u.run({}), 0);
        {
            // The copy that runs: it holds the user's marker.
            SingleInstanceGuard running(kTitle, u.data() + QStringLiteral("/run"));
            ASSERT_TRUE(running.TryToRun());
            u.environment = c.environment;
            u.unset = c.unset;
            QByteArray output;
            EXPECT_EQ(u.run({}, &output), 3);
            EXPECT_TRUE(output.contains("Brindlewharf 2025 for EFile (Special) is already running!"))
                << output.toStdString();
            EXPECT_TRUE(apptest::readAll(u.log()).contains("Brindlewharf 2025 for EFile (Special) is already running!"));
            EXPECT_FALSE(apptest::readAll(u.log()).contains("offscreen platform"));
        }
        // Once the first copy has ended the next start runs.
        EXPECT_EQ(u.run({}), 0);
    }
}

TEST(ProgramStart, TheGuardCountsPerUserAndAllowsASecondCopyWhenConfigured)
{
    UserAccount ann;
    UserAccount bob;
    ASSERT_EQ(ann.run({}), 0);
    SingleInstanceGuard annRuns(kTitle, ann.data() + QStringLiteral("/run"));
    ASSERT_TRUE(annRuns.TryToRun());
    // Another user's program does not stand in the way.
    EXPECT_EQ(bob.run({}), 0);
    // With the switch set, the same user may start a second copy.
    ASSERT_TRUE(apptest::writeFile(ann.data() + QStringLiteral("/run/gr_path.ini"), "Allow2nd=1\n"));
    QByteArray output;
    EXPECT_EQ(ann.run({}, &output), 0);
    EXPECT_FALSE(output.contains("is already running")) << output.toStdString();
}
