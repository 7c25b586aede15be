#include "PageBindings.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "DoubleLineEdit.h"
#include "StyledDateEdit.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

namespace {
template <class W, class F>
void eraseWidget(std::map<QString, W*>& names, std::map<W*, F*>& fields, const QObject* widget)
{
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it->first == widget) {
            fields.erase(it);
            break;
        }
    }
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it->second == widget) {
            names.erase(it);
            break;
        }
    }
}

bool isShown(PageBindings::Kind k)
{
    return k == PageBindings::Kind::ShownAmount || k == PageBindings::Kind::ShownText;
}

// Texts of a masked entry keep the mask's literals when empty: "()-" counts as no text.
QString enteredText(const QLineEdit* e)
{
    const QString t = e->text();
    if (e->inputMask().isEmpty())
        return t;
    for (const QChar c : t) {
        if (c.isLetterOrNumber())
            return t;
    }
    return QString();
}

bool lineEditEditable(const QLineEdit* e) { return e->isEnabled() && !e->isReadOnly(); }

// A date entry the user can change: enabled and not read-only.
bool dateEditable(const StyledDateEdit* e) { return e->isEnabled() && !e->isReadOnly(); }

bool groupEnabled(const QButtonGroup* g)
{
    for (QAbstractButton* b : g->buttons()) {
        if (b->isEnabled())
            return true;
    }
    return false;
}

int listValue(const QComboBox* cb)
{
    const int row = cb->currentIndex();
    if (row < 0)
        return -1;
    bool ok = false;
    const int code = cb->itemData(row).toInt(&ok);
    return ok ? code : row;
}

int checkValue(const CField* f)
{
    if (const auto* b = dynamic_cast<const CBoolField*>(f))
        return b->value != 0 ? 1 : 0;
    if (const auto* i = dynamic_cast<const CIntField*>(f))
        return i->value;
    return 0;
}
} // namespace

template <class W, class F>
void PageBindings::put(std::map<QString, W*>& names, std::map<W*, F*>& fields, W* w, F* f, Kind kind)
{
    if (!w || !f)
        return;
    unbind(w);
    const QString name = w->objectName();
    auto old = names.find(name);
    if (old != names.end())
        unbind(old->second);
    names[name] = w;
    fields[w] = f;
    m_index[w] = Binding{kind, name, w, f};
}

void PageBindings::addAmount(DoubleLineEdit* w, CFloatField* f)
{
    put(floatEdits, floatEditFields, w, f, Kind::Amount);
}

void PageBindings::addAmount(DoubleLineEdit* w, CFloatField* f, CFloatField* entry)
{
    addAmount(w, f);
    if (w && f && entry)
        floatEntryFields[w] = entry;
}

void PageBindings::addShownAmount(DoubleLineEdit* w, CFloatField* f)
{
    put(floatCopies, floatCopyFields, w, f, Kind::ShownAmount);
}

void PageBindings::addNumber(DoubleLineEdit* w, CIntField* f) { put(intEdits, intEditFields, w, f, Kind::Number); }

void PageBindings::addText(QLineEdit* w, CStringField* f) { put(stringEdits, stringEditFields, w, f, Kind::Text); }

void PageBindings::addShownText(QLineEdit* w, CStringField* f)
{
    put(stringCopies, stringCopyFields, w, f, Kind::ShownText);
}

void PageBindings::addCheck(QCheckBox* w, CBoolField* f)
{
    put(checkBoxes, checkBoxFields, w, static_cast<CField*>(f), Kind::Check);
}

void PageBindings::addCheck(QCheckBox* w, CIntField* f)
{
    put(checkBoxes, checkBoxFields, w, static_cast<CField*>(f), Kind::Check);
}

void PageBindings::addChoice(QButtonGroup* g, CIntField* f) { put(radioGroups, radioGroupFields, g, f, Kind::Choice); }

void PageBindings::addList(QComboBox* w, CIntField* f) { put(comboBoxes, comboBoxFields, w, f, Kind::List); }

void PageBindings::addDate(StyledDateEdit* w, CDateField* f) { put(dateEdits, dateEditFields, w, f, Kind::Date); }

