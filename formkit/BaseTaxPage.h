#pragma once
#include "FormkitTypes.h"
#include "PageBindings.h"
#include <QPointer>
#include <QString>
#include <QWidget>
#include <list>
#include <map>
#include <string>

class CField;
class CTaxData_Form;
class PpgWizardPage;
class QPlainTextEdit;
class StringLineEdit;
class QDate;

// Base of every form page: a view over one form whose widgets are bound to the form's
// fields by the page's AssociateFormData. See "Form pages" in README.md.
//
// Life of a page: constructed (with its generated layout), then syncData() binds it once and
// fills it; after each recalculation the return tab calls GetDataFromDoc(); before saving it
// calls PutDataToDoc(). An edit the user makes writes its field and emits signalCalc once;
// nothing is emitted while the page binds or refreshes.
class BaseTaxPage : public QWidget {
    Q_OBJECT
public:
    // A line's link to the form that supplies it; the key is the line id.
    struct LineLink {
        int line = 0;
        unsigned char kind = 0;
        ENUMTYPE_FORM formType = FORM_NONE;
        unsigned char flag = 0;
    };

    // Event the page sends to its receiver to go to a linked form (value: the form type).
    static constexpr int EventForwardEdit = 1235;

    BaseTaxPage(int pageNumber, CTaxData_Form* form, QWidget* parent);
    BaseTaxPage(const char* title, CTaxData_Form* form, QWidget* parent);
    ~BaseTaxPage() override;

    // The tab caption: the title given, or "Page n" for a numbered page.
    QString getTitle() const;
    int pageNumber() const { return m_pageNumber; }
    CTaxData_Form* form() const { return m_form; }

    // The object the page sends its events to: the parent given at construction (the
    // return tab), kept even when the page is later put into a scroll area.
    QObject* eventReceiver() const { return m_receiver; }
    void setEventReceiver(QObject* receiver) { m_receiver = receiver; }
    // Delivers the event synchronously to the receiver; false without one.
    bool sendToReceiver(QEvent* event);

    // Binds the page (once) and fills it from the form.
    void syncData();
    bool isBound() const { return m_bound; }
    // True while the page binds or refreshes: widget signals are then not edits.
    bool isUpdating() const { return m_updating > 0; }

    const PageBindings& bindings() const { return m_bindings; }
    const std::map<int, LineLink>& lineLinks() const { return m_lineLinks; }
    const LineLink* findLineLink(int line) const;
    // Registers a line's link; a line registered before keeps its first link (false then).
    bool addLineLink(int line, unsigned char kind, ENUMTYPE_FORM formType, unsigned char flag);

    // The user asked for a line (double-click or F2 on an entry with a line id): a linked
    // line goes to its form, any other opens its worksheet when the page has one.
    void openLine(int line);

    // Overridable operations, in this order.
    virtual void onFocussed(bool focused, StringLineEdit* edit);
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();
    virtual void AutoDataCorrection();
    virtual QString getTooltip(int line);
    // Accepts or refuses what the user typed into an entry before it is written.
    virtual bool CheckData(CField* field, StringLineEdit* edit, std::string text);
    // Starts the recalculation as after an edit; with no field after a worksheet or a change
    // of several fields.
    virtual void CalcFormData(CField* field);
    virtual void AssociateFormData();
    virtual void ShowWorksheetEditDlg(int line, long data);
    virtual void getWSDefaultTitle(int line, QString& title);
    // A new worksheet page for the line (the caller owns it), or null.
    virtual PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title);
    // Appends the line's worksheet pages; returns the list's size.
    virtual int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages);

signals:
    void signalCalc(CTaxData_Form* form, CField* field);

public slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int row);
    void onDateChanged(const QDate& date);
    // A text of several lines: written at every change; the recalculation it asks for
    // waits until the editor loses focus, so typing costs no recalculation per key.
    void onMultiLineEditFinished();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Binding, one call per widget: registers the widget under its object name with its
    // field and connects its change signal to the slot of its kind. An entry that is
    // read-only when bound (a calculated total) is bound display-only instead.
    void bindAmount(DoubleLineEdit* w, CFloatField& f);
    // A line the calculation works out from its worksheet: shows the line; an amount the user
    // types is kept in the worksheet's own entry (see PageBindings::addAmount).
    void bindAmount(DoubleLineEdit* w, CFloatField& line, CFloatField& entry);
    // A display-only amount or a mirror ("_1") of an amount: shown, never written.
    void bindShownAmount(DoubleLineEdit* w, CFloatField& f);
    // A whole number in an amount entry shown without decimals; read-only: shown only.
    void bindNumber(DoubleLineEdit* w, CIntField& f);
    void bindText(QLineEdit* w, CStringField& f);
    void bindShownText(QLineEdit* w, CStringField& f);
    // A check box takes focus by tab and click.
    void bindCheck(QCheckBox* w, CBoolField& f);
    void bindCheck(QCheckBox* w, CIntField& f);
    // The group's buttons get the ids 0, 1, 2 ... in the order of their names' suffixes
    // "_0", "_1", "_2" ...
    void bindChoice(QButtonGroup* g, CIntField& f);
    // The list is filled before it is bound.
    void bindList(QComboBox* w, CIntField& f);
    // The date entry opens a calendar.
    void bindDate(StyledDateEdit* w, CDateField& f);
    // A text of several lines (a letter); read-only: shown only.
    void bindMultiLineText(QPlainTextEdit* w, CStringField& f);

    // Links a line: registers the link, gives the entry the line id and the line's tooltip.
    void linkLine(StringLineEdit* w, int line, ENUMTYPE_FORM formType, unsigned char flag = 1);

    // An information box with the page as parent (tests answer it without a box).
    void showInformation(const QString& title, const QString& text);

    // Keeps widget signals from counting as edits while page code sets widgets.
    class UpdateGuard {
    public:
        explicit UpdateGuard(BaseTaxPage* page) : m_page(page) { ++m_page->m_updating; }
        ~UpdateGuard() { --m_page->m_updating; }
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        BaseTaxPage* m_page;
    };

    PageBindings m_bindings;
    std::map<int, LineLink> m_lineLinks;
    CTaxData_Form* m_form = nullptr;

private:
    void ensureBound();
    // Writes what the user changed in the widget into its field (unless CheckData refuses it);
    // the field written, or null.
    CField* commitEdit(QObject* widget);
    void edited(QObject* widget);

    QString m_title;
    int m_pageNumber = 0;
    QPointer<QObject> m_receiver;
    bool m_bound = false;
    int m_updating = 0;
    // Texts of several lines written since their last recalculation request.
    std::map<QObject*, CField*> m_textsWritten;
};
