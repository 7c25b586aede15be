#include "GenericFormPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "GlobalTables.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// A tab always has a caption, even for a type the tables do not name.
QString pageTitle(const CTaxData_Form* form, const QString& title)
{
    if (!title.isEmpty())
        return title;
    const QString caption = GenericFormPage::formTitle(form);
    if (!caption.isEmpty() || !form)
        return caption;
    return QObject::tr("Form %1").arg(form->typeId());
}
} // namespace

GenericFormPage::GenericFormPage(CTaxData_Form* form, QWidget* parent, const QString& title)
    : BaseTaxPage(pageTitle(form, title).toUtf8().constData(), form, parent)
{
    buildRows(form);
}

GenericFormPage::GenericFormPage(int pageNumber, CTaxData_Form* form, QWidget* parent, const char* firstField,
                                 const char* lastField)
    : BaseTaxPage(pageNumber, form, parent)
{
    buildRows(form);
    std::vector<QString> outside;
    bool inside = !firstField;
    for (const GenericFieldRows::Row& row : m_rows) {
        const QString name = QString::fromUtf8(row.field->name().c_str());
        if (!inside && name == QLatin1String(firstField))
            inside = true;
        if (!inside)
            outside.push_back(name);
        if (inside && lastField && name == QLatin1String(lastField))
            inside = false;
    }
    for (const QString& name : outside)
        hideField(name);
}

void GenericFormPage::buildRows(CTaxData_Form* form)
{
    setObjectName(QStringLiteral("GenericFormPage"));
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(getTitle(), this);
    m_heading->setObjectName(QStringLiteral("lblFormTitle"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    m_heading->setFont(bold);
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);

    m_grid = new QGridLayout();
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 0);
    layout->addLayout(m_grid);
    layout->addStretch(1);

    if (form)
        m_rows = GenericFieldRows::build(form->fields(), m_grid, this);
}

GenericFormPage::~GenericFormPage() = default;

QString GenericFormPage::formTitle(const CTaxData_Form* form)
{
    if (!form)
        return QString();
    const char* caption = nullptr;
    switch (form->kind()) {
    case FormKind::Form: caption = GlobalTables::formCaption(form->typeId()); break;
    case FormKind::Slip: caption = GlobalTables::slipCaption(form->typeId()); break;
    case FormKind::TaxWizard: caption = GlobalTables::taxWizardCaption(form->typeId()); break;
    }
    return caption ? QString::fromUtf8(caption) : QString();
}

const GenericFieldRows::Row* GenericFormPage::rowOf(const QString& fieldName) const
{
    for (const GenericFieldRows::Row& row : m_rows)
        if (QString(row.field->name()) == fieldName)
            return &row;
    return nullptr;
}

void GenericFormPage::setFieldCaption(const QString& fieldName, const QString& caption)
{
    if (const GenericFieldRows::Row* row = rowOf(fieldName))
        row->caption->setText(caption);
}

void GenericFormPage::hideField(const QString& fieldName)
{
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (QString(it->field->name()) != fieldName)
            continue;
        delete it->caption;
        delete it->editor;
        m_rows.erase(it);
        return;
    }
}

void GenericFormPage::keepFieldsBetween(const QString& first, const QString& last)
{
    bool inside = false;
    bool past = false;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        const QString name(it->field->name());
        if (name == first)
            inside = true;
        const bool keep = inside && !past;
        if (name == last)
            past = true;
        if (keep) {
            ++it;
            continue;
        }
        delete it->caption;
        delete it->editor;
        it = m_rows.erase(it);
    }
}

void GenericFormPage::setEditor(const QString& fieldName, QWidget* editor)
{
    editor->setParent(this);
    for (GenericFieldRows::Row& row : m_rows) {
        if (QString(row.field->name()) != fieldName)
            continue;
        editor->setObjectName(row.editor->objectName());
        delete m_grid->replaceWidget(row.editor, editor);
        delete row.editor;
        row.editor = editor;
        return;
    }
    delete editor;
}

void GenericFormPage::setShownOnly(bool shownOnly)
{
    for (const GenericFieldRows::Row& row : m_rows) {
        if (auto* line = qobject_cast<QLineEdit*>(row.editor))
            line->setReadOnly(shownOnly || GenericFieldRows::isCalculated(*row.field));
        else
            row.editor->setEnabled(!shownOnly);
    }
}

QWidget* GenericFormPage::editorOf(const QString& fieldName) const
{
    const GenericFieldRows::Row* row = rowOf(fieldName);
    return row ? row->editor : nullptr;
}

QLabel* GenericFormPage::captionOf(const QString& fieldName) const
{
    const GenericFieldRows::Row* row = rowOf(fieldName);
    return row ? row->caption : nullptr;
}

void GenericFormPage::AssociateFormData()
{
    for (const GenericFieldRows::Row& row : m_rows) {
        CField* f = row.field;
        switch (f->kind()) {
        case CField::Float:
        case CField::Percent:
            bindAmount(static_cast<DoubleLineEdit*>(row.editor), *static_cast<CFloatField*>(f));
            break;
        case CField::Int:
            if (auto* list = qobject_cast<QComboBox*>(row.editor))
                bindList(list, *static_cast<CIntField*>(f));
            else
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
