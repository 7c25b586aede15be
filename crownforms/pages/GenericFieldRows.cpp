#include "GenericFieldRows.h"
#include "CField.h"
#include "CStringField.h"
#include "DoubleLineEdit.h"
#include "FormkitTypes.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

namespace GenericFieldRows {

namespace {

// "PadAmount" -> {"Pad", "Amount"}; "SIN" stays whole; "T4Total" -> {"T4", "Total"}.
QStringList splitWords(const QString& name)
{
    QStringList words;
    for (const QString& part : name.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        static const QRegularExpression word(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+[A-Za-z]?"));
        auto it = word.globalMatch(part);
        bool any = false;
        while (it.hasNext()) {
            words << it.next().captured();
            any = true;
        }
        if (!any)
            words << part;
    }
    return words;
}

QString captionFromWords(QStringList words)
{
    // Leading type marks of the names ("bOwnAmount", "nLanguage", "m_iCount") say nothing.
    while (words.size() > 1) {
        const QString& w = words.first();
        if (w == QLatin1String("m") || w == QLatin1String("b") || w == QLatin1String("n")
            || w == QLatin1String("i") || w == QLatin1String("d") || w == QLatin1String("str"))
            words.removeFirst();
        else
            break;
    }
    for (int i = 0; i < words.size(); ++i) {
        QString& w = words[i];
        const bool acronym = w.size() > 1 && w == w.toUpper();
        if (acronym)
            continue;
        w = i == 0 ? w.left(1).toUpper() + w.mid(1) : w.toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

QString defaultCaption(const CField& field)
{
    QString name = QString(field.name());
    QString prefix;
    if (name.startsWith(QLatin1String("fld_")))
        name = name.mid(4);
    else if (name.startsWith(QLatin1String("box_"))) {
        name = name.mid(4);
        prefix = QStringLiteral("Box ");
    }
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(name).hasMatch()) {
        if (!prefix.isEmpty())
            return prefix + name;
        return QStringLiteral("Line %1").arg(field.lineId() > 0 ? field.lineId() : name.toInt());
    }
    QString caption = prefix + captionFromWords(splitWords(name));
    if (caption.isEmpty())
        caption = QString(field.name());
    if (field.lineId() > 0)
        caption += QStringLiteral(" (line %1)").arg(field.lineId());
    if (field.kind() == CField::Percent)
        caption += QStringLiteral(" (%)");
    return caption;
}

bool isCalculated(const CField& field)
{
    if (field.kind() == CField::Float || field.kind() == CField::Percent)
        return field.isCalculated() || !field.isEntry();
    return field.isCalculated();
}

bool isShown(const CField& field) { return field.isInVersion(formkit::kCurrentFileVersion); }

std::vector<Row> build(const std::vector<CField*>& fields, QGridLayout* grid, QWidget* parent, int firstRow)
{
    std::vector<Row> rows;
    int r = firstRow;
    for (CField* f : fields) {
        if (!f || !isShown(*f))
            continue;
        Row row;
        row.field = f;
        const QString name = QString(f->name());
        switch (f->kind()) {
        case CField::Float:
        case CField::Percent:
        case CField::Int: {
            auto* e = new DoubleLineEdit(parent);
            if (f->kind() == CField::Int)
                e->m_decimals = 0;
            e->setMinimumSize(116, 25);
            if (isCalculated(*f)) {
                e->setReadOnly(true);
                e->setToolTip(QObject::tr("Calculated from the form's other lines."));
            }
            row.editor = e;
            break;
        }
        case CField::String: {
            auto* e = new StringLineEdit(parent);
            if (const auto* s = dynamic_cast<const CStringField*>(f))
                if (s->maxLength() > 0)
                    e->setMaxLength(s->maxLength());
            e->setMinimumSize(116, 25);
            row.editor = e;
            break;
        }
        case CField::Bool:
            row.editor = new StyledCheckBox(parent);
            break;
        case CField::Date: {
            auto* e = new StyledDateEdit(parent);
            e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            e->setMinimumSize(116, 25);
            row.editor = e;
            break;
        }
        }
        if (!row.editor)
            continue;
        row.editor->setObjectName(name);
        row.caption = new QLabel(defaultCaption(*f), parent);
        row.caption->setObjectName(QStringLiteral("caption_") + name);
        row.caption->setWordWrap(true);
        row.caption->setBuddy(row.editor);
        grid->addWidget(row.caption, r, 0);
        grid->addWidget(row.editor, r, 1);
        ++r;
        rows.push_back(row);
    }
    return rows;
}

} // namespace GenericFieldRows