void PageBindings::addMultiLineText(QPlainTextEdit* w, CStringField* f)
{
    put(plainTextEdits, plainTextEditFields, w, f, Kind::MultiLineText);
}

void PageBindings::unbind(QObject* widget)
{
    auto it = m_index.find(widget);
    if (it == m_index.end())
        return;
    switch (it->second.kind) {
    case Kind::Amount:
        eraseWidget(floatEdits, floatEditFields, widget);
        floatEntryFields.erase(static_cast<DoubleLineEdit*>(const_cast<QObject*>(widget)));
        break;
    case Kind::ShownAmount: eraseWidget(floatCopies, floatCopyFields, widget); break;
    case Kind::Number: eraseWidget(intEdits, intEditFields, widget); break;
    case Kind::Text: eraseWidget(stringEdits, stringEditFields, widget); break;
    case Kind::ShownText: eraseWidget(stringCopies, stringCopyFields, widget); break;
    case Kind::Check: eraseWidget(checkBoxes, checkBoxFields, widget); break;
    case Kind::Choice: eraseWidget(radioGroups, radioGroupFields, widget); break;
    case Kind::List: eraseWidget(comboBoxes, comboBoxFields, widget); break;
    case Kind::Date: eraseWidget(dateEdits, dateEditFields, widget); break;
    case Kind::MultiLineText: eraseWidget(plainTextEdits, plainTextEditFields, widget); break;
    }
    m_index.erase(it);
    m_shown.erase(widget);
}

void PageBindings::clear()
{
    floatEdits.clear();
    floatEditFields.clear();
    floatEntryFields.clear();
    floatCopies.clear();
    floatCopyFields.clear();
    intEdits.clear();
    intEditFields.clear();
    stringEdits.clear();
    stringEditFields.clear();
    stringCopies.clear();
    stringCopyFields.clear();
    checkBoxes.clear();
    checkBoxFields.clear();
    radioGroups.clear();
    radioGroupFields.clear();
    comboBoxes.clear();
    comboBoxFields.clear();
    dateEdits.clear();
    dateEditFields.clear();
    plainTextEdits.clear();
    plainTextEditFields.clear();
    m_index.clear();
    m_shown.clear();
}

std::vector<PageBindings::Binding> PageBindings::all() const
{
    std::vector<Binding> out;
    auto add = [&](const auto& names, Kind kind) {
        for (const auto& [name, w] : names)
            out.push_back(m_index.at(w));
        (void)kind;
    };
    add(floatEdits, Kind::Amount);
    add(floatCopies, Kind::ShownAmount);
    add(intEdits, Kind::Number);
    add(stringEdits, Kind::Text);
    add(stringCopies, Kind::ShownText);
    add(checkBoxes, Kind::Check);
    add(radioGroups, Kind::Choice);
    add(comboBoxes, Kind::List);
    add(dateEdits, Kind::Date);
    add(plainTextEdits, Kind::MultiLineText);
    return out;
}

const PageBindings::Binding* PageBindings::find(const QObject* widget) const
{
    auto it = m_index.find(widget);
    return it == m_index.end() ? nullptr : &it->second;
}

QVariant PageBindings::widgetValue(const Binding& b) const
{
    switch (b.kind) {
    case Kind::Check: return static_cast<QCheckBox*>(b.widget)->isChecked() ? 1 : 0;
    case Kind::Choice: return static_cast<QButtonGroup*>(b.widget)->checkedId();
    case Kind::List: return listValue(static_cast<QComboBox*>(b.widget));
    case Kind::Date: return static_cast<StyledDateEdit*>(b.widget)->nullableDate();
    case Kind::MultiLineText: return static_cast<QPlainTextEdit*>(b.widget)->toPlainText();
    default: return QVariant();
    }
}

