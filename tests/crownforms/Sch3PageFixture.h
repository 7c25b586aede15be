#pragma once
// Schedule 3's pages made and bound as the return tab makes them, with the share page and the
// number of recalculations it has asked for.
#include "BaseTaxPage.h"
#include "TaxData_Sch3.h"
#include "TaxForm_Sch3_Page2.h"
#include "TestMessages.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class Sch3PageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestMessages::clear();
        std::list<BaseTaxPage*> pages;
        s.getUIPages(pages, &parent);
        for (BaseTaxPage* p : pages) {
            owned.emplace_back(p);
            p->syncData();
        }
        page = qobject_cast<TaxForm_Sch3_Page2*>(owned[2].get());
        ASSERT_NE(page, nullptr);
        QObject::connect(page, &BaseTaxPage::signalCalc, page, [this] { ++calcs; });
    }

    TaxData_Sch3 s;
    QWidget parent;
    std::vector<std::unique_ptr<BaseTaxPage>> owned;
    TaxForm_Sch3_Page2* page = nullptr;
    int calcs = 0;
};
