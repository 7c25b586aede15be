#pragma once
// E-filing against the fake tax authority: a trusted test authority, a running fake, a
// log folder, and filing documents of real returns.
#include "AppTestSupport.h"
#include "DataNewReturnBasic.h"
#include "EfileClient.h"
#include "FakeTaxAuthority.h"
#include "FormkitClock.h"
#include "IndividualTaxData.h"
#include "MyTiXmlHandle.h"
#include "QWebClient.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include "TestMessages.h"
#include <QTemporaryDir>
#include <memory>

namespace efiletest {

const char kFilerNumber[] = "A1B2C";
// A password with characters that need escaping in XML.
const char kPassword[] = "Pw&<9x'yz";

// A calculated deemed resident's return (line 17700: other reasons) of code 14.
inline std::unique_ptr<ReturnFileData> filedReturn(const char* lastName = "Quill")
{
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = 14;
    answers.strFirstName = "Ada";
    answers.strLastName = lastName;
    answers.nMaritalStatus = 5;
    EXPECT_EQ(data->InitNewReturn(answers), 0);
    TaxData_T1New* t1 = data->GetCurrentTaxData()->GetT1();
    t1->fld_177 = 3;
    t1->fld_SinNum = "130692544";
    t1->fld_iFirstTimeFiler = 1;
    data->Calculate(-1, nullptr);
    return data;
}

inline CString documentOf(ReturnFileData& data)
{
    QString doc;
    data.BuildNetfileXml(doc, 1);
    return CString(doc);
}

// A fake tax authority whose certificate the web clients trust, a log folder and the
// settings of the EFILE client pointing at both.
struct EfileFixture : ::testing::Test {
    QTemporaryDir logs;
    std::unique_ptr<FakeTaxAuthority> fake;
    EfileServiceSettings settings;

    void SetUp() override
    {
        ASSERT_TRUE(TestCertificates::shared().ok);
        QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
        FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 30, 15)));
        TestMessages::install();
        TestMessages::clear();
        fake = std::make_unique<FakeTaxAuthority>();
        ASSERT_TRUE(fake->start());
        settings.host = fake->host();
        settings.logFolder = logs.path();
        settings.timeoutMs = 10000;
    }
    void TearDown() override
    {
        fake.reset();
        QWebClient::setExtraCaCertificates({});
        FormkitClock::setFixed(QDateTime());
    }

    TemplateKeyMap keys() const
    {
        TemplateKeyMap k;
        k["efilerID"] = kFilerNumber;
        k["efpasd"] = kPassword;
        k["dcn"] = "D0001";
        k["firsttime"] = "0";
        k["precntctcode"] = "2";
        k["postcntctcode"] = "3";
        return k;
    }
    QByteArray resultFile() const { return apptest::readAll(settings.ResultFilePath()); }
};

// The first element of that name anywhere below root.
inline const TiXmlElement* findElement(const TiXmlElement* root, const char* name)
{
    if (!root)
        return nullptr;
    if (std::string(root->Value()) == name)
        return root;
    for (const TiXmlElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (const TiXmlElement* found = findElement(c, name))
            return found;
    return nullptr;
}

inline int countElements(const TiXmlElement* root, const char* name)
{
    if (!root)
        return 0;
    int n = std::string(root->Value()) == name ? 1 : 0;
    for (const TiXmlElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        n += countElements(c, name);
    return n;
}

inline QString textOf(const TiXmlElement* root, const char* name)
{
    const TiXmlElement* e = findElement(root, name);
    const char* t = e ? e->GetText() : nullptr;
    return e ? QString::fromUtf8(t ? t : "") : QStringLiteral("<absent>");
}

} // namespace efiletest
