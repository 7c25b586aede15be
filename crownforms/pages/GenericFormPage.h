#pragma once
#include "BaseTaxPage.h"
#include "GenericFieldRows.h"
#include <QString>
#include <vector>

class QGridLayout;
class QLabel;

// The page of a form, slip or interview-data object that has no designed page of its own: its
// registered fields in registration order, each with its caption and an editor of its kind
// (amount, whole number, check box, text, date, percentage) object-named after the field and
// bound through the page base like any designed page. Fields the calculation fills are shown
// read-only; fields retired from the current file version are left off.
//
// The widgets exist once the page is constructed; they are bound and filled by syncData(),
// as every page is. A page built on this one may set captions and leave fields off before it is
// bound, and add widgets of its own below the rows (rowsLayout()).
class GenericFormPage : public BaseTaxPage {
    Q_OBJECT
public:
    // form: the object shown (not owned; it outlives the page). parent: the return tab, which
    // receives the page's events. title: the tab caption; empty gives the caption of the
    // form's type in the global tables (form, slip or interview data).
    explicit GenericFormPage(CTaxData_Form* form, QWidget* parent = nullptr, const QString& title = QString());
    // Page pageNumber of a form that spreads its fields over several numbered pages: the fields
    // from firstField to lastField in registration order, both included (null: from the first,
    // or to the last).
    GenericFormPage(int pageNumber, CTaxData_Form* form, QWidget* parent, const char* firstField,
                    const char* lastField);
    ~GenericFormPage() override;

    // The caption of the form's type in the global tables; empty when the tables have none.
    static QString formTitle(const CTaxData_Form* form);

    // Shows another caption for a field (before or after binding).
    void setFieldCaption(const QString& fieldName, const QString& caption);
    // Leaves a field off the page: no row, no binding. Call before the page is bound.
    void hideField(const QString& fieldName);
    // Leaves off every field registered before first or after last: a form spread over several
    // pages shows one run of its fields on each. Call before the page is bound.
    void keepFieldsBetween(const QString& first, const QString& last);
    // Shows a field with another editor (a list for a choice field) in place of the one its
    // kind gives; the page takes the editor. Call before the page is bound.
    void setEditor(const QString& fieldName, QWidget* editor);
    // Shows every field without letting any be typed into (a summary the calculation fills).
    // Call before the page is bound.
    void setShownOnly(bool shownOnly);

    // The editor or caption of a field; null when the page has no row for it.
    QWidget* editorOf(const QString& fieldName) const;
    QLabel* captionOf(const QString& fieldName) const;
    const std::vector<GenericFieldRows::Row>& rows() const { return m_rows; }
    // The grid of the rows (caption in column 0, editor in column 1).
    QGridLayout* rowsLayout() const { return m_grid; }

protected:
    void AssociateFormData() override;

private:
    void buildRows(CTaxData_Form* form);
    const GenericFieldRows::Row* rowOf(const QString& fieldName) const;

    QLabel* m_heading = nullptr;
    QGridLayout* m_grid = nullptr;
    std::vector<GenericFieldRows::Row> m_rows;
};
