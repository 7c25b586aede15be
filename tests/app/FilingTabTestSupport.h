#pragma once
// Filing from a return tab: the main window of TabFixture with a fake tax authority that the
// web clients trust, both filing hosts pointing at it, filer credentials, a fixed clock and
// the certification switches this build ships with.
#include "CertificationSwitches.h"
#include "EfileTestSupport.h"
#include "FormReturnTestSupport.h"

namespace filingtabtest {

struct FilingTabFixture : tabtest::TabFixture {
    std::unique_ptr<FakeTaxAuthority> fake;

    void SetUp() override
    {
        TabFixture::SetUp();
        ASSERT_TRUE(TestCertificates::shared().ok);
        QWebClient::setExtraCaCertificates({TestCertificates::shared().ca});
        fake = std::make_unique<FakeTaxAuthority>();
        ASSERT_TRUE(fake->start());
        FormkitClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 30, 15)));
        CertificationSwitches::Reset();
        shell.config.m_EOLSERVER = fake->host();
        shell.config.m_T1013SERVER = fake->host();
        shell.config.m_BusinessEFileNum = "A1B2C";
        shell.config.m_BusinessEFilePassword = "Secret-99";
        TestMessages::clear();
    }
    void TearDown() override
    {
        TabFixture::TearDown();
        fake.reset();
        QWebClient::setExtraCaCertificates({});
        FormkitClock::setFixed(QDateTime());
        CertificationSwitches::Reset();
    }

    QString runFile(const char* name) const { return shell.context->RunFolder() + QLatin1Char('/') + QLatin1String(name); }
};

} // namespace filingtabtest
