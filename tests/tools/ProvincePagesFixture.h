#pragma once
// A province manager's forms shown on their pages: every edit a test types recalculates the
// person as the driver does and refreshes every page shown, as a return tab does.
#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "PageTestSupport.h"
#include "ProvinceManagerFixture.h"
#include <QCheckBox>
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

    // Ticks the claim box `box` of the page as a user does: `flag` is set and one recalculation is
    // asked for, after which the line `claimed` shows `amount` and the line `total` `sum`, where it
    // showed `before`. Clearing the box asks once more and takes the amount away again.
    void expectClaimTick(BaseTaxPage& page, const char* box, const CBoolField& flag, const char* claimed,
                         const char* total, const char* before, const char* amount, const char* sum)
    {
        auto* claim = page.findChild<QCheckBox*>(QString::fromLatin1(box));
        ASSERT_TRUE(claim) << box;
        EXPECT_EQ(claim->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(shown(page, total), QLatin1String(before));
        int asked = 0;
        const auto counting = QObject::connect(&page, &BaseTaxPage::signalCalc, &page, [&asked] { ++asked; });
        claim->click();
        EXPECT_TRUE(flag.value);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(shown(page, claimed), QLatin1String(amount));
        EXPECT_EQ(shown(page, total), QLatin1String(sum));
        claim->click();
        EXPECT_FALSE(flag.value);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(shown(page, claimed), QStringLiteral("0.00"));
        EXPECT_EQ(shown(page, total), QLatin1String(before));
        QObject::disconnect(counting);
    }

    pagetest::Pages m_pages;
};