void PageBindings::loadOne(const Binding& b)
{
    switch (b.kind) {
    case Kind::Amount:
    case Kind::ShownAmount:
        static_cast<DoubleLineEdit*>(b.widget)->setValue(static_cast<CFloatField*>(b.field)->value);
        break;
    case Kind::Number:
        static_cast<DoubleLineEdit*>(b.widget)->setValue(static_cast<CIntField*>(b.field)->value);
        break;
    case Kind::Text:
    case Kind::ShownText: {
        auto* e = static_cast<QLineEdit*>(b.widget);
        const QString v = static_cast<CStringField*>(b.field)->value;
        if (enteredText(e) != v)
            e->setText(v);
        e->setModified(false);
        break;
    }
    case Kind::Check:
        static_cast<QCheckBox*>(b.widget)->setChecked(checkValue(b.field) != 0);
        break;
    case Kind::Choice: {
        auto* g = static_cast<QButtonGroup*>(b.widget);
        const int v = static_cast<CIntField*>(b.field)->value;
        if (QAbstractButton* button = g->button(v)) {
            button->setChecked(true);
        } else if (QAbstractButton* checked = g->checkedButton()) {
            // No button for the value (unanswered): none is shown chosen.
            const bool exclusive = g->exclusive();
            g->setExclusive(false);
            checked->setChecked(false);
            g->setExclusive(exclusive);
        }
        break;
    }
    case Kind::List: {
        auto* cb = static_cast<QComboBox*>(b.widget);
        const int v = static_cast<CIntField*>(b.field)->value;
        int row = cb->findData(v);
        if (row < 0 && v >= 0 && v < cb->count() && !cb->itemData(v).isValid())
            row = v;  // a list without codes stores its rows
        cb->setCurrentIndex(row);
        break;
    }
    case Kind::Date:
        static_cast<StyledDateEdit*>(b.widget)->setNullableDate(static_cast<CDateField*>(b.field)->value);
        break;
    case Kind::MultiLineText: {
        auto* e = static_cast<QPlainTextEdit*>(b.widget);
        const QString v = static_cast<CStringField*>(b.field)->value;
        if (e->toPlainText() != v)
            e->setPlainText(v);
        break;
    }
    }
    if (!isShown(b.kind))
        m_shown[b.widget] = widgetValue(b);
}

bool PageBindings::writeOne(const Binding& b)
{
    switch (b.kind) {
    case Kind::Amount: {
        auto* e = static_cast<DoubleLineEdit*>(b.widget);
        auto* f = static_cast<CFloatField*>(b.field);
        double v = 0.0;
        if (!e->value(&v) || e->format(v) == e->format(f->value)) {
            e->setValue(f->value);  // not an amount, or what was shown already
            return false;
        }
        auto entry = floatEntryFields.find(e);
        if (entry != floatEntryFields.end()) {
            // The line is the calculation's; the entry keeps the user's part of it.
            entry->second->value += v - f->value;
            e->setValue(v);
            return true;
        }
        f->value = v;
        e->setValue(v);
        return true;
    }
    case Kind::Number: {
        auto* e = static_cast<DoubleLineEdit*>(b.widget);
        auto* f = static_cast<CIntField*>(b.field);
        double typed = 0.0;
        if (!e->value(&typed) || std::fabs(typed) > 2147483647.0) {
            e->setValue(f->value);  // not a number, or out of range
            return false;
        }
        const int v = int(std::lround(typed));
        e->setValue(v);
        if (v == f->value)
            return false;
        f->value = v;
        return true;
    }
    case Kind::Text: {
        auto* e = static_cast<QLineEdit*>(b.widget);
        auto* f = static_cast<CStringField*>(b.field);
        e->setModified(false);
        const CString v(enteredText(e));
        if (v == f->value)
            return false;
        f->value = v;
        return true;
    }
    case Kind::Check: {
        const int v = static_cast<QCheckBox*>(b.widget)->isChecked() ? 1 : 0;
        if (checkValue(b.field) == v)
            return false;
        if (auto* bf = dynamic_cast<CBoolField*>(b.field))
            bf->value = v;
        else if (auto* inf = dynamic_cast<CIntField*>(b.field))
            inf->value = v;
        return true;
    }
    case Kind::Choice:
    case Kind::List: {
        auto* f = static_cast<CIntField*>(b.field);
        const int v = widgetValue(b).toInt();
        if (f->value == v)
            return false;
        f->value = v;
        return true;
    }
    case Kind::Date: {
        auto* f = static_cast<CDateField*>(b.field);
        const QDate v = static_cast<StyledDateEdit*>(b.widget)->nullableDate();
        if (f->value == v)
            return false;
        f->value = v;
        return true;
    }
    case Kind::MultiLineText: {
        auto* f = static_cast<CStringField*>(b.field);
        const CString v(static_cast<QPlainTextEdit*>(b.widget)->toPlainText());
        if (v == f->value)
            return false;
        f->value = v;
        return true;
    }
    case Kind::ShownAmount:
    case Kind::ShownText:
        break;
    }
    return false;
}

