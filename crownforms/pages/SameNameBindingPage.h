#pragma once
#include "BaseTaxPage.h"
#include <initializer_list>
#include <utility>

class CField;

// A form page whose widgets are bound to the form's fields of the same object names, as its
// designer layout names them: amounts to DoubleLineEdit, texts to StringLineEdit, check boxes
// to StyledCheckBox, dates to StyledDateEdit, codes to a list the page has filled and choices
// to a button group whose buttons end in "_0", "_1", ... A disabled amount entry only shows its
// field. A disabled amount named after a field with "_1" appended, where the form has no field
// of that name, shows that field a second time. Widgets without a field of their name stay
// unbound.
class SameNameBindingPage : public BaseTaxPage {
    Q_OBJECT
public:
    SameNameBindingPage(int pageNumber, CTaxData_Form* form, QWidget* parent);
    SameNameBindingPage(const char* title, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;

protected:
    // Binds nothing unless the page's form is an F: a page made over another form, or over none,
    // stays empty rather than binding fields that happen to share a name.
    template <class F>
    void bindOnlyTo()
    {
        m_accepts = [](const CTaxData_Form* form) { return dynamic_cast<const F*>(form) != nullptr; };
    }
    // Fills every list box of the page with the provinces and territories.
    void loadProvinceLists();
    // Gives the named amount entries the lines whose worksheets they open.
    void setLineIds(std::initializer_list<std::pair<const char*, int>> lines);

private:
    CField* fieldNamed(const QString& name) const;

    bool (*m_accepts)(const CTaxData_Form*) = nullptr;
};
