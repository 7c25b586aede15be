#include "TaxForm_T2222New_tab2.h"
#include "CT1ComboBox.h"
#include "CTaxData_T2222.h"
#include "ui_TaxForm_T2222New_tab2.h"

TaxForm_T2222New_tab2::TaxForm_T2222New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2222New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T2222New_tab2::TaxForm_T2222New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2222New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T2222New_tab2::~TaxForm_T2222New_tab2() { delete m_ui; }

void TaxForm_T2222New_tab2::AssociateFormData()
{
    if (!dynamic_cast<CTaxData_T2222*>(form()))
        return;  // a page over another form stays empty, its lists too
    // The zone lists are filled before binding, so filling them writes no field.
    const QString zones[] = {tr("Choose"), tr("A"), tr("B")};
    for (int trip = 1; trip <= kTrips; ++trip) {
        auto* zone = findChild<CT1ComboBox*>(QStringLiteral("fld_OtherTravel_AorB_%1").arg(trip));
        if (!zone)
            continue;
        zone->clear();
        for (int code = 0; code < 3; ++code)
            zone->setItemData(zone->AddString(zones[code]), code);
    }
    SameNameBindingPage::AssociateFormData();
}
