#pragma once
#include "CMultiProvsTaxMgr.h"
#include "DataNewReturnBasic.h"
#include "FormkitClock.h"
#include "FormkitMessages.h"
#include "FormkitPrompts.h"
#include "FormkitTypes.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TestMessages.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// Every document test runs with a fixed date (saved files carry it), no plug-in folder unless
// it sets one, and messages answered without dialogs.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
        TestMessages::install();
        TestMessages::clear();
        setTextAnswerer({});
        CMultiProvsTaxMgr::SetPluginFolder(m_dir.filePath(QStringLiteral("no-plugins")));
    }
    void TearDown() override
    {
        FormkitClock::setFixed(QDateTime());
        setTextAnswerer({});
        CMultiProvsTaxMgr::SetPluginFolder(QString());
        TestMessages::install();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A return made as the new-return wizard makes it; coupled when spouseJuris is given.
    static std::unique_ptr<ReturnFileData> newReturn(int juris, int spouseJuris = 0)
    {
        auto data = std::make_unique<ReturnFileData>(1);
        DataNewReturnBasic answers;
        answers.nJurisdiction = juris;
        answers.strFirstName = "Ada";
        answers.strLastName = "Quill";
        answers.nMaritalStatus = spouseJuris > 0 ? 0 : 5;
        EXPECT_EQ(data->InitNewReturn(answers), 0);
        if (spouseJuris > 0) {
            ReturnFileData spouse(1);
            DataNewReturnBasic s;
            s.nJurisdiction = spouseJuris;
            s.strFirstName = "Bo";
            s.strLastName = "Quill";
            s.nMaritalStatus = 0;
            EXPECT_EQ(spouse.InitNewReturn(s), 0);
            data->CoupleWith(spouse);
        }
        return data;
    }

    // Runs the fixture tool; its exit code (-1 when it did not finish), standard output in out.
    static int rstool(const QStringList& args, QString* out = nullptr)
    {
        QProcess tool;
        tool.start(RSTOOL_EXE, args);
        if (!tool.waitForFinished(60000))
            return -1;
        if (out)
            *out = QString::fromUtf8(tool.readAllStandardOutput());
        return tool.exitCode();
    }

    // The "FIELD=VALUE" lines of rstool calc by field.
    static std::map<QString, double> printedAmounts(const QString& out)
    {
        std::map<QString, double> values;
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int eq = line.indexOf(QLatin1Char('='));
            values[line.left(eq)] = line.mid(eq + 1).toDouble();
        }
        return values;
    }

    // A deemed resident's return (Ada Quill) made by the tool with the assignments, then the
    // amounts named in shown as the tool calculates them; empty when the tool failed.
    static std::map<QString, double> madeAndCalculated(const QString& file, const QStringList& assignments,
                                                       const QString& shown)
    {
        QStringList args{"new", "--juris", "14", "--set", "fld_FirstName=Ada", "--set", "fld_LastName=Quill"};
        for (const QString& a : assignments)
            args << "--set" << a;
        args << "-o" << file;
        QString out;
        if (rstool(args) != 0 || rstool({"calc", file, "--print", shown}, &out) != 0)
            return {};
        return printedAmounts(out);
    }

    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Opens a file as the program does; the result code.
    static int open(const QString& file, std::unique_ptr<ReturnFileData>& out)
    {
        int error = 0;
        out.reset(ReadReturnFile(file, error));
        return error;
    }

    // A new form of that type in the person's list, as the form tree adds one; null when the
    // person cannot hold it.
    template <class Form>
    static Form* addForm(IndividualTaxData& person, int type)
    {
        TaxFormEntry* e = person.NewFormEntry(type, 0, true, 0, true);
        return e ? qobject_cast<Form*>(e->pForm) : nullptr;
    }

    static bool sawMessage(const char* text)
    {
        for (const TestMessages::Entry& e : TestMessages::seen())
            if (e.text == text)
                return true;
        return false;
    }

    QTemporaryDir m_dir;
};
