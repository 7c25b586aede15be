#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "FormkitMessages.h"
#include "GlobalTables.h"
#include "MyEvent.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "WorksheetDialog.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_form(form), m_pageNumber(pageNumber), m_receiver(parent)
{
}

BaseTaxPage::BaseTaxPage(const char* title, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_form(form), m_title(QString::fromUtf8(title ? title : "")), m_receiver(parent)
{
}

BaseTaxPage::~BaseTaxPage()
{
    // The widgets die after this part of the page: none of their last signals (an entry
    // losing focus as it goes) may reach the slots.
    ++m_updating;
    for (const PageBindings::Binding& b : m_bindings.all())
        disconnect(b.widget, nullptr, this, nullptr);
}

QString BaseTaxPage::getTitle() const
{
    if (!m_title.isEmpty() || m_pageNumber <= 0)
        return m_title;
    return tr("Page %1").arg(m_pageNumber);
}

bool BaseTaxPage::sendToReceiver(QEvent* event)
{
    if (!m_receiver)
        return false;
    QCoreApplication::sendEvent(m_receiver, event);
    return true;
}

void BaseTaxPage::ensureBound()
{
    if (m_bound)
        return;
    m_bound = true;  // before the call: a page that refreshes while binding must not bind twice
    UpdateGuard guard(this);
    AssociateFormData();
}

void BaseTaxPage::syncData()
{
    ensureBound();
    GetDataFromDoc();
}

const BaseTaxPage::LineLink* BaseTaxPage::findLineLink(int line) const
{
    auto it = m_lineLinks.find(line);
    return it == m_lineLinks.end() ? nullptr : &it->second;
}

bool BaseTaxPage::addLineLink(int line, unsigned char kind, ENUMTYPE_FORM formType, unsigned char flag)
{
    return m_lineLinks.emplace(line, LineLink{line, kind, formType, flag}).second;
}

void BaseTaxPage::linkLine(StringLineEdit* w, int line, ENUMTYPE_FORM formType, unsigned char flag)
{
    addLineLink(line, 0, formType, flag);
    if (!w)
        return;
    w->setLineId(line);
    w->setToolTip(getTooltip(line));
}

void BaseTaxPage::openLine(int line)
{
    if (const LineLink* link = findLineLink(line)) {
        MyEvent forward(EventForwardEdit, int(link->formType));
        sendToReceiver(&forward);
        return;
    }
    ShowWorksheetEditDlg(line, 0);
}

void BaseTaxPage::onFocussed(bool, StringLineEdit*) {}

void BaseTaxPage::GetDataFromDoc()
{
    ensureBound();
    UpdateGuard guard(this);
    m_bindings.load();
}

void BaseTaxPage::PutDataToDoc()
{
    ensureBound();
    {
        UpdateGuard guard(this);
        m_bindings.store();
    }
    AutoDataCorrection();
}

void BaseTaxPage::AutoDataCorrection() {}

QString BaseTaxPage::getTooltip(int line)
{
    const LineLink* link = findLineLink(line);
    if (!link)
        return QString();
    const char* caption = GlobalTables::formCaption(link->formType);
    if (caption && *caption)
        return tr("Line %1 comes from %2. Double-click to go to that form.").arg(line).arg(QString::fromUtf8(caption));
    return tr("Line %1 comes from another form. Double-click to go to that form.").arg(line);
}

bool BaseTaxPage::CheckData(CField*, StringLineEdit*, std::string) { return true; }

void BaseTaxPage::CalcFormData(CField* field) { emit signalCalc(m_form, field); }

void BaseTaxPage::AssociateFormData() {}

void BaseTaxPage::getWSDefaultTitle(int line, QString& title) { title = tr("Worksheet for line %1").arg(line); }

PpgWizardPage* BaseTaxPage::getWorksheetEditDlg(int, long, QString&) { return nullptr; }

int BaseTaxPage::getWorksheetEditDlg(int, long, QString&, std::list<PpgWizardPage*>& pages)
{
    return int(pages.size());
}

void BaseTaxPage::ShowWorksheetEditDlg(int line, long data)
{
    QString title;
    std::list<PpgWizardPage*> pages;
    if (getWorksheetEditDlg(line, data, title, pages) == 0) {
        if (PpgWizardPage* page = getWorksheetEditDlg(line, data, title))
            pages.push_back(page);
    }
    if (pages.empty())
        return;
    if (title.isEmpty())
        getWSDefaultTitle(line, title);

    WorksheetDialog dialog(title, this);
    for (PpgWizardPage* page : pages)
        dialog.addPage(page);
    if (dialog.exec() == QDialog::Accepted)
        CalcFormData(nullptr);
    else
        GetDataFromDoc();
}

void BaseTaxPage::showInformation(const QString& title, const QString& text)
{
    if (hasMessageAnswerer()) {
        gMsgInformation(CString(text), CString(title));
        return;
    }
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

bool BaseTaxPage::event(QEvent* e)
{
    // A page shown before anyone synced it still shows its form.
    if (e->type() == QEvent::Show && !m_bound && m_form)
        syncData();
    return QWidget::event(e);
}

// Binding

void BaseTaxPage::bindAmount(DoubleLineEdit* w, CFloatField& f)
{
    if (w->isReadOnly()) {
        // A calculated total: shown, never connected, so passing through it writes nothing.
        bindShownAmount(w, f);
        return;
    }
    m_bindings.addAmount(w, &f);
    connect(w, &QLineEdit::editingFinished, this, &BaseTaxPage::onFloatEditFinished, Qt::UniqueConnection);
}

void BaseTaxPage::bindAmount(DoubleLineEdit* w, CFloatField& line, CFloatField& entry)
{
    if (w->isReadOnly()) {
        bindShownAmount(w, line);
        return;
    }
    m_bindings.addAmount(w, &line, &entry);
    connect(w, &QLineEdit::editingFinished, this, &BaseTaxPage::onFloatEditFinished, Qt::UniqueConnection);
}

void BaseTaxPage::bindShownAmount(DoubleLineEdit* w, CFloatField& f)
{
    m_bindings.addShownAmount(w, &f);
    disconnect(w, nullptr, this, nullptr);
}

void BaseTaxPage::bindNumber(DoubleLineEdit* w, CIntField& f)
{
    w->m_decimals = 0;
    m_bindings.addNumber(w, &f);
    if (w->isReadOnly()) {
        disconnect(w, nullptr, this, nullptr);
        return;
    }
    connect(w, &QLineEdit::editingFinished, this, &BaseTaxPage::onFloatEditFinished, Qt::UniqueConnection);
}

void BaseTaxPage::bindText(QLineEdit* w, CStringField& f)
{
    if (w->isReadOnly()) {
        bindShownText(w, f);
        return;
    }
    m_bindings.addText(w, &f);
    connect(w, &QLineEdit::editingFinished, this, &BaseTaxPage::onStringEditFinished, Qt::UniqueConnection);
}

void BaseTaxPage::bindShownText(QLineEdit* w, CStringField& f)
{
    m_bindings.addShownText(w, &f);
    disconnect(w, nullptr, this, nullptr);
}

void BaseTaxPage::bindCheck(QCheckBox* w, CBoolField& f)
{
    m_bindings.addCheck(w, &f);
    w->setFocusPolicy(Qt::StrongFocus);
    connect(w, &QCheckBox::stateChanged, this, &BaseTaxPage::onBoolChanged, Qt::UniqueConnection);
}

void BaseTaxPage::bindCheck(QCheckBox* w, CIntField& f)
{
    m_bindings.addCheck(w, &f);
    w->setFocusPolicy(Qt::StrongFocus);
    connect(w, &QCheckBox::stateChanged, this, &BaseTaxPage::onBoolChanged, Qt::UniqueConnection);
}

void BaseTaxPage::bindChoice(QButtonGroup* g, CIntField& f)
{
    m_bindings.addChoice(g, &f);
    connect(g, &QButtonGroup::idClicked, this, &BaseTaxPage::onRadioIdClicked, Qt::UniqueConnection);
    PageBindings::numberBySuffix(g);
}

void BaseTaxPage::bindList(QComboBox* w, CIntField& f)
{
    m_bindings.addList(w, &f);
    w->setFocusPolicy(Qt::StrongFocus);
    connect(w, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BaseTaxPage::onCmbCurIndexChanged,
            Qt::UniqueConnection);
}

void BaseTaxPage::bindMultiLineText(QPlainTextEdit* w, CStringField& f)
{
    m_bindings.addMultiLineText(w, &f);
    if (w->isReadOnly()) {
        disconnect(w, nullptr, this, nullptr);
        return;
    }
    connect(w, &QPlainTextEdit::textChanged, this, &BaseTaxPage::onMultiLineEditFinished, Qt::UniqueConnection);
    w->installEventFilter(this);
}

void BaseTaxPage::bindDate(StyledDateEdit* w, CDateField& f)
{
    m_bindings.addDate(w, &f);
    w->setCalendarPopup(true);
    connect(w, &QDateEdit::dateChanged, this, &BaseTaxPage::onDateChanged, Qt::UniqueConnection);
}

// Edits

CField* BaseTaxPage::commitEdit(QObject* widget)
{
    if (m_updating > 0 || !widget)
        return nullptr;
    const PageBindings::Binding* b = m_bindings.find(widget);
    if (!b)
        return nullptr;
    if (b->kind == PageBindings::Kind::Amount || b->kind == PageBindings::Kind::Number
        || b->kind == PageBindings::Kind::Text) {
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->isModified()) {
            auto* line = qobject_cast<StringLineEdit*>(edit);
            if (!CheckData(b->field, line, edit->text().toStdString())) {
                UpdateGuard guard(this);
                m_bindings.reload(widget);
                return nullptr;
            }
        }
    }
    UpdateGuard guard(this);
    return m_bindings.commit(widget);
}

void BaseTaxPage::edited(QObject* widget)
{
    if (CField* field = commitEdit(widget))
        emit signalCalc(m_form, field);
}

void BaseTaxPage::onFloatEditFinished() { edited(sender()); }
void BaseTaxPage::onStringEditFinished() { edited(sender()); }
void BaseTaxPage::onBoolChanged(int) { edited(sender()); }
void BaseTaxPage::onRadioIdClicked(int) { edited(sender()); }
void BaseTaxPage::onCmbCurIndexChanged(int) { edited(sender()); }
void BaseTaxPage::onDateChanged(const QDate&) { edited(sender()); }

void BaseTaxPage::onMultiLineEditFinished()
{
    QObject* widget = sender();
    if (CField* field = commitEdit(widget))
        m_textsWritten[widget] = field;
}

bool BaseTaxPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && m_updating == 0) {
        auto it = m_textsWritten.find(watched);
        if (it != m_textsWritten.end()) {
            CField* field = it->second;
            m_textsWritten.erase(it);
            emit signalCalc(m_form, field);
        }
    }
    return QWidget::eventFilter(watched, event);
}
