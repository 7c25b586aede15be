#include "PageTestSupport.h"
#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "WorksheetDialog.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <set>
#include <gtest/gtest.h>
#include <algorithm>
#include <list>

namespace pagetest {

FieldForName fieldsOf(const CTaxData_Form& form)
{
    return [&form](const QString& name) -> CField* {
        if (CField* f = form.findField(CString(name)))
            return f;
        if (name.endsWith(QLatin1String("_1")))
            return form.findField(CString(name.chopped(2)));
        return nullptr;
    };
}

namespace {

std::map<PageBindings::Kind, int> checkNamedWidgets(const QWidget& page, const PageBindings& b, const FieldForName& fieldFor,
                                                    const QStringList& prefixes, bool disabledShownOnly)
{
    int fieldWidgets = 0;
    for (QObject* o : page.findChildren<QObject*>()) {
        const QString name = o->objectName();
        const bool named = std::any_of(prefixes.begin(), prefixes.end(),
                                       [&name](const QString& prefix) { return name.startsWith(prefix); });
        if (!named || qobject_cast<QRadioButton*>(o))
            continue;
        ++fieldWidgets;
        const PageBindings::Binding* found = b.find(o);
        if (!found) {
            ADD_FAILURE() << name.toStdString() << " is not bound";
            continue;
        }
        EXPECT_EQ(found->name, name);
        CField* expected = fieldFor(name);
        EXPECT_NE(expected, nullptr) << name.toStdString() << " names no field";
        EXPECT_EQ(found->field, expected) << name.toStdString();
        auto* entry = qobject_cast<QLineEdit*>(o);
        if (disabledShownOnly && entry && !entry->isEnabled()) {
            EXPECT_TRUE(found->kind == PageBindings::Kind::ShownAmount || found->kind == PageBindings::Kind::ShownText)
                << name.toStdString() << " is disabled but not display-only";
        }
    }
    EXPECT_EQ(b.all().size(), size_t(fieldWidgets)) << "bindings without a field widget";

    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << box->objectName().toStdString();
    for (QComboBox* list : page.findChildren<QComboBox*>())
        EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << list->objectName().toStdString();
    for (QDateEdit* date : page.findChildren<QDateEdit*>())
        EXPECT_TRUE(date->calendarPopup()) << date->objectName().toStdString();
    for (QButtonGroup* g : page.findChildren<QButtonGroup*>())
        for (QAbstractButton* button : g->buttons())
            EXPECT_EQ(g->id(button), button->objectName().mid(g->objectName().size() + 1).toInt())
                << button->objectName().toStdString();

    std::map<PageBindings::Kind, int> kinds;
    for (const PageBindings::Binding& binding : b.all())
        ++kinds[binding.kind];
    return kinds;
}

} // namespace

std::map<PageBindings::Kind, int> expectEveryFieldWidgetBound(const BaseTaxPage& page, const FieldForName& fieldFor)
{
    return checkNamedWidgets(page, page.bindings(), fieldFor, {QStringLiteral("fld_")}, false);
}

std::map<PageBindings::Kind, int> expectEveryNamedWidgetBound(const QWidget& page, const PageBindings& bindings,
                                                              const FieldForName& fieldFor,
                                                              const QStringList& prefixes)
{
    return checkNamedWidgets(page, bindings, fieldFor, prefixes, true);
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &ret);
}

namespace {

// The recalculations a page asks for while this lives.
struct CalcRequests {
    explicit CalcRequests(BaseTaxPage& page)
        : connection(QObject::connect(&page, &BaseTaxPage::signalCalc, &page,
                                      [this](CTaxData_Form* form, CField* field) { calls.emplace_back(form, field); }))
    {
    }
    // The page may outlive the recorder: a later request must not reach it.
    ~CalcRequests() { QObject::disconnect(connection); }
    CalcRequests(const CalcRequests&) = delete;
    CalcRequests& operator=(const CalcRequests&) = delete;

