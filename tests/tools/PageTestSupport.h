// The page check the page suites share: every field widget of a form page is bound once, to
// the field of its own name. Generic over BaseTaxPage/CTaxData_Form.
#pragma once
#include "PageBindings.h"
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <list>
#include <memory>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseTaxPage.h"
class CField;
class CFloatField;
class QLineEdit;
class CTaxData_Form;
class CWSBaseData;
class DependantInfoStruct;
class QLayout;
class QWidget;
class WorksheetDialog;

namespace pagetest {

using Pages = std::vector<std::unique_ptr<BaseTaxPage>>;

// The pages the form's page list gives (it must answer 1) with that parent, each bound and
// filled.
Pages pagesOf(CTaxData_Form& form, QWidget* parent = nullptr);

// The field a widget name stands for; null when it names none.
using FieldForName = std::function<CField*(const QString& name)>;

// The form's field of that name, or for a display copy ("name_1") the field without "_1".
FieldForName fieldsOf(const CTaxData_Form& form);

// Expects every widget of the page whose object name starts with "fld_" (radio buttons
// aside: their group stands for them) to be bound once to the field the names give, and
// nothing else to be bound. Check boxes and lists take focus by tab and click, dates open a
// calendar, and a choice numbers its buttons by their name suffixes. Returns the number of
// bindings of each kind.
std::map<PageBindings::Kind, int> expectEveryFieldWidgetBound(const BaseTaxPage& page, const FieldForName& fieldFor);

// Expects the form to append one page per class name, in order, each showing the widget named
// in `shown` at its position and with every field widget bound as above.
void expectPagesBound(CTaxData_Form& form, const std::vector<const char*>& classes,
                      const std::vector<const char*>& shown, const FieldForName& fieldFor);

// What a page promises beyond "every field widget bound to the field of its own name".
struct PageExpectation {
    QString objectName;    // the page's object name (its class name)
    QSize size{735, 630};  // the designer form's size
    // The page's exceptions: widgets bound to another field than the one their name gives
    // (also to a member the form does not register).
    std::map<QString, CField*> boundTo;
    // Widgets that must be bound display-only (shown, never written).
    QStringList shownOnly;
    // The name prefixes of field widgets; with byFieldName a widget named after a field of the
    // form counts too.
    QStringList prefixes{QStringLiteral("fld_"), QStringLiteral("box_")};
    bool byFieldName = true;
    // A display copy "name_1" is disabled and bound display-only.
    bool disabledCopies = true;
};

// The page check shared by every page family. Every widget named "fld_..." or "box_..." or
// after a field of the form, or listed in want.boundTo, is bound exactly once (a radio button
// through its group): to the field of its own name; as a disabled display copy "name_1" of the
// field "name" (never connected, never written); or to the field want.boundTo names. Nothing
// else is bound; the page has the object name and size `want` gives. Returns the bindings per
// kind.
std::map<PageBindings::Kind, int> checkPage(const BaseTaxPage& page, const FieldForName& fieldFor,
                                            const PageExpectation& want);

// One designed page of a form as the form should hand it out: its class, its bindings per kind,
// and its display copies that name no field of the form ("name_1" of the field "name").
struct DesignedPage {
    const char* cls;
    std::map<PageBindings::Kind, int> kinds;
    std::set<std::string> copies;
};

// Expects the form to hand out exactly these pages, numbered from 1, each passing checkPage
// with its class name and the form's exceptions `boundTo`.
void expectDesignedPages(CTaxData_Form& form, const std::vector<DesignedPage>& pages,
                         const std::map<QString, CField*>& boundTo);

// Every amount entry on every page of the form, editable, read-only or disabled, is at least
// 116 x 25, as the designed layouts make them.
void expectAmountEntriesFullSize(CTaxData_Form& form);

// Every label of the page that reads as a line code (five digits, maybe with the line's sign)
// stands white on black.
void expectLineCodesInBlack(const QWidget& page);

// A page built over a form of another class: filled, it binds nothing, and neither worksheet
// overload answers its lines (`single` of the title overload, `listed` of the list overload).
void expectNothingBoundOverAnotherForm(BaseTaxPage& page, int single, int listed);

// Edits one enabled input widget of each bound kind as a user does: its field takes the value
// and the page asks once for a recalculation naming the form and the field. Then each field
// is changed as a calculation would, and the page's refresh shows the new value.
void expectOneEditPerKindReachesItsField(BaseTaxPage& page);

// The same check over any page (form page or worksheet page) with its bindings, for the
// widgets whose names start with one of the prefixes; besides, every disabled amount or text
// entry is bound display-only.
std::map<PageBindings::Kind, int> expectEveryNamedWidgetBound(const QWidget& page, const PageBindings& bindings,
                                                              const FieldForName& fieldFor,
                                                              const QStringList& prefixes);

// Types text into an entry as a user does: everything selected, the keys, then Return.
void typeInto(QLineEdit* edit, const QString& text);

// Types an amount into the page's amount entry of that name: the field takes it and the page
// asks once for a recalculation, naming the form and the field.
void expectEditReachesField(BaseTaxPage& page, const QString& name, const CFloatField& field);

// After a recalculation has changed the field, the page's refresh shows it in the entry of that
// name ("1,234.50"), and asks for no recalculation itself.
void expectRefreshShows(BaseTaxPage& page, const QString& name, CFloatField& field);

// The spacer items of a layout and of the layouts inside it.
int countSpacers(const QLayout* layout);

// The page's own widgets by class name.
std::map<QString, int> classCounts(const QWidget* page);

// A page's layout: the widgets of some classes, the spacer items, every item in cells of its own.
struct LayoutCase {
    const char* cls;
    std::map<QString, int> widgets;
    int spacers;
};

// Expects the pages of the forms, in order, to be laid out as the cases.
void expectLayouts(const std::vector<CTaxData_Form*>& forms, const std::vector<LayoutCase>& layouts);

// A line and the one worksheet page a form page opens for it (cls null: none), over `data`,
// with the form page as parent and the caller's title left alone.
struct SingleSheetCase {
    BaseTaxPage* page;
    int line;
    const char* cls;
    CWSBaseData* data;
};
void expectSingleSheets(const std::vector<SingleSheetCase>& cases);

// A line and the worksheet pages a form page appends for it to a list of two pages, over
// `added` in order, after the two; the count returned is the list's size.
struct ListSheetCase {
    BaseTaxPage* page;
    int line;
    std::vector<CWSBaseData*> added;
};
void expectListSheets(const std::vector<ListSheetCase>& cases);

// The cells that more than one item of a grid of the page covers, as "grid (row, column)";
// empty when every widget and spacer has its cells to itself.
QStringList sharedCells(const QWidget* page);

// Runs `act` on the worksheet dialog once it is shown modally (call it before the dialog opens).
void whenDialogShows(std::function<void(WorksheetDialog*)> act);

// A form (or slip) with its pages, created by the form as the return tab asks for them, then
// bound and filled. deps, when given, are the return's dependants the form sees.
struct ShownForm {
    std::unique_ptr<CTaxData_Form> form;
    QWidget tab;
    std::list<BaseTaxPage*> pages;

    explicit ShownForm(CTaxData_Form* made, DependantInfoStruct* deps = nullptr);
    ~ShownForm();
    BaseTaxPage* page(size_t i = 0) const
    {
        auto it = pages.begin();
        std::advance(it, std::min(i, pages.size() - 1));
        return *it;
    }
    template <class W>
    W* widget(const char* name, size_t pageIndex = 0) const
    {
        W* w = page(pageIndex)->template findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace pagetest
