#include "FormkitCsv.h"
#include <QFile>

bool loadFileToString(const QString& path, std::string& text)
{
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    text.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

std::vector<std::vector<std::string>> ParseCSV(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    auto endLine = [&]() {
        // A closing comma leaves an empty field that does not count.
        if (!field.empty())
            fields.push_back(field);
        if (!fields.empty())
            lines.push_back(std::move(fields));
        fields.clear();
        field.clear();
    };
    const size_t n = text.size();
    // A byte-order mark that spreadsheet programs put first is not part of the first field.
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (size_t i = start; i < n; ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            inQuotes = true;
            break;
        case ',':
            fields.push_back(field);
            field.clear();
            break;
        case '\r':
            if (i + 1 < n && text[i + 1] == '\n')
                break;
            field += c;
            break;
        case '\n':
            endLine();
            break;
        default:
            field += c;
        }
    }
    endLine();
    return lines;
}
