#include "PageTestSupport.h"
#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "WorksheetDialog.h"
#include <QApplication>
#include <QTimer>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLayout>
#include <QRadioButton>
#include <gtest/gtest.h>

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

std::map<PageBindings::Kind, int> expectEveryFieldWidgetBound(const BaseTaxPage& page, const FieldForName& fieldFor)
{
    const PageBindings& b = page.bindings();
    int fieldWidgets = 0;
    for (QObject* o : page.findChildren<QObject*>()) {
        const QString name = o->objectName();
        if (!name.startsWith(QLatin1String("fld_")) || qobject_cast<QRadioButton*>(o))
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

} // namespace pagetest
