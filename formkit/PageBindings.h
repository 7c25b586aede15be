#pragma once
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

class CBoolField;
class CDateField;
class CField;
class CFloatField;
class CIntField;
class CStringField;
class DoubleLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class StyledDateEdit;

// The binding tables of a form page or worksheet page: for each kind of widget, a table from
// object name to widget (ordered by name) and a table from widget to field. A widget is bound
// once: binding it again, under any kind, replaces its earlier binding, and a name bound again
// replaces the widget it named.
//
// Moving values: load() shows every field in its widget; store() writes back what the user
// changed since the last load; commit() writes one widget the user has just edited. Shown
// (display-only) widgets are never written back.
class PageBindings {
public:
    enum class Kind { Amount, ShownAmount, Number, Text, ShownText, Check, Choice, List, Date, MultiLineText };

    struct Binding {
        Kind kind;
        QString name;
        QObject* widget;
        CField* field;
    };

    void addAmount(DoubleLineEdit* w, CFloatField* f);
    // An amount the calculation works out from other entries: it shows f, and what the user
    // types goes into entry instead, changed by the difference between the amount typed and
    // the amount shown, so that the line comes to the amount typed.
    void addAmount(DoubleLineEdit* w, CFloatField* f, CFloatField* entry);
    void addShownAmount(DoubleLineEdit* w, CFloatField* f);
    void addNumber(DoubleLineEdit* w, CIntField* f);  // a whole number
    void addText(QLineEdit* w, CStringField* f);
    void addShownText(QLineEdit* w, CStringField* f);
    void addCheck(QCheckBox* w, CBoolField* f);
    void addCheck(QCheckBox* w, CIntField* f);  // an integer flag, 0 or 1
    void addChoice(QButtonGroup* g, CIntField* f);
    void addList(QComboBox* w, CIntField* f);
    // A read-only date entry is display-only: shown, never written back.
    void addDate(StyledDateEdit* w, CDateField* f);
    // A text of several lines; load() leaves an editor that already shows its field alone, so
    // a refresh never moves the cursor of the user typing in it.
    void addMultiLineText(QPlainTextEdit* w, CStringField* f);

    void load();
    void store();
    // Writes the value of the widget into its field when the user changed it; returns the
    // field written, or null (not bound, display-only, not editable, unchanged, not valid).
    CField* commit(QObject* widget);
    // Shows the field of one widget again (after a refused entry).
    void reload(QObject* widget);

    // Every binding, by kind, then by name.
    std::vector<Binding> all() const;
    const Binding* find(const QObject* widget) const;
    bool isBound(const QObject* widget) const { return find(widget) != nullptr; }
    void clear();

    // Gives a group's buttons the ids 0, 1, 2 ... in the order of their object names'
    // numeric suffixes ("fld_490_0", "fld_490_1" ...).
    static void numberBySuffix(QButtonGroup* group);

    // The tables. Pages fill them through the add functions only, so that both tables of a
    // kind stay in step.
    std::map<QString, DoubleLineEdit*> floatEdits;
    std::map<DoubleLineEdit*, CFloatField*> floatEditFields;
    std::map<DoubleLineEdit*, CFloatField*> floatEntryFields;  // where a typed amount is kept
    std::map<QString, DoubleLineEdit*> floatCopies;
    std::map<DoubleLineEdit*, CFloatField*> floatCopyFields;
    std::map<QString, DoubleLineEdit*> intEdits;
    std::map<DoubleLineEdit*, CIntField*> intEditFields;
    std::map<QString, QLineEdit*> stringEdits;
    std::map<QLineEdit*, CStringField*> stringEditFields;
    std::map<QString, QLineEdit*> stringCopies;
    std::map<QLineEdit*, CStringField*> stringCopyFields;
    std::map<QString, QCheckBox*> checkBoxes;
    std::map<QCheckBox*, CField*> checkBoxFields;
    std::map<QString, QButtonGroup*> radioGroups;
    std::map<QButtonGroup*, CIntField*> radioGroupFields;
    std::map<QString, QComboBox*> comboBoxes;
    std::map<QComboBox*, CIntField*> comboBoxFields;
    std::map<QString, StyledDateEdit*> dateEdits;
    std::map<StyledDateEdit*, CDateField*> dateEditFields;
    std::map<QString, QPlainTextEdit*> plainTextEdits;
    std::map<QPlainTextEdit*, CStringField*> plainTextEditFields;

private:
    template <class W, class F>
    void put(std::map<QString, W*>& names, std::map<W*, F*>& fields, W* w, F* f, Kind kind);
    void unbind(QObject* widget);
    // Whether the user can change a check box, choice, list, date or text of several lines.
    static bool userCanChange(const Binding& b);
    QVariant widgetValue(const Binding& b) const;
    void loadOne(const Binding& b);
    bool writeOne(const Binding& b);

    std::map<const QObject*, Binding> m_index;  // every binding by widget
    std::map<const QObject*, QVariant> m_shown;  // what the last load showed in each input
};