    QMetaObject::Connection connection;
    std::vector<std::pair<CTaxData_Form*, CField*>> calls;
};

bool isShownKind(PageBindings::Kind k)
{
    return k == PageBindings::Kind::ShownAmount || k == PageBindings::Kind::ShownText;
}

bool editable(const PageBindings::Binding& b)
{
    auto* w = qobject_cast<QWidget*>(b.widget);
    if (auto* g = qobject_cast<QButtonGroup*>(b.widget))
        w = g->buttons().isEmpty() ? nullptr : g->buttons().first();
    if (!w || !w->isEnabled())
        return false;
    // A masked entry takes only what its mask allows: the free entries are edited instead.
    auto* line = qobject_cast<QLineEdit*>(w);
    return !line || (!line->isReadOnly() && line->inputMask().isEmpty());
}

} // namespace

std::map<PageBindings::Kind, int> checkPage(const BaseTaxPage& page, const FieldForName& fieldFor, const PageExpectation& want)
{
    EXPECT_EQ(page.objectName(), want.objectName);
    EXPECT_EQ(page.size(), want.size) << want.objectName.toStdString();
    const PageBindings& b = page.bindings();
    QSet<const QObject*> checked;
    for (QObject* o : page.findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (name.isEmpty() || qobject_cast<QRadioButton*>(o) || name.startsWith(QLatin1String("qt_")))
            continue;
        const auto exception = want.boundTo.find(name);
        CField* own = fieldFor(name);
        bool named = want.byFieldName && own;
        for (const QString& prefix : want.prefixes)
            named = named || name.startsWith(prefix);
        if (!named && exception == want.boundTo.end())
            continue;
        if (!qobject_cast<QWidget*>(o) && !qobject_cast<QButtonGroup*>(o))
            continue;  // a layout named like a field is no widget
        const PageBindings::Binding* found = b.find(o);
        if (!found) {
            ADD_FAILURE() << want.objectName.toStdString() << ": " << name.toStdString() << " is not bound";
            continue;
        }
        checked.insert(o);
        EXPECT_EQ(found->name, name);
        if (exception != want.boundTo.end()) {
            EXPECT_EQ(found->field, exception->second) << name.toStdString();
        } else if (name.endsWith(QLatin1String("_1")) && own && own->name() != CString(name)) {
            // A display copy of the unsuffixed field.
            EXPECT_EQ(found->field, own) << name.toStdString();
            if (want.disabledCopies) {
                EXPECT_TRUE(isShownKind(found->kind)) << name.toStdString() << " is a copy and must be shown only";
                EXPECT_FALSE(static_cast<QWidget*>(o)->isEnabled()) << name.toStdString();
            }
        } else {
            EXPECT_NE(own, nullptr) << name.toStdString() << " names no field";
            EXPECT_EQ(found->field, own) << name.toStdString();
        }
        if (want.shownOnly.contains(name)) {
            EXPECT_TRUE(isShownKind(found->kind)) << name.toStdString() << " must be shown only";
        }
    }
    int bindings = 0;
    std::map<PageBindings::Kind, int> kinds;
    for (const PageBindings::Binding& binding : b.all()) {
        ++bindings;
        ++kinds[binding.kind];
        EXPECT_TRUE(checked.contains(binding.widget))
            << want.objectName.toStdString() << ": " << binding.name.toStdString() << " is bound but names no field";
    }
    EXPECT_EQ(bindings, checked.size()) << "a widget bound more than once";
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus) << box->objectName().toStdString();
    for (QComboBox* list : page.findChildren<QComboBox*>())
        EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus) << list->objectName().toStdString();
    for (QDateEdit* date : page.findChildren<QDateEdit*>())
        EXPECT_TRUE(date->calendarPopup()) << date->objectName().toStdString();
    for (QButtonGroup* g : page.findChildren<QButtonGroup*>())
        for (QAbstractButton* button : g->buttons())
            EXPECT_EQ(g->id(button), button->objectName().mid(g->objectName().size() + 1).toInt())
                << button->objectName().toStdString();
    return kinds;
}

