#include "WorksheetLinesPage.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledComboBox.h"
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

WorksheetLinesPage::WorksheetLinesPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent, const QString& heading)
    : PpgWizardPage(data, form, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("heading"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(QStringLiteral("lines"));
    m_grid = new QGridLayout(inner);
    m_grid->setColumnStretch(0, 1);
    scroll->setWidget(inner);
    layout->addWidget(scroll);
}

WorksheetLinesPage::~WorksheetLinesPage() = default;

void WorksheetLinesPage::AssociateWorksheetData()
{
    for (const auto& bind : m_binds)
        bind();
    m_grid->setRowStretch(m_row, 1);
}

void WorksheetLinesPage::addLine(const QString& caption, QWidget* entry)
{
    auto* label = new QLabel(caption, m_grid->parentWidget());
    label->setWordWrap(true);
    label->setBuddy(entry);
    m_grid->addWidget(label, m_row, 0);
    m_grid->addWidget(entry, m_row, 1);
    ++m_row;
}

QLabel* WorksheetLinesPage::addSubheading(const QString& text)
{
    auto* label = new QLabel(text, m_grid->parentWidget());
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    m_grid->addWidget(label, m_row++, 0, 1, 2);
    return label;
}

DoubleLineEdit* WorksheetLinesPage::addAmountLine(const QString& caption, CFloatField& field, const QString& name, bool shown)
{
    auto* edit = new DoubleLineEdit(m_grid->parentWidget());
    edit->setObjectName(name);
    edit->setMinimumSize(116, 25);
    edit->setReadOnly(shown);
    addLine(caption, edit);
    m_binds.push_back([this, edit, &field, shown] {
        if (shown)
            bindShownAmount(edit, field);
        else
            bindAmount(edit, field);
    });
    return edit;
}

QCheckBox* WorksheetLinesPage::addCheckLine(const QString& caption, CBoolField& field, const QString& name)
{
    auto* box = new StyledCheckBox(m_grid->parentWidget());
    box->setObjectName(name);
    addLine(caption, box);
    m_binds.push_back([this, box, &field] { bindCheck(box, field); });
    return box;
}

QLineEdit* WorksheetLinesPage::addTextLine(const QString& caption, CStringField& field, const QString& name)
{
    auto* edit = new StringLineEdit(m_grid->parentWidget());
    edit->setObjectName(name);
    addLine(caption, edit);
    m_binds.push_back([this, edit, &field] { bindText(edit, field); });
    return edit;
}

QComboBox* WorksheetLinesPage::addDependantLine(const QString& caption, CIntField& field, const QString& name)
{
    auto* list = new StyledComboBox(m_grid->parentWidget());
    list->setObjectName(name);
    list->addItem(tr("none"), 0);
    if (const DependantInfoStruct* deps = m_form ? m_form->GetDepInfo() : nullptr) {
        for (int i = 0; i < deps->count(); ++i) {
            const _OneDependantInfoStru* dep = deps->getDep(i);
            if (!dep || !dep->isInUse())
                continue;
            CString depName;
            dep->getName(depName);
            list->addItem(QString(depName), i + 1);
        }
    }
    addLine(caption, list);
    m_binds.push_back([this, list, &field] { bindList(list, field); });
    return list;
}
