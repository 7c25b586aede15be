#pragma once
#include "GenericFieldRows.h"
#include "PpgWizardPage.h"
#include <vector>

class QLabel;

// The page of a line worksheet that has no designed page yet: the worksheet's fields in
// registration order, each with its caption and an editor of its kind, bound through the page
// base. The amounts the worksheet works out itself are shown read-only.
class GenericWorksheetPage : public PpgWizardPage {
    Q_OBJECT
public:
    // data: the worksheet shown (a member of form); form: the form that holds it; parent: the
    // page that opened it. None is owned.
    GenericWorksheetPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~GenericWorksheetPage() override;

    // The editor or caption of a field; null when the page has no row for it.
    QWidget* editorOf(const QString& fieldName) const;
    QLabel* captionOf(const QString& fieldName) const;
    const std::vector<GenericFieldRows::Row>& rows() const { return m_rows; }

protected:
    void AssociateWorksheetData() override;

private:
    std::vector<GenericFieldRows::Row> m_rows;
};
