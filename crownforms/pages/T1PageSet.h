#pragma once
#include <list>

class BaseTaxPage;
class QWidget;
class TaxData_T1New;

// The pages of the return form for a jurisdiction of residence: for the provinces and
// territories (1 to 13, and a return without one yet) the six resident pages, in display
// order, with their titles.
class T1PageSet {
public:
    // Appends the pages (created with parent as their parent and event receiver) and returns
    // how many it made; 0 for a non-resident code (above 13) or without a form.
    static int createPages(TaxData_T1New* form, int jurisdiction, std::list<BaseTaxPage*>& pages, QWidget* parent);
};
