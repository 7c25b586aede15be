#pragma once
// A small reader of the PDF files the report maker writes: enough to tell a well-formed file
// (header, cross-reference table whose offsets land on their objects, trailer, end marker)
// and to give its pages with their text lines.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace pdfcheck {

struct Pdf {
    QString problem;                  // empty when the file is well-formed
    std::vector<QStringList> pages;  // the text lines of each page, in page order
    bool ok() const { return problem.isEmpty(); }
    QString text() const
    {
        QStringList all;
        for (const QStringList& p : pages)
            all << p;
        return all.join(QLatin1Char('\n'));
    }
};

// The object "id 0 obj ... endobj" that starts at offset.
inline QByteArray objectAt(const QByteArray& bytes, int offset, int id)
{
    const QByteArray head = QByteArray::number(id) + " 0 obj";
    if (offset < 0 || bytes.mid(offset, head.size()) != head)
        return QByteArray();
    const int end = bytes.indexOf("endobj", offset);
    return end < 0 ? QByteArray() : bytes.mid(offset + head.size(), end - offset - head.size());
}

inline int reference(const QByteArray& object, const char* key)
{
    const QRegularExpression re(QStringLiteral("%1 (\\d+) 0 R").arg(QRegularExpression::escape(QLatin1String(key))));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(object));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The string operands of a content stream, with their escapes undone (octal as Latin-1).
inline QStringList stringsOf(const QByteArray& content)
{
    QStringList out;
    for (int i = 0; i < content.size(); ++i) {
        if (content[i] != '(')
            continue;
        QString s;
        int depth = 1;
        for (++i; i < content.size() && depth > 0; ++i) {
            const char c = content[i];
            if (c == '\\' && i + 1 < content.size()) {
                const char e = content[++i];
                if (e >= '0' && e <= '7') {
                    int value = 0, n = 0;
                    while (n < 3 && i < content.size() && content[i] >= '0' && content[i] <= '7') {
                        value = value * 8 + (content[i] - '0');
                        ++i;
                        ++n;
                    }
                    --i;
                    s += QChar(value);
                } else {
                    s += QLatin1Char(e == 'n' ? '\n' : e);
                }
            } else if (c == '(') {
                ++depth;
                s += QLatin1Char(c);
            } else if (c == ')') {
                if (--depth > 0)
                    s += QLatin1Char(c);
            } else {
                s += QChar(uchar(c));
            }
        }
        --i;
        out << s;
    }
    return out;
}

inline Pdf read(const QByteArray& bytes)
{
    Pdf pdf;
    if (!bytes.startsWith("%PDF-")) {
        pdf.problem = QStringLiteral("no %PDF- header");
        return pdf;
    }
    if (!bytes.trimmed().endsWith("%%EOF")) {
        pdf.problem = QStringLiteral("no %%EOF at the end");
        return pdf;
    }
    const int startxref = bytes.lastIndexOf("startxref");
    bool ok = false;
    const int xref = startxref < 0 ? -1 : bytes.mid(startxref + 9, 24).trimmed().split('\n').first().toInt(&ok);
    if (!ok || bytes.mid(xref, 4) != "xref") {
        pdf.problem = QStringLiteral("startxref does not point at the cross-reference table");
        return pdf;
    }
    // "xref\n0 N\n" then N entries of 20 bytes.
    const int sectionLine = bytes.indexOf('\n', xref) + 1;
    const int entriesStart = bytes.indexOf('\n', sectionLine) + 1;
    const QList<QByteArray> section = bytes.mid(sectionLine, entriesStart - sectionLine - 1).split(' ');
    const int count = section.size() == 2 ? section[1].toInt() : 0;
    std::map<int, int> offsets;
    for (int id = 0; id < count; ++id) {
        const QByteArray entry = bytes.mid(entriesStart + 20 * id, 20);
        if (entry.size() != 20 || (entry[17] != 'n' && entry[17] != 'f')) {
            pdf.problem = QStringLiteral("cross-reference entry %1 is malformed").arg(id);
            return pdf;
        }
        if (entry[17] == 'n') {
            offsets[id] = entry.left(10).toInt();
            if (objectAt(bytes, offsets[id], id).isEmpty()) {
                pdf.problem = QStringLiteral("object %1 is not where the table says").arg(id);
                return pdf;
            }
        }
    }
    const QByteArray trailer = bytes.mid(bytes.indexOf("trailer", entriesStart));
    const auto object = [&](int id) { return offsets.count(id) ? objectAt(bytes, offsets[id], id) : QByteArray(); };
    const QByteArray catalog = object(reference(trailer, "/Root"));
    const QByteArray tree = object(reference(catalog, "/Pages"));
    if (!catalog.contains("/Type /Catalog") || !tree.contains("/Type /Pages")) {
        pdf.problem = QStringLiteral("no catalog or page tree");
        return pdf;
    }
    const QRegularExpression countRe(QStringLiteral("/Count (\\d+)"));
    const int pageCount = countRe.match(QString::fromLatin1(tree)).captured(1).toInt();
    const int kidsStart = tree.indexOf("/Kids [");
    const QByteArray kids = tree.mid(kidsStart + 7, tree.indexOf(']', kidsStart) - kidsStart - 7);
    const QList<QByteArray> parts = kids.simplified().split(' ');
    for (int k = 0; k + 2 < parts.size(); k += 3) {
        const QByteArray page = object(parts[k].toInt());
        if (!page.contains("/Type /Page ") && !page.contains("/Type /Page\n")) {
            pdf.problem = QStringLiteral("a kid of the page tree is no page");
            return pdf;
        }
        const QByteArray content = object(reference(page, "/Contents"));
        const QRegularExpression lengthRe(QStringLiteral("/Length (\\d+)"));
        const int length = lengthRe.match(QString::fromLatin1(content)).captured(1).toInt();
        const int streamStart = content.indexOf("stream\n") + 7;
        if (streamStart < 7 || content.mid(streamStart + length).trimmed() != "endstream") {
            pdf.problem = QStringLiteral("a page's content stream does not have its length");
            return pdf;
        }
        pdf.pages.push_back(stringsOf(content.mid(streamStart, length)));
    }
    if (int(pdf.pages.size()) != pageCount)
        pdf.problem = QStringLiteral("the page tree counts %1 pages but holds %2").arg(pageCount).arg(pdf.pages.size());
    return pdf;
}

inline Pdf readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Pdf pdf;
        pdf.problem = QStringLiteral("cannot open ") + path;
        return pdf;
    }
    return read(f.readAll());
}

// The titles of the pages (each page's first line).
inline QStringList titles(const Pdf& pdf)
{
    QStringList out;
    for (const QStringList& p : pdf.pages)
        out << (p.isEmpty() ? QString() : p.first());
    return out;
}

} // namespace pdfcheck