bool PageBindings::userCanChange(const Binding& b)
{
    switch (b.kind) {
    case Kind::Choice: return groupEnabled(static_cast<QButtonGroup*>(b.widget));
    case Kind::Date: return dateEditable(static_cast<StyledDateEdit*>(b.widget));
    case Kind::MultiLineText: {
        auto* e = static_cast<QPlainTextEdit*>(b.widget);
        return e->isEnabled() && !e->isReadOnly();
    }
    default: return static_cast<const QWidget*>(b.widget)->isEnabled();
    }
}

void PageBindings::load()
{
    for (const auto& [w, b] : m_index)
        loadOne(b);
}

void PageBindings::reload(QObject* widget)
{
    if (const Binding* b = find(widget))
        loadOne(*b);
}

void PageBindings::store()
{
    for (const auto& [w, b] : m_index) {
        switch (b.kind) {
        case Kind::Amount:
        case Kind::Number:
        case Kind::Text: {
            auto* e = static_cast<QLineEdit*>(b.widget);
            if (lineEditEditable(e) && e->isModified())
                writeOne(b);
            break;
        }
        case Kind::Check:
        case Kind::List:
        case Kind::Date:
        case Kind::Choice:
        case Kind::MultiLineText: {
            // Only what changed since the widget last showed its field; a widget never
            // filled shows nothing of the user's.
            auto shown = m_shown.find(w);
            if (shown == m_shown.end() || widgetValue(b) == shown->second)
                break;
            if (userCanChange(b)) {
                writeOne(b);
                shown->second = widgetValue(b);
            }
            break;
        }
        case Kind::ShownAmount:
        case Kind::ShownText:
            break;
        }
    }
}

CField* PageBindings::commit(QObject* widget)
{
    const Binding* b = find(widget);
    if (!b || isShown(b->kind))
        return nullptr;
    switch (b->kind) {
    case Kind::Amount:
    case Kind::Number:
    case Kind::Text: {
        auto* e = static_cast<QLineEdit*>(b->widget);
        if (!lineEditEditable(e) || !e->isModified())
            return nullptr;  // focus passing through, or a total the user cannot type into
        break;
    }
    case Kind::Check:
    case Kind::List:
    case Kind::Date:
    case Kind::MultiLineText:
        if (!userCanChange(*b))
            return nullptr;
        break;
    default:
        break;
    }
    const bool changed = writeOne(*b);
    m_shown[b->widget] = widgetValue(*b);
    if (!changed)
        return nullptr;
    if (b->kind == Kind::Amount) {
        auto entry = floatEntryFields.find(static_cast<DoubleLineEdit*>(b->widget));
        if (entry != floatEntryFields.end())
            return entry->second;
    }
    return b->field;
}

void PageBindings::numberBySuffix(QButtonGroup* group)
{
    auto suffix = [](const QAbstractButton* b) {
        const QString name = b->objectName();
        const int bar = name.lastIndexOf(QLatin1Char('_'));
        bool ok = false;
        const int n = bar < 0 ? -1 : name.mid(bar + 1).toInt(&ok);
        return ok ? n : -1;
    };
    QList<QAbstractButton*> buttons = group->buttons();
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](const QAbstractButton* a, const QAbstractButton* b) { return suffix(a) < suffix(b); });
    int id = 0;
    for (QAbstractButton* b : buttons)
        group->setId(b, id++);
}
