// Dates typed whole into the date entry of form pages, and its calendar.
#include "FormkitClock.h"
#include "PageTestFixture.h"
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A shown window with the date entry and a second entry to move on to.
struct DateWindow {
    QWidget window;
    StyledDateEdit* date;
    QLineEdit* next;
    DateWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        date = new StyledDateEdit(&window);
        date->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        date->setCalendarPopup(true);
        next = new QLineEdit(&window);
        layout->addWidget(date);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Gives the entry focus as Tab does, types the keys and presses Tab.
    void typeAndTab(const QString& keys)
    {
        date->setFocus(Qt::TabFocusReason);
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(date, &press);
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(date, &tab);
    }
};

} // namespace

TEST(DateEntry, TypedDatesAreRead)
{
    struct Case {
        const char* typed;
        QDate date;  // null: no date
    };
    const Case cases[] = {
        {"2025-03-15", QDate(2025, 3, 15)}, {"20250315", QDate(2025, 3, 15)}, {"2025/3/5", QDate(2025, 3, 5)},
        {"1958-04-30", QDate(1958, 4, 30)}, {"2025-13-01", QDate()},          {"2025-02-29", QDate()},
        {"202503", QDate()},                {"", QDate()},                    {"1799-12-31", QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyledDateEdit::parseTypedDate(QString::fromLatin1(c.typed)), c.date) << c.typed;
}

TEST(DateEntry, ABlankEntryTakesADateTypedWholeAndKeepsIt)
{
    for (const char* typed : {"2025-03-15", "20250315", "2025/3/15"}) {
        DateWindow w;
        int changes = 0;
        QObject::connect(w.date, &QDateEdit::dateChanged, [&changes](const QDate&) { ++changes; });
        w.typeAndTab(QString::fromLatin1(typed));
        EXPECT_TRUE(w.next->hasFocus()) << typed;
        EXPECT_EQ(w.date->nullableDate(), QDate(2025, 3, 15)) << typed;
        EXPECT_EQ(w.date->text(), "2025/03/15") << typed;
        EXPECT_EQ(changes, 1) << typed;
    }
}

TEST(DateEntry, ABlankEntryLeftAloneOrWithNoDateStaysBlank)
{
    for (const char* typed : {"", "2025-13-45", "99"}) {
        DateWindow w;
        int changes = 0;
        QObject::connect(w.date, &QDateEdit::dateChanged, [&changes](const QDate&) { ++changes; });
        w.typeAndTab(QString::fromLatin1(typed));
        EXPECT_TRUE(w.date->isBlank()) << typed;
        EXPECT_EQ(w.date->text().trimmed(), "") << typed;
        EXPECT_EQ(changes, 0) << typed;
    }
}

TEST(DateEntry, AFullySelectedDateIsReplacedAndEscapeKeepsIt)
{
    DateWindow w;
    w.date->setNullableDate(QDate(1990, 5, 6));
    w.date->setFocus(Qt::TabFocusReason);
    w.date->selectAll();
    for (const QChar c : QStringLiteral("2001")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w.date, &press);
    }
    EXPECT_TRUE(w.date->isTypingDate());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w.date, &escape);
    EXPECT_EQ(w.date->nullableDate(), QDate(1990, 5, 6));

    w.date->selectAll();
    for (const QChar c : QStringLiteral("20010203")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w.date, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.date, &enter);
    EXPECT_EQ(w.date->nullableDate(), QDate(2001, 2, 3));
}

TEST(DateEntry, ABlankEntryOpensItsCalendarInTheTaxYear)
{
    FormkitClock::setFixed(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    DateWindow w;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(w.date->width() - 5, w.date->height() / 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.date, &press);
    ASSERT_TRUE(w.date->calendarWidget());
    EXPECT_EQ(w.date->calendarWidget()->yearShown(), 2025);
    EXPECT_EQ(w.date->calendarWidget()->monthShown(), 3);
    w.date->calendarWidget()->window()->hide();
    FormkitClock::setFixed(QDateTime());
}

TEST(DateEntry, ADateTypedOnAPageIsWrittenToItsFieldOnce)
{
    PageForm form;
    PageUnderTest page(&form);
    page.syncData();
    page.show();
    QApplication::setActiveWindow(&page);
    CalcRecorder calc(&page);
    page.date->setFocus(Qt::TabFocusReason);
    for (const QChar c : QStringLiteral("20250704")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(page.date, &press);
    }
    EXPECT_FALSE(form.fld_date.value.isValid());  // nothing until the date is complete
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(page.date, &enter);
    EXPECT_EQ(form.fld_date.value, QDate(2025, 7, 4));
    EXPECT_EQ(calc.calls.size(), 1u);
}
