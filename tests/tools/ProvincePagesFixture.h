#pragma once
// A province manager's forms shown on their pages: every edit a test types recalculates the
// person as the driver does and refreshes every page shown, as a return tab does.
#include "BaseTaxPage.h"
#include "PageTestSupport.h"
#include "ProvinceManagerFixture.h"
#include <QLineEdit>

template <class Manager> class ProvincePagesFixture : public ProvinceManagerFixture<Manager> {
protected:
    void TearDown() override
    {
        m_pages.clear();
        ProvinceManagerFixture<Manager>::TearDown();
    }

    // The form's pages, kept until the test ends; the one at `index` is returned.
    BaseTaxPage& show(CTaxData_Form& form, size_t index = 0)
    {
        pagetest::Pages pages = pagetest::pagesOf(form);
        BaseTaxPage* wanted = pages.at(index).get();
        for (auto& page : pages) {
            QObject::connect(page.get(), &BaseTaxPage::signalCalc, page.get(), [this] { recalculate(); });
            m_pages.push_back(std::move(page));
        }
        return *wanted;
    }

    virtual void recalculate()
    {
        this->calculate();
        for (auto& page : m_pages)
            page->GetDataFromDoc();
    }

    void type(BaseTaxPage& page, const char* name, const char* text)
    {
        auto* edit = page.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(edit) << name;
        pagetest::typeInto(edit, QString::fromLatin1(text));
    }

    QString shown(BaseTaxPage& page, const char* name)
    {
        auto* edit = page.findChild<QLineEdit*>(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("(none)");
    }

    pagetest::Pages m_pages;
};
