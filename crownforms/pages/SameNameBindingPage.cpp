#include "SameNameBindingPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

SameNameBindingPage::SameNameBindingPage(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
}

SameNameBindingPage::SameNameBindingPage(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
}

void SameNameBindingPage::setLineIds(std::initializer_list<std::pair<const char*, int>> lines)
{
    for (const auto& [name, line] : lines)
        if (auto* edit = findChild<DoubleLineEdit*>(QString::fromLatin1(name)))
            edit->setLineId(line);
}

CField* SameNameBindingPage::fieldNamed(const QString& name) const
{
    return m_form && !name.isEmpty() ? m_form->findField(CString(name)) : nullptr;
}

void SameNameBindingPage::AssociateFormData()
{
    if (!m_form || (m_accepts && !m_accepts(m_form)))
        return;
    for (QButtonGroup* group : findChildren<QButtonGroup*>())
        if (auto* choice = dynamic_cast<CIntField*>(fieldNamed(group->objectName())))
            bindChoice(group, *choice);

    for (QWidget* w : findChildren<QWidget*>()) {
        const QString name = w->objectName();
        CField* f = fieldNamed(name);
        if (auto* amountEdit = qobject_cast<DoubleLineEdit*>(w)) {
            if (auto* amount = dynamic_cast<CFloatField*>(f)) {
                // A disabled entry can never be typed into: it only shows its line.
                if (amountEdit->isEnabledTo(this))
                    bindAmount(amountEdit, *amount);
                else
                    bindShownAmount(amountEdit, *amount);
            } else if (!f && name.endsWith(QLatin1String("_1"))) {
                if (auto* shown = dynamic_cast<CFloatField*>(fieldNamed(name.chopped(2))))
                    bindShownAmount(amountEdit, *shown);
            }
        } else if (auto* textEdit = qobject_cast<StringLineEdit*>(w)) {
            if (auto* text = dynamic_cast<CStringField*>(f))
                bindText(textEdit, *text);
        } else if (auto* dateEdit = qobject_cast<StyledDateEdit*>(w)) {
            if (auto* date = dynamic_cast<CDateField*>(f))
                bindDate(dateEdit, *date);
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            if (auto* code = dynamic_cast<CIntField*>(f))
                bindList(list, *code);
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            if (auto* check = dynamic_cast<CBoolField*>(f))
                bindCheck(box, *check);
            else if (auto* number = dynamic_cast<CIntField*>(f))
                bindCheck(box, *number);
        }
    }
}

void SameNameBindingPage::loadProvinceLists()
{
    for (CT1ComboBox* list : findChildren<CT1ComboBox*>())
        list->LoadProvs();
}
