#pragma once
// The six pages of one return form, built as the return tab builds them, for the T1 page
// tests; the pages of any other form the same way; and user-like input helpers.
#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PageTestSupport.h"
#include "T1PageSet.h"
#include "TaxData_T1New.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include "CT1ComboBox.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include <iterator>
#include <list>
#include <utility>
#include <vector>

// Stands for the return tab: parent and event receiver of the pages; keeps the events.
class TabStandIn : public QWidget {
public:
    std::vector<int> eventTypes;

protected:
    bool event(QEvent* e) override
    {
        if (dynamic_cast<MyEvent*>(e)) {
            eventTypes.push_back(int(e->type()));
            return true;
        }
        return QWidget::event(e);
    }
};

struct T1Pages {
    explicit T1Pages(int jurisdiction = PROV_ON, bool coupled = false, bool sync = true)
    {
        t1.fld_iTaxProv = jurisdiction;
        t1.setMainTaxProvince(jurisdiction);
        t1.setCoupledReturn(coupled);
        made = T1PageSet::createPages(&t1, jurisdiction, pages, &tab);
        if (sync) {
            for (BaseTaxPage* p : pages)
                p->syncData();
        }
    }

    template <class P>
    P* page() const
    {
        for (BaseTaxPage* p : pages) {
            if (auto* found = qobject_cast<P*>(p))
                return found;
        }
        return nullptr;
    }

    TaxData_T1New t1;
    TabStandIn tab;  // owns the pages
    std::list<BaseTaxPage*> pages;
    int made = 0;
};

// Every signalCalc of a page, in order.
struct T1CalcRecorder {
    explicit T1CalcRecorder(BaseTaxPage* page)
    {
        QObject::connect(page, &BaseTaxPage::signalCalc, page,
                         [this](CTaxData_Form* form, CField* field) { calls.emplace_back(form, field); });
    }
    std::vector<std::pair<CTaxData_Form*, CField*>> calls;
};

// The six spouse amounts a first page clears for a person without a spouse: set to 30000,
// 29000, 100, 50, 20 and 10, which add up to 59180.
inline void setSixSpouseAmounts(TaxData_T1New& t)
{
    t.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 30000.0;
    t.fld_ws_spouseinc.fld_SpouseIncomeLine260 = 29000.0;
    t.fld_SpouseUUCB = 100.0;
    t.fld_SpouseUCCBRepayment = 50.0;
    t.fld_spouse_RDSP_income = 20.0;
    t.fld_spouse_RDSP_repayment = 10.0;
}

inline double sixSpouseAmounts(const TaxData_T1New& t)
{
    return t.fld_ws_spouseinc.fld_SpouseIncomeLine236 + t.fld_ws_spouseinc.fld_SpouseIncomeLine260 + t.fld_SpouseUUCB
           + t.fld_SpouseUCCBRepayment + t.fld_spouse_RDSP_income + t.fld_spouse_RDSP_repayment;
}

inline void typeKeys(QLineEdit* edit, const QString& keys) { pagetest::typeInto(edit, keys); }

// A widget of a page by its object name.
template <class T>
T* child(const QObject* page, const char* name)
{
    T* w = page->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no widget " << name;
    return w;
}

// The pages of one form as the return tab builds them: made by the form, in a tab that owns
// them, each bound and filled.
template <class Form>
struct FormPages {
    template <class... Args>
    explicit FormPages(Args&&... args) : form(std::forward<Args>(args)...)
    {
        form.getUIPages(pages, &tab);
        for (BaseTaxPage* p : pages)
            p->syncData();
    }
    // The page of that class, or null.
    BaseTaxPage* named(const char* cls) const
    {
        for (BaseTaxPage* p : pages)
            if (QString(p->metaObject()->className()) == cls)
                return p;
        return nullptr;
    }
    // The page of that number, from 1.
    BaseTaxPage* page(int number) const { return *std::next(pages.begin(), number - 1); }

    Form form;
    TabStandIn tab;  // owns the pages
    std::list<BaseTaxPage*> pages;
};
