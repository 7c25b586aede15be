#include "SlipPages.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "GenericFormPage.h"
#include "MyEvent.h"
#include "StyledComboBox.h"
#include <QGridLayout>
#include <QPushButton>
#include <QStringList>

namespace SlipPages {

void leaveOff(GenericFormPage* page, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        page->hideField(QString::fromUtf8(name));
}

namespace {
// The names of the page's rows before (or from) the named field on.
QStringList rowNames(const GenericFormPage* page, const char* name, bool before)
{
    QStringList out;
    bool reached = false;
    for (const GenericFieldRows::Row& row : page->rows()) {
        const QString field = QString(row.field->name());
        reached = reached || field == QString::fromUtf8(name);
        if (reached != before)
            out << field;
    }
    return out;
}
} // namespace

void leaveOffFrom(GenericFormPage* page, const char* name)
{
    for (const QString& field : rowNames(page, name, false))
        page->hideField(field);
}

void leaveOffBefore(GenericFormPage* page, const char* name)
{
    for (const QString& field : rowNames(page, name, true))
        page->hideField(field);
}

void showProvinceList(GenericFormPage* page, const char* fieldName)
{
    auto* list = new CT1ComboBox(page);
    list->LoadProvs();
    page->setEditor(QString::fromUtf8(fieldName), list);
}

void showChoiceList(GenericFormPage* page, const char* fieldName, std::initializer_list<const char*> answers)
{
    auto* list = new StyledComboBox(page);
    int code = 0;
    for (const char* answer : answers)
        list->addItem(QObject::tr(answer), code++);
    page->setEditor(QString::fromUtf8(fieldName), list);
}

namespace {
void sendDeleteSlip(BaseTaxPage* page)
{
    const CTaxData_Form* slip = page->form();
    MyEvent event(EventDeleteSlip, slip ? slip->typeId() : 0);
    page->sendToReceiver(&event);
}
} // namespace

void connectDeleteButton(BaseTaxPage* page)
{
    for (const char* name : {"btnDELETE_THIS_SLIP", "pushButton"}) {
        auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (!button)
            continue;
        QObject::connect(button, &QPushButton::clicked, page, [page]() { sendDeleteSlip(page); });
        return;
    }
}

void addDeleteButton(GenericFormPage* page, const char* objectName)
{
    auto* button = new QPushButton(QObject::tr("Delete this slip"), page);
    button->setObjectName(QString::fromUtf8(objectName));
    QGridLayout* grid = page->rowsLayout();
    grid->addWidget(button, grid->rowCount(), 1);
    QObject::connect(button, &QPushButton::clicked, page, [page]() { sendDeleteSlip(page); });
}

} // namespace SlipPages
