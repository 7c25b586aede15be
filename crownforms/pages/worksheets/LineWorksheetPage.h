#pragma once
#include "PpgWizardPage.h"

// Base of the designed line worksheet pages: a page over one worksheet data object whose
// layout names each entry after the field it edits. Binding goes by those names, in the
// order of the worksheet's fields; an entry the layout disables is shown only. A page built
// over data of another class binds nothing.
class LineWorksheetPage : public PpgWizardPage {
    Q_OBJECT
public:
    LineWorksheetPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~LineWorksheetPage() override;

protected:
    template <class Data>
    void bindWorksheetFields()
    {
        if (auto* data = dynamic_cast<Data*>(m_data))
            bindFieldsByName(data->fields());
    }
};
