#include "TreeViewDelegate.h"
#include <QPainter>

QColor TreeViewDelegate::BandColour(const QColor& base)
{
    return QColor(0, 120, 215, base.lightness() > 128 ? 25 : 40);
}

void TreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!(option.state & QStyle::State_Selected))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor base = option.palette.color(QPalette::Current, QPalette::Base);
    painter->fillRect(option.rect.adjusted(2, 1, -2, -1), BandColour(base));
    painter->setPen(QPen(QColor(0, 120, 212), 3, Qt::SolidLine));
    painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->restore();
}
