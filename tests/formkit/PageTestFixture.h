#pragma once
// A small form and a page over it, with one widget of every binding kind, for the page
// framework tests; and user-like input helpers.
#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <utility>
#include <vector>

class PageForm : public CTaxData_Form {
public:
    PageForm()
        : CTaxData_Form(ENUMTYPE_FORM(42)), fld_amount(0.0, 0), fld_total(0.0, 0),
          fld_text(0, "", 80, formkit::kFirstFileVersion), fld_check(0, 0), fld_flag(0, 0, FIELD_ATTR_NONE),
          fld_choice(-1, FIELD_ATTR_NONE), fld_list(0, -1, FIELD_ATTR_NONE), fld_date(0, FIELD_ATTR_NONE)
    {
        addField(fld_amount, "fld_amount");
        addField(fld_total, "fld_total");
        addField(fld_text, "fld_text");
        addField(fld_check, "fld_check");
        addField(fld_flag, "fld_flag");
        addField(fld_choice, "fld_choice");
        addField(fld_list, "fld_list");
        addField(fld_date, "fld_date");
    }

    CFloatField fld_amount;
    CFloatField fld_total;  // calculated: shown read-only
    CStringField fld_text;
    CBoolField fld_check;
    CIntField fld_flag;  // a flag kept as a whole number
    CIntField fld_choice;
    CIntField fld_list;
    CDateField fld_date;
};

class PageUnderTest : public BaseTaxPage {
public:
    explicit PageUnderTest(PageForm* form, QWidget* parent = nullptr)
        : BaseTaxPage("Under test", form, parent), m_f(form)
    {
        amount = make<DoubleLineEdit>("fld_amount");
        total = make<DoubleLineEdit>("fld_total");
        total->setReadOnly(true);
        mirror = make<DoubleLineEdit>("fld_amount_1");
        mirror->setEnabled(false);
        text = make<StringLineEdit>("fld_text");
        check = make<StyledCheckBox>("fld_check");
        flag = make<StyledCheckBox>("fld_flag");
        list = make<CT1ComboBox>("fld_list");
        list->LoadProvForNonResi();  // codes 14 to 16
        date = make<StyledDateEdit>("fld_date");
        group = new QButtonGroup(this);
        group->setObjectName("fld_choice");
        // Added out of order: ids come from the names' suffixes.
        for (int i : {2, 0, 1}) {
            buttons[i] = make<QRadioButton>(QStringLiteral("fld_choice_%1").arg(i));
            group->addButton(buttons[i]);
        }
    }

    void AssociateFormData() override
    {
        bindAmount(amount, m_f->fld_amount);
        bindAmount(total, m_f->fld_total);
        bindShownAmount(mirror, m_f->fld_amount);
        bindText(text, m_f->fld_text);
        bindCheck(check, m_f->fld_check);
        bindCheck(flag, m_f->fld_flag);
        bindChoice(group, m_f->fld_choice);
        bindList(list, m_f->fld_list);
        bindDate(date, m_f->fld_date);
    }

    using BaseTaxPage::bindAmount;
    using BaseTaxPage::bindCheck;
    using BaseTaxPage::bindShownAmount;
    using BaseTaxPage::bindText;
    using BaseTaxPage::linkLine;

    DoubleLineEdit* amount;
    DoubleLineEdit* total;
    DoubleLineEdit* mirror;
    StringLineEdit* text;
    StyledCheckBox* check;
    StyledCheckBox* flag;
    CT1ComboBox* list;
    StyledDateEdit* date;
    QButtonGroup* group;
    QRadioButton* buttons[3] = {};

private:
    template <class W>
    W* make(const QString& name)
    {
        auto* w = new W(this);
        w->setObjectName(name);
        return w;
    }

    PageForm* m_f;
};

// Every signalCalc of a page, in order.
class CalcRecorder {
public:
    explicit CalcRecorder(BaseTaxPage* page)
    {
        QObject::connect(page, &BaseTaxPage::signalCalc, page,
                         [this](CTaxData_Form* form, CField* field) { calls.emplace_back(form, field); });
    }
    std::vector<std::pair<CTaxData_Form*, CField*>> calls;
};

// Types as a user would, key by key, and ends the entry with Return.
inline void typeInto(QLineEdit* edit, const QString& keys, bool finish = true)
{
    edit->selectAll();
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    if (finish) {
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &ret);
    }
}
