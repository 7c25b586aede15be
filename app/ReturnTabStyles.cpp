#include "ReturnTabStyles.h"
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
const char kTreeSheet[] =
    "QTreeWidget {color: %3;background-color: %1;font-size: %2pt;border: none;outline: none;"
    "selection-background-color: transparent;}"
    "QTreeWidget::item {padding: 2px 4px;border: none;height: 22px;border-bottom: 1px dotted rgba(128, 128, 128, "
    "80);}"
    "QTreeWidget::item:selected {background-color: transparent;color: %3;font-weight: bold;}"
    "QTreeWidget::item:selected:active {background-color: transparent;color: %3;font-weight: bold;}"
    "QTreeWidget::item:selected:!active {background-color: transparent;color: %3;font-weight: bold;}"
    "QTreeWidget::item:hover {background-color: rgba(128, 128, 128, 20);}"
    "QTreeWidget::branch {background: transparent;}"
    "QTreeWidget::branch:has-siblings:!adjoins-item {border-left: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:has-siblings:adjoins-item {border-left: 1px dotted rgba(128, 128, 128, 100);"
    "border-bottom: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:!has-children:!has-siblings:adjoins-item {border-left: 1px dotted rgba(128, 128, 128, "
    "100);border-bottom: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:has-children:!has-siblings:closed,QTreeWidget::branch:closed:has-children:has-siblings "
    "{border-image: none;image: none;background: transparent;border-left: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:open:has-children:!has-siblings,QTreeWidget::branch:open:has-children:has-siblings "
    "{border-image: none;image: none;background: transparent;border-left: 1px dotted rgba(128, 128, 128, 100);}";

const char kPageSheet[] =
    "QWidget {color: %2;font-size: %1pt;margin-top: 1px;margin-bottom: 1px;} "
    "QPushButton {border:2px solid #8f8f91;min-width: 80px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);} "
    "QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 "
    "#f6f7fa);} "
    "QFrame[frameShape=\"4\"],QFrame[frameShape=\"5\"]{border:none; background:#E67112;} "
    "QLabel[frameShape=\"1\"]{border: 1px solid %3; padding: 2px;}";

const char kTabSheet[] =
    "QTabWidget::pane {border-top: 1px solid %2;background: %3;padding: 4px;}"
    "QTabBar::tab {background: %4;border: 1px solid %5;border-bottom-color: %2;border-top-left-radius: 3px;"
    "border-top-right-radius: 3px;min-width: 50px;height: 18px;padding: 1px 6px;color: %6;font-weight: normal;"
    "font-size: %1pt;}"
    "QTabBar::tab:selected, QTabBar::tab:hover {background: %7;}"
    "QTabBar::tab:selected {border-color: %2;border-bottom-color: %3;color: %8;font-weight: bold;}"
    "QTabBar::tab:!selected {margin-top: 2px;}";

// The tab bar keeps a small fixed size whatever the page font.
constexpr int kTabBarPoints = 8;
// The pages' layouts are drawn for a font two thirds of the tree's default size.
constexpr double kPageScale = 2.0 / 3.0;
constexpr int kSmallestPagePoints = 6;
// A description this long may wrap; shorter texts (captions, line numbers, badges) never do.
constexpr int kWrappingLength = 25;
constexpr int kNarrowestDescription = 60;
constexpr int kColumnSpacing = 3;
} // namespace

bool ReturnTabStyles::IsDark(const QString& background)
{
    QColor colour;
    colour.setNamedColor(background);
    return colour.isValid() && colour.lightness() < 128;
}

QString ReturnTabStyles::TreeStyleSheet(const QString& background, int points, bool dark)
{
    return QString::fromLatin1(kTreeSheet)
        .arg(background)
        .arg(points)
        .arg(dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"));
}

QString ReturnTabStyles::PageStyleSheet(int points, bool dark)
{
    return QString::fromLatin1(kPageSheet)
        .arg(points)
        .arg(dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"))
        .arg(dark ? QStringLiteral("#CCCCCC") : QStringLiteral("#333333"));
}

int ReturnTabStyles::PagePoints(int fontSize)
{
    return std::max(kSmallestPagePoints, int(std::lround(fontSize * kPageScale)));
}

void ReturnTabStyles::FitPageWidth(QWidget* page)
{
    if (!page)
        return;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->minimumWidth() > 0 || label->frameShape() != QFrame::NoFrame)
            continue;
        QString text = label->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        if (text.size() < kWrappingLength)
            continue;
        label->setWordWrap(true);
        label->setMinimumWidth(kNarrowestDescription);
    }
    for (QGridLayout* grid : page->findChildren<QGridLayout*>())
        grid->setHorizontalSpacing(std::min(grid->horizontalSpacing(), kColumnSpacing));
}

QString ReturnTabStyles::TabStyleSheet(const QString& background, bool dark)
{
    const QString pane = !dark && background.isEmpty() ? QStringLiteral("#FFFFFF") : background;
    const QString border = dark ? QStringLiteral("#404040") : QStringLiteral("#3C7EBB");
    const QString tab = dark ? QStringLiteral("#252526") : QStringLiteral("#E8F0FE");
    const QString tabBorder = dark ? QStringLiteral("#404040") : QStringLiteral("#B8C5D1");
    const QString text = dark ? QStringLiteral("#CCCCCC") : QStringLiteral("#2C5AA0");
    const QString selectedText = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#1A4480");
    // One pass, so that no colour text is read as a placeholder.
    return QString::fromLatin1(kTabSheet)
        .arg(QString::number(kTabBarPoints), border, pane, tab, tabBorder, text, pane, selectedText);
}

QString ReturnTabStyles::LeftFrameStyleSheet(bool dark)
{
    return QStringLiteral("QFrame {background-color: %1;border-radius: 4px;}")
        .arg(dark ? QStringLiteral("#252526") : QStringLiteral("#F8F9FB"));
}

QString ReturnTabStyles::RightFrameStyleSheet(bool dark)
{
    return QStringLiteral("QFrame {background-color: %1;border: 1px;border-radius: 4px;}")
        .arg(dark ? QStringLiteral("#252526") : QStringLiteral("#F8F9FB"));
}

QString ReturnTabStyles::FormDescriptionStyleSheet(bool dark)
{
    return QStringLiteral("QLabel {color: %1;font-size: 14pt;font-weight: bold;padding: 4px;}")
        .arg(dark ? QStringLiteral("#569CD6") : QStringLiteral("#2C5AA0"));
}

QString ReturnTabStyles::ResultLineStyleSheet(bool dark)
{
    return QStringLiteral("QLabel {color: %1;font-size: 10pt;padding: 2px;}")
        .arg(dark ? QStringLiteral("#CCCCCC") : QStringLiteral("#333333"));
}