void expectOneEditPerKindReachesItsField(BaseTaxPage& page)
{
    std::set<PageBindings::Kind> done;
    for (const PageBindings::Binding& b : page.bindings().all()) {
        if (done.count(b.kind) || isShownKind(b.kind) || !editable(b))
            continue;
        done.insert(b.kind);
        const std::string name = b.name.toStdString();
        CalcRequests calc(page);
        switch (b.kind) {
        case PageBindings::Kind::Amount: {
            auto* f = static_cast<CFloatField*>(b.field);
            const double typed = f->value == 12.0 ? 13.0 : 12.0;
            typeInto(static_cast<QLineEdit*>(b.widget), QString::number(typed));
            EXPECT_EQ(f->value, typed) << name;
            *f = 3.0;
            page.GetDataFromDoc();
            auto* edit = static_cast<DoubleLineEdit*>(b.widget);
            EXPECT_EQ(edit->text(), edit->format(3.0)) << name;
            break;
        }
        case PageBindings::Kind::Text: {
            auto* f = static_cast<CStringField*>(b.field);
            typeInto(static_cast<QLineEdit*>(b.widget), QStringLiteral("X"));
            EXPECT_EQ(f->value.toQString(), QStringLiteral("X")) << name;
            *f = "Y";
            page.GetDataFromDoc();
            EXPECT_EQ(static_cast<QLineEdit*>(b.widget)->text(), QStringLiteral("Y")) << name;
            break;
        }
        case PageBindings::Kind::Check: {
            auto* box = static_cast<QCheckBox*>(b.widget);
            const bool was = box->isChecked();
            box->click();
            EXPECT_EQ(b.field->toText().toQString().toInt() != 0, !was) << name;
            b.field->fromText(CString(was ? "1" : "0"));
            page.GetDataFromDoc();
            EXPECT_EQ(box->isChecked(), was) << name;
            break;
        }
        case PageBindings::Kind::Choice: {
            auto* g = static_cast<QButtonGroup*>(b.widget);
            auto* f = static_cast<CIntField*>(b.field);
            const int id = f->value == 0 ? 1 : 0;
            g->button(id)->click();
            EXPECT_EQ(f->value, id) << name;
            *f = 0;
            page.GetDataFromDoc();
            EXPECT_EQ(g->checkedId(), 0) << name;
            break;
        }
        case PageBindings::Kind::List: {
            auto* list = static_cast<QComboBox*>(b.widget);
            auto* f = static_cast<CIntField*>(b.field);
            const int row = list->currentIndex() == 1 ? 2 : 1;
            list->setCurrentIndex(row);
            EXPECT_EQ(f->value, list->itemData(row).toInt()) << name;
            *f = list->itemData(0).toInt();
            page.GetDataFromDoc();
            EXPECT_EQ(list->currentIndex(), 0) << name;
            break;
        }
        default:
            done.erase(b.kind);
            continue;
        }
        ASSERT_EQ(calc.calls.size(), 1u) << name;
        EXPECT_EQ(calc.calls[0].first, page.form()) << name;
        EXPECT_EQ(calc.calls[0].second, b.field) << name;
    }
    EXPECT_FALSE(done.empty()) << "no editable widget";
}

void expectEditReachesField(BaseTaxPage& page, const QString& name, const CFloatField& field)
{
    auto* edit = page.findChild<DoubleLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name.toStdString();
    ASSERT_FALSE(edit->isReadOnly()) << name.toStdString();
    CalcRequests calc(page);
    typeInto(edit, QStringLiteral("4321.5"));
    EXPECT_EQ(field.value, 4321.5) << name.toStdString();
    ASSERT_EQ(calc.calls.size(), 1u) << name.toStdString();
    EXPECT_EQ(calc.calls[0].first, page.form());
    EXPECT_EQ(calc.calls[0].second, &field);
}

