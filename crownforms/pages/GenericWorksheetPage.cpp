#include "GenericWorksheetPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "DoubleLineEdit.h"
#include "StyledDateEdit.h"
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

GenericWorksheetPage::GenericWorksheetPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(data, form, parent)
{
    setObjectName(QStringLiteral("GenericWorksheetPage"));
    // A worksheet may hold more rows than its dialog shows at once.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(QStringLiteral("rows"));
    auto* grid = new QGridLayout(inner);
    grid->setColumnStretch(0, 1);
    if (data)
        m_rows = GenericFieldRows::build(data->fields(), grid, inner);
    grid->setRowStretch(int(m_rows.size()), 1);
    scroll->setWidget(inner);
    layout->addWidget(scroll);
}

GenericWorksheetPage::~GenericWorksheetPage() = default;

QWidget* GenericWorksheetPage::editorOf(const QString& fieldName) const
{
    for (const GenericFieldRows::Row& row : m_rows)
        if (QString(row.field->name()) == fieldName)
            return row.editor;
    return nullptr;
}

QLabel* GenericWorksheetPage::captionOf(const QString& fieldName) const
{
    for (const GenericFieldRows::Row& row : m_rows)
        if (QString(row.field->name()) == fieldName)
            return row.caption;
    return nullptr;
}

void GenericWorksheetPage::AssociateWorksheetData()
{
    for (const GenericFieldRows::Row& row : m_rows) {
        CField* f = row.field;
        switch (f->kind()) {
        case CField::Float:
        case CField::Percent:
            bindAmount(static_cast<DoubleLineEdit*>(row.editor), *static_cast<CFloatField*>(f));
            break;
        case CField::Int:
            bindNumber(static_cast<DoubleLineEdit*>(row.editor), *static_cast<CIntField*>(f));
            break;
        case CField::String:
            bindText(static_cast<QLineEdit*>(row.editor), *static_cast<CStringField*>(f));
            break;
        case CField::Bool:
            bindCheck(static_cast<QCheckBox*>(row.editor), *static_cast<CBoolField*>(f));
            break;
        case CField::Date:
            bindDate(static_cast<StyledDateEdit*>(row.editor), *static_cast<CDateField*>(f));
            break;
        }
    }
}
