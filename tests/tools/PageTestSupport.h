// The page check the page suites share: every field widget of a form page is bound once, to
// the field of its own name. Generic over BaseTaxPage/CTaxData_Form.
#pragma once
#include "PageBindings.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class BaseTaxPage;
class CField;
class CFloatField;
class QLineEdit;
class CTaxData_Form;
class QLayout;
class QWidget;
class WorksheetDialog;

namespace pagetest {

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

// Runs `act` on the worksheet dialog once it is shown modally (call it before the dialog opens).
void whenDialogShows(std::function<void(WorksheetDialog*)> act);

} // namespace pagetest
