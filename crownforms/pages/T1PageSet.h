#pragma once
#include <list>

class BaseTaxPage;
class QWidget;
class TaxData_T1New;

// The pages of the return form for a jurisdiction of residence, in display order, with their
// titles: for the provinces and territories (1 to 13, and a return without one yet) the six
// resident pages; for the non-resident codes (above 13) the six non-resident pages.
class T1PageSet {
public:
    // Appends the resident pages (created with parent as their parent and event receiver) and
    // returns how many it made; 0 for a non-resident code (above 13) or without a form.
    // The first page, "Identification", of a resident jurisdiction: the page of its province
    // or territory where it has one, the generic page otherwise.
    static BaseTaxPage* createFirstPage(TaxData_T1New* form, int jurisdiction, QWidget* parent);
    static int createPages(TaxData_T1New* form, int jurisdiction, std::list<BaseTaxPage*>& pages, QWidget* parent);
    // Appends the non-resident pages the same way; 0 without a form.
    static int createNonResidentPages(TaxData_T1New* form, std::list<BaseTaxPage*>& pages, QWidget* parent);
};
