#pragma once
#include "SameNameBindingPage.h"
#include "Sch3ShareImport.h"

class TaxData_Sch3;

// Schedule 3, "Public Shares, Real Estate etc": publicly traded shares, real estate, bonds,
// crypto-assets, other mortgage foreclosures, personal-use and listed personal property, eight
// rows each in the schedule's own layout, with the page total. Shares beyond the eighth row go
// into the extra share entries, sized and edited in their table or imported from a file.
class TaxForm_Sch3_Page2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_Page2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_Page2(const char* title, CTaxData_Form* form, QWidget* parent);

    // The most extra share entries the page makes: far beyond a year of trades.
    static constexpr int kMostEntries = Sch3ShareImport::kMostExtraEntries;
    // The largest share-trade file the import reads.
    static constexpr qint64 kMostImportBytes = 4 * 1024 * 1024;

public slots:
    // "Apply changes/View Extra Entries": as many extra share entries as fld_ws_moreentry_num
    // asks for, keeping the leading ones (dropping any asks first), then the table of the
    // entries and a recalculation. A count above kMostEntries or not a number is refused
    // with a message and the entries stay.
    void onViewExtraShares();
    // "Import Entries from .csv file": share trades from a comma-separated file into the extra
    // share entries, through the columns chosen in the import dialog (Sch3ShareImport). A file
    // that is missing, unreadable or yields no rows, or entries beyond kMostEntries, are
    // refused with a message and change nothing.
    void onImportShares();

private:
    void removeAllExtraShares(TaxData_Sch3& sch3);

private:
    void setupLayout();
};