void expectRefreshShows(BaseTaxPage& page, const QString& name, CFloatField& field)
{
    auto* edit = page.findChild<DoubleLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name.toStdString();
    CalcRequests calc(page);
    field = 1234.5;
    page.GetDataFromDoc();
    EXPECT_EQ(edit->text(), QStringLiteral("1,234.50")) << name.toStdString();
    EXPECT_TRUE(calc.calls.empty());
}

int countSpacers(const QLayout* layout)
{
    int n = 0;
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->spacerItem())
            ++n;
        else if (item->layout())
            n += countSpacers(item->layout());
    }
    return n;
}

std::map<QString, int> classCounts(const QWidget* page)
{
    std::map<QString, int> n;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        ++n[QString::fromLatin1(w->metaObject()->className())];
    return n;
}

void expectLayouts(const std::vector<CTaxData_Form*>& forms, const std::vector<LayoutCase>& layouts)
{
    Pages pages;
    for (CTaxData_Form* form : forms)
        for (auto& page : pagesOf(*form))
            pages.push_back(std::move(page));
    ASSERT_EQ(pages.size(), layouts.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        const LayoutCase& l = layouts[i];
        SCOPED_TRACE(l.cls);
        ASSERT_STREQ(pages[i]->metaObject()->className(), l.cls);
        const std::map<QString, int> widgets = classCounts(pages[i].get());
        for (const auto& [cls, n] : l.widgets)
            EXPECT_EQ(widgets.count(cls) ? widgets.at(cls) : 0, n) << cls.toStdString();
        EXPECT_EQ(countSpacers(pages[i]->layout()), l.spacers);
        EXPECT_EQ(sharedCells(pages[i].get()), QStringList());
    }
}

void expectSingleSheets(const std::vector<SingleSheetCase>& cases)
{
    for (const SingleSheetCase& c : cases) {
        SCOPED_TRACE(c.line);
        QString title = QStringLiteral("unchanged");
        std::unique_ptr<PpgWizardPage> sheet(c.page->getWorksheetEditDlg(c.line, 0, title));
        if (c.cls) {
            ASSERT_NE(sheet, nullptr);
            EXPECT_STREQ(sheet->metaObject()->className(), c.cls);
            EXPECT_EQ(sheet->worksheetData(), c.data);
            EXPECT_EQ(sheet->parent(), c.page);
        } else {
            EXPECT_EQ(sheet, nullptr);
        }
        EXPECT_EQ(title, QStringLiteral("unchanged"));
    }
}

void expectListSheets(const std::vector<ListSheetCase>& cases)
{
    for (const ListSheetCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::list<PpgWizardPage*> list{nullptr, nullptr};
        QString title = QStringLiteral("unchanged");
        EXPECT_EQ(c.page->getWorksheetEditDlg(c.line, 0, title, list), 2 + int(c.added.size()));
        EXPECT_EQ(title, QStringLiteral("unchanged"));
        ASSERT_EQ(list.size(), 2 + c.added.size());
        EXPECT_EQ(list.front(), nullptr);
        std::vector<CWSBaseData*> sheets;
        for (auto it = std::next(list.begin(), 2); it != list.end(); ++it)
            sheets.push_back((*it)->worksheetData());
        EXPECT_EQ(sheets, c.added);
        for (PpgWizardPage* p : list)
            delete p;
    }
}

QStringList sharedCells(const QWidget* page)
{
    QStringList shared;
    for (const QGridLayout* grid : page->findChildren<QGridLayout*>()) {
        std::set<std::pair<int, int>> taken;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            for (int r = row; r < row + rows; ++r)
                for (int c = column; c < column + columns; ++c)
                    if (!taken.emplace(r, c).second)
                        shared << QStringLiteral("%1 (%2, %3)").arg(grid->objectName()).arg(r).arg(c);
        }
    }
    return shared;
}

