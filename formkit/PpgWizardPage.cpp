#include "PpgWizardPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "DoubleLineEdit.h"
#include "StyledDateEdit.h"
#include <QLineEdit>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <set>

namespace {
struct Counter {
    explicit Counter(int& n) : m_n(n) { ++m_n; }
    ~Counter() { --m_n; }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    int& m_n;
};
} // namespace

PpgWizardPage::PpgWizardPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : QWizardPage(parent), m_data(data), m_form(form)
{
}

PpgWizardPage::~PpgWizardPage()
{
    ++m_updating;
    for (const PageBindings::Binding& b : m_bindings.all())
        disconnect(b.widget, nullptr, this, nullptr);
}

void PpgWizardPage::ensureBound()
{
    if (m_bound)
        return;
    m_bound = true;
    Counter c(m_updating);
    AssociateWorksheetData();
}

void PpgWizardPage::syncData()
{
    ensureBound();
    GetDataFromDoc();
}

void PpgWizardPage::initializePage()
{
    QWizardPage::initializePage();
    syncData();
}

bool PpgWizardPage::validatePage()
{
    PutDataToDoc();
    return true;
}

void PpgWizardPage::AssociateWorksheetData() {}

void PpgWizardPage::GetDataFromDoc()
{
    ensureBound();
    Counter c(m_updating);
    m_bindings.load();
}

void PpgWizardPage::PutDataToDoc()
{
    ensureBound();
    Counter c(m_updating);
    m_bindings.store();
}

void PpgWizardPage::onWorksheetEdited(CField*)
{
    if (m_data)
        m_data->Calculate();
    GetDataFromDoc();
}

void PpgWizardPage::edited(QObject* widget)
{
    if (m_updating > 0 || !widget)
        return;
    CField* field = nullptr;
    {
        Counter c(m_updating);
        field = m_bindings.commit(widget);
    }
    if (field)
        onWorksheetEdited(field);
}

void PpgWizardPage::onFloatEditFinished() { edited(sender()); }
void PpgWizardPage::onStringEditFinished() { edited(sender()); }
void PpgWizardPage::onBoolChanged(int) { edited(sender()); }
void PpgWizardPage::onRadioIdClicked(int) { edited(sender()); }
void PpgWizardPage::onCmbCurIndexChanged(int) { edited(sender()); }
void PpgWizardPage::onDateChanged(const QDate&) { edited(sender()); }

void PpgWizardPage::bindAmount(DoubleLineEdit* w, CFloatField& f)
{
    if (w->isReadOnly()) {
        bindShownAmount(w, f);
        return;
    }
    m_bindings.addAmount(w, &f);
    connect(w, &QLineEdit::editingFinished, this, &PpgWizardPage::onFloatEditFinished, Qt::UniqueConnection);
}

void PpgWizardPage::bindShownAmount(DoubleLineEdit* w, CFloatField& f)
{
    m_bindings.addShownAmount(w, &f);
    disconnect(w, nullptr, this, nullptr);
}

void PpgWizardPage::bindNumber(DoubleLineEdit* w, CIntField& f)
{
    w->m_decimals = 0;
    m_bindings.addNumber(w, &f);
    if (w->isReadOnly()) {
        disconnect(w, nullptr, this, nullptr);
        return;
    }
    connect(w, &QLineEdit::editingFinished, this, &PpgWizardPage::onFloatEditFinished, Qt::UniqueConnection);
}

void PpgWizardPage::bindText(QLineEdit* w, CStringField& f)
{
    if (w->isReadOnly()) {
        bindShownText(w, f);
        return;
    }
    m_bindings.addText(w, &f);
    connect(w, &QLineEdit::editingFinished, this, &PpgWizardPage::onStringEditFinished, Qt::UniqueConnection);
}

void PpgWizardPage::bindShownText(QLineEdit* w, CStringField& f)
{
    m_bindings.addShownText(w, &f);
    disconnect(w, nullptr, this, nullptr);
}

void PpgWizardPage::bindCheck(QCheckBox* w, CBoolField& f)
{
    m_bindings.addCheck(w, &f);
    w->setFocusPolicy(Qt::StrongFocus);
    connect(w, &QCheckBox::stateChanged, this, &PpgWizardPage::onBoolChanged, Qt::UniqueConnection);
}

void PpgWizardPage::bindCheck(QCheckBox* w, CIntField& f)
{
    m_bindings.addCheck(w, &f);
    w->setFocusPolicy(Qt::StrongFocus);
    connect(w, &QCheckBox::stateChanged, this, &PpgWizardPage::onBoolChanged, Qt::UniqueConnection);
}

void PpgWizardPage::bindChoice(QButtonGroup* g, CIntField& f)
{
    m_bindings.addChoice(g, &f);
    connect(g, &QButtonGroup::idClicked, this, &PpgWizardPage::onRadioIdClicked, Qt::UniqueConnection);
    PageBindings::numberBySuffix(g);
}

void PpgWizardPage::bindList(QComboBox* w, CIntField& f)
{
    m_bindings.addList(w, &f);
    w->setFocusPolicy(Qt::StrongFocus);
    connect(w, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PpgWizardPage::onCmbCurIndexChanged,
            Qt::UniqueConnection);
}

void PpgWizardPage::bindDate(StyledDateEdit* w, CDateField& f)
{
    m_bindings.addDate(w, &f);
    w->setCalendarPopup(true);
    connect(w, &QDateEdit::dateChanged, this, &PpgWizardPage::onDateChanged, Qt::UniqueConnection);
}

void PpgWizardPage::bindFieldsByName(const std::vector<CField*>& fields)
{
    std::set<QString> names;
    for (CField* field : fields)
        if (field)
            names.insert(QString(field->name()));
    for (CField* field : fields) {
        if (!field)
            continue;
        const QString name = QString(field->name());
        QObject* widget = findChild<QObject*>(name);
        if (!widget)
            continue;
        if (auto* amount = qobject_cast<DoubleLineEdit*>(widget)) {
            if (auto* f = dynamic_cast<CFloatField*>(field)) {
                if (amount->isEnabled())
                    bindAmount(amount, *f);
                else
                    bindShownAmount(amount, *f);
                // A second entry "name_1" (not a field of its own) shows the same amount again.
                const QString copyName = name + QLatin1String("_1");
                if (!names.count(copyName))
                    if (auto* copy = findChild<DoubleLineEdit*>(copyName))
                        bindShownAmount(copy, *f);
            } else if (auto* n = dynamic_cast<CIntField*>(field)) {
                bindNumber(amount, *n);
            }
        } else if (auto* text = qobject_cast<QLineEdit*>(widget)) {
            if (auto* f = dynamic_cast<CStringField*>(field)) {
                if (text->isEnabled())
                    bindText(text, *f);
                else
                    bindShownText(text, *f);
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            if (auto* f = dynamic_cast<CBoolField*>(field))
                bindCheck(box, *f);
            else if (auto* n = dynamic_cast<CIntField*>(field))
                bindCheck(box, *n);
        } else if (auto* group = qobject_cast<QButtonGroup*>(widget)) {
            if (auto* n = dynamic_cast<CIntField*>(field))
                bindChoice(group, *n);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            if (auto* n = dynamic_cast<CIntField*>(field))
                bindList(list, *n);
        } else if (auto* date = qobject_cast<StyledDateEdit*>(widget)) {
            if (auto* f = dynamic_cast<CDateField*>(field))
                bindDate(date, *f);
        }
    }
}
