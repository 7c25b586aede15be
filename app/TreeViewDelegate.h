#pragma once
#include <QStyledItemDelegate>

// Paints the form tree's selection as a soft band with a bar on the left instead of the
// style's own selection.
class TreeViewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The band's colour for the palette's base colour: lighter on a light base.
    static QColor BandColour(const QColor& base);
};
