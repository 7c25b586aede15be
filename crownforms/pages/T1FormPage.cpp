#include "T1FormPage.h"
#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "T1WorksheetPages.h"
#include <QCoreApplication>

namespace {
struct WorksheetTitle {
    int line;
    const char* title;
};

// The titles of the worksheet dialogs the lines open, for every page that shows the line.
const WorksheetTitle kWorksheetTitles[] = {
    {236, "Spouse Income Worksheet"},
    {1001, "Email notifications from CRA"},
    {10400, "Field 10400 - Other Employment Income Worksheet"},
    {11500, "Field 11500 - Other Pension Income Worksheet"},
    {11700, "Field 11700 - UCCB Worksheet"},
    {12200, "Field 12200 - Partnership Income Worksheet"},
    {12900, "Field 12900 - RRSP Income Worksheet"},
    {13000, "Field 13000 - Other Income Worksheet"},
    {14400, "Field 14400 - Workers' Compensation Worksheet"},
    {14500, "Field 14500 - Social Assistance Worksheet"},
    {15000, "Field 15000 - Foreign Income Details Worksheet"},
    {20700, "Field 20700 - Registered Pension Deduction Worksheet"},
    {21200, "Field 21200 - Union Dues Worksheet"},
    {21300, "Field 21300 - UCCB Repayment Amount Worksheet"},
    {21700, "Field 21700 - Allowable Business Investment Loss Worksheet"},
    {22900, "Field 22900 - Other Employment Expenses"},
    {23200, "Field 23200 - Other Deduction Worksheet"},
    {24900, "Field 24900 - Security Options Deduction Worksheet"},
    {25100, "Field 25100 - Limited Partnership Loss Worksheet"},
    {25200, "Field 25200 - Non-capital Loss Worksheet"},
    {25600, "Field 25600 - Additional Deduction Worksheet"},
    {43700, "Field 43700 - Income Tax Deducted Worksheet"},
    {45200, "Field 45200 - Refundable Medical Expense Supplement"},
};
} // namespace

T1FormPage::T1FormPage(int pageNumber, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(pageNumber, form, parent)
{
}

T1FormPage::T1FormPage(const char* title, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(title, form, parent) {}

T1FormPage::~T1FormPage() = default;

const char* T1FormPage::worksheetTitle(int line)
{
    for (const WorksheetTitle& w : kWorksheetTitles)
        if (w.line == line)
            return w.title;
    return nullptr;
}

TaxData_T1New* T1FormPage::returnForm() const { return dynamic_cast<TaxData_T1New*>(m_form); }

QString T1FormPage::lineTr(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

PpgWizardPage* T1FormPage::lineWorksheet(int line, QString& title)
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return nullptr;
    const char* text = worksheetTitle(line);
    return T1WorksheetPages::create(line, *t, this, title, text ? lineTr(text) : QString());
}

void T1FormPage::showSource(DoubleLineEdit* w, const char* source)
{
    w->setReadOnly(true);
    if (w->toolTip().isEmpty())
        w->setToolTip(lineTr(source));
    w->setStatusTip(w->toolTip());
}

void T1FormPage::showCalculated(DoubleLineEdit* w, const char* how)
{
    if (!w->isReadOnly() || !w->toolTip().isEmpty())
        return;
    w->setToolTip(lineTr(how));
    w->setStatusTip(w->toolTip());
}

void T1FormPage::bindSlipLine(DoubleLineEdit* w, CFloatField& f, const char* source)
{
    showSource(w, source);
    bindAmount(w, f);
}

void T1FormPage::bindFormLine(DoubleLineEdit* w, CFloatField& f, const char* source)
{
    showSource(w, source);
    bindAmount(w, f);
}

void T1FormPage::bindWorksheetLine(DoubleLineEdit* w, CFloatField& f, int line)
{
    TaxData_T1New* t = returnForm();
    CFloatField* entry = t ? T1WorksheetPages::typedAmountEntry(line, *t) : nullptr;
    if (!entry) {
        bindAmount(w, f);
        return;
    }
    if (w->toolTip().isEmpty()) {
        w->setToolTip(w->lineId() > 0 ? lineTr("Worked out on the line's worksheet (double-click or F2 opens it); "
                                               "an amount typed here is kept in the worksheet.")
                                      : lineTr("Worked out on the line's worksheet; an amount typed here is kept in "
                                               "the worksheet."));
    }
    bindAmount(w, f, *entry);
}
