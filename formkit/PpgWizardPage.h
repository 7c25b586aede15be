#pragma once
#include "PageBindings.h"
#include <QWizardPage>
#include <vector>

class CBoolField;
class CField;
class CDateField;
class CFloatField;
class CIntField;
class CStringField;
class CTaxData_Form;
class CWSBaseData;
class DoubleLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class StyledDateEdit;

// Base of worksheet pages and of the program's wizard pages: a page over one worksheet data
// object (and the form that holds it). Widgets are bound as on form pages (same kinds, same
// tables); an edit writes its field at once, recalculates the worksheet and refreshes the
// page, and signals nothing: the worksheet dialog recalculates the return when it closes.
class PpgWizardPage : public QWizardPage {
    Q_OBJECT
public:
    PpgWizardPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~PpgWizardPage() override;

    // Writes the widgets back; a page that refuses its entries returns false.
    bool validatePage() override;
    virtual void AssociateWorksheetData();
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();

    // Binds the page (once) and fills it; the wizard and the worksheet dialog call it before
    // the page is shown.
    void syncData();
    bool isBound() const { return m_bound; }

    CWSBaseData* worksheetData() const { return m_data; }
    CTaxData_Form* form() const { return m_form; }
    const PageBindings& bindings() const { return m_bindings; }

    // Size adjustments the opener may set or raise right after construction: the
    // worksheet dialog adds them to its own width and height.
    int m_nExtraWidth = 0;
    int m_nExtraHeight = 0;
    // A free mark for the opener (a group of pages over dependants marks its first).
    int pageTag = 0;

public slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int row);
    void onDateChanged(const QDate& date);

protected:
    void initializePage() override;

    // After an edit: recalculates the worksheet and shows the result.
    virtual void onWorksheetEdited(CField* field);

    void bindAmount(DoubleLineEdit* w, CFloatField& f);
    void bindShownAmount(DoubleLineEdit* w, CFloatField& f);
    void bindNumber(DoubleLineEdit* w, CIntField& f);
    void bindText(QLineEdit* w, CStringField& f);
    void bindShownText(QLineEdit* w, CStringField& f);
    void bindCheck(QCheckBox* w, CBoolField& f);
    void bindCheck(QCheckBox* w, CIntField& f);
    void bindChoice(QButtonGroup* g, CIntField& f);
    void bindList(QComboBox* w, CIntField& f);
    void bindDate(StyledDateEdit* w, CDateField& f);
    // Binds, in the order of the fields, each widget of the page that bears a field's name,
    // by its kind: an amount or text entry that is disabled or read-only is display-only; a
    // check box, a radio group, a list or a date takes its field. An amount entry named after
    // an amount field with "_1" appended (where no field bears that name) shows that field a
    // second time, display-only. Widgets of other names and fields without a widget are left
    // alone.
    void bindFieldsByName(const std::vector<CField*>& fields);

    CWSBaseData* m_data = nullptr;
    CTaxData_Form* m_form = nullptr;
    PageBindings m_bindings;

private:
    void ensureBound();
    void edited(QObject* widget);

    bool m_bound = false;
    int m_updating = 0;
};
