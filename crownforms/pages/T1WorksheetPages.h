#pragma once
#include <QString>
#include <list>

class BaseTaxPage;
class CFloatField;
class PpgWizardPage;
class TaxData_T1New;

// The worksheet pages that the lines of the return form's pages open, in one place: which
// page edits which worksheet of the form, and the size adjustments a line gives its page.
// A line whose designed worksheet page is not part of the program yet opens the generic
// worksheet page over the same worksheet.
class T1WorksheetPages {
public:
    // A new worksheet page for the line, owned by the caller, with the page as parent (or
    // owner); lineTitle, when not empty, becomes the title. Null when none opens.
    static PpgWizardPage* create(int line, TaxData_T1New& t1, BaseTaxPage* page, QString& title,
                                 const QString& lineTitle = QString());
    // Line 31800: one page per disability transfer of the form, appended in the form's order;
    // returns the list's size.
    static int createDisabilityTransferPages(TaxData_T1New& t1, BaseTaxPage* page, std::list<PpgWizardPage*>& pages);
    // The entry of its worksheet that keeps an amount typed on a line the calculation works
    // out from that worksheet (the line's own "other" amount); null for any other line.
    static CFloatField* typedAmountEntry(int line, TaxData_T1New& t1);
    // The lines of the return form's pages that have a worksheet.
    static bool hasWorksheet(int line);

private:
    static void adjustSize(int line, PpgWizardPage* ws);
};