void whenDialogShows(std::function<void(WorksheetDialog*)> act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<WorksheetDialog*>(w); d && d->isVisible()) {
                act(d);
                return;
            }
        }
    });
}

void expectPagesBound(CTaxData_Form& form, const std::vector<const char*>& classes,
                      const std::vector<const char*>& shown, const FieldForName& fieldFor)
{
    QWidget parent;
    std::list<BaseTaxPage*> pages;
    EXPECT_EQ(form.getUIPages(pages, &parent), 1);
    ASSERT_EQ(pages.size(), classes.size());
    size_t i = 0;
    for (BaseTaxPage* page : pages) {
        EXPECT_STREQ(page->metaObject()->className(), classes[i]);
        EXPECT_TRUE(page->findChild<QWidget*>(QString::fromLatin1(shown[i]))) << shown[i];
        page->syncData();
        expectEveryFieldWidgetBound(*page, fieldFor);
        ++i;
    }
}

ShownForm::ShownForm(CTaxData_Form* made, DependantInfoStruct* deps) : form(made)
{
    if (deps)
        form->SetDepInfo(deps);
    EXPECT_EQ(form->getUIPages(pages, &tab), 1);
    for (BaseTaxPage* p : pages)
        p->syncData();
}

ShownForm::~ShownForm() = default;

void expectDesignedPages(CTaxData_Form& form, const std::vector<DesignedPage>& wanted,
                         const std::map<QString, CField*>& boundTo)
{
    Pages pages = pagesOf(form);
    ASSERT_EQ(pages.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        BaseTaxPage& page = *pages[i];
        SCOPED_TRACE(wanted[i].cls);
        EXPECT_STREQ(page.metaObject()->className(), wanted[i].cls);
        EXPECT_EQ(page.pageNumber(), int(i) + 1);
        PageExpectation want;
        want.objectName = QLatin1String(wanted[i].cls);
        want.boundTo = boundTo;
        EXPECT_EQ(checkPage(page, fieldsOf(form), want), wanted[i].kinds);
        std::set<std::string> copies;
        for (const PageBindings::Binding& b : page.bindings().all())
            if (b.name.endsWith(QLatin1String("_1")) && !form.findField(CString(b.name)))
                copies.insert(b.name.toStdString());
        EXPECT_EQ(copies, wanted[i].copies);
    }
}

void expectAmountEntriesFullSize(CTaxData_Form& form)
{
    for (auto& page : pagesOf(form))
        for (auto* amount : page->findChildren<DoubleLineEdit*>()) {
            EXPECT_GE(amount->minimumWidth(), 116) << amount->objectName().toStdString();
            EXPECT_GE(amount->minimumHeight(), 25) << amount->objectName().toStdString();
        }
}

void expectLineCodesInBlack(const QWidget& page)
{
    for (auto* label : page.findChildren<QLabel*>()) {
        const int code = label->text().left(5).toInt();
        if (code >= 10000 && code < 100000) {
            EXPECT_EQ(label->styleSheet(), QStringLiteral("background: black; color: white"))
                << label->text().toStdString();
        }
    }
}

void expectNothingBoundOverAnotherForm(BaseTaxPage& page, int single, int listed)
{
    page.syncData();
    EXPECT_TRUE(page.bindings().all().empty());
    std::list<PpgWizardPage*> list;
    QString title;
    EXPECT_EQ(page.getWorksheetEditDlg(listed, 0, title, list), 0);
    EXPECT_TRUE(list.empty());
    std::unique_ptr<PpgWizardPage> none(page.getWorksheetEditDlg(single, 0, title));
    EXPECT_EQ(none, nullptr);
}

Pages pagesOf(CTaxData_Form& form, QWidget* parent)
{
    std::list<BaseTaxPage*> list;
    EXPECT_EQ(form.getUIPages(list, parent), 1);
    Pages pages;
    for (BaseTaxPage* p : list) {
        p->syncData();
        pages.emplace_back(p);
    }
    return pages;
}

} // namespace pagetest
