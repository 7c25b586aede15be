#pragma once
#include <QScrollArea>

class BaseTaxPage;

// The scroll area around one page tab of a return, painted in the page background colour.
class ScrollTaxForm : public QScrollArea {
    Q_OBJECT
public:
    ScrollTaxForm(const QString& backgroundColour, QWidget* parent, BaseTaxPage* content);

    BaseTaxPage* getCtntWgt() const { return m_content; }
    // A colour name or "#rrggbb"; an invalid name leaves the colour as it was.
    void setBKColor(const QString& colour);
    QString bkColor() const { return m_colour; }

private:
    BaseTaxPage* m_content;
    QString m_colour;
};
