#include "ScrollTaxForm.h"
#include "BaseTaxPage.h"

ScrollTaxForm::ScrollTaxForm(const QString& backgroundColour, QWidget* parent, BaseTaxPage* content)
    : QScrollArea(parent), m_content(content)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (content)
        setWidget(content);  // the page's event receiver stays the tab that created it
    setBKColor(backgroundColour);
}

void ScrollTaxForm::setBKColor(const QString& colour)
{
    const QColor c(colour);
    if (!c.isValid())
        return;
    m_colour = colour;
    // Through the palette of the viewport, not a style sheet, so that the badges and entries
    // of the page keep their own looks; the page itself fills no background.
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, c);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}
