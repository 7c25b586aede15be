#include "TaxForm_T2209_2036_tab1.h"
#include "TaxData_T2209_2036.h"
#include "WST2209F431_tab1.h"
#include "WST2209F433_tab1.h"
#include "WST2209F434_tab1.h"
#include "WST2209F439_tab1.h"
#include <QCoreApplication>
#include "ui_TaxForm_T2209_2036_tab1.h"
#include <memory>

TaxForm_T2209_2036_tab1::TaxForm_T2209_2036_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T2209_2036_tab1::TaxForm_T2209_2036_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T2209_2036_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T2209_2036_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_T2209_2036>();
    setLineIds({{"fld_1", 43100}, {"fld_2a", 43300}, {"fld_4", 43400}, {"fld_5a", 43900}});
}

TaxForm_T2209_2036_tab1::~TaxForm_T2209_2036_tab1() { delete m_ui; }

namespace {
template <class Page>
PpgWizardPage* makeWorksheetPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
{
    return new Page(data, form, parent);
}
} // namespace

PpgWizardPage* TaxForm_T2209_2036_tab1::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* form = dynamic_cast<TaxData_T2209_2036*>(m_form);
    if (!form)
        return nullptr;
    const struct {
        int line;
        CWSBaseData* worksheet;
        const char* title;
        PpgWizardPage* (*make)(CWSBaseData*, CTaxData_Form*, QWidget*);
    } worksheets[] = {
        {kNonBusinessTaxLine, &form->fld_ws431,
         QT_TRANSLATE_NOOP("TaxForm_T2209_2036_tab1", "Foreign Non-Business Tax Paid Worksheet"),
         makeWorksheetPage<WST2209F431_tab1>},
        {kNonBusinessIncomeLine, &form->fld_ws433,
         QT_TRANSLATE_NOOP("TaxForm_T2209_2036_tab1", "Foreign Non-Business Income Worksheet"),
         makeWorksheetPage<WST2209F433_tab1>},
        {kBusinessTaxLine, &form->fld_ws_434, QT_TRANSLATE_NOOP("TaxForm_T2209_2036_tab1", "Foreign Business Tax Paid Worksheet"),
         makeWorksheetPage<WST2209F434_tab1>},
        {kBusinessIncomeLine, &form->fld_ws_439, QT_TRANSLATE_NOOP("TaxForm_T2209_2036_tab1", "Foreign Business Income Worksheet"),
         makeWorksheetPage<WST2209F439_tab1>},
    };
    for (const auto& w : worksheets) {
        if (w.line != line)
            continue;
        title = QCoreApplication::translate("TaxForm_T2209_2036_tab1", w.title);
        return w.make(w.worksheet, form, this);
    }
    return nullptr;
}
