#include "FormkitCsv.h"
#include <QFile>

namespace {

bool isBlankRow(const std::vector<std::string>& row)
{
    if (row.size() != 1)
        return false;
    return row[0].find_first_not_of(" \t") == std::string::npos;
}

} // namespace

int ParseCSV(const std::string& text, std::vector<std::vector<std::string>>& rows)
{
    int added = 0;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;   // inside a quoted part of the cell
    bool rowStarted = false;
    auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        if (!isBlankRow(row)) {
            rows.push_back(std::move(row));
            ++added;
        }
        row.clear();
        rowStarted = false;
    };
    const size_t n = text.size();
    // A byte-order mark that spreadsheet programs put first is not part of the first cell.
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (size_t i = start; i < n; ++i) {
        const char c = text[i];
        rowStarted = true;
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        switch (c) {
        case '"': quoted = true; break;
        case ',':
            row.push_back(std::move(cell));
            cell.clear();
            break;
        case '\r':
            if (i + 1 < n && text[i + 1] == '\n')
                ++i;
            endRow();
            break;
        case '\n': endRow(); break;
        default: cell += c; break;
        }
    }
    if (rowStarted)
        endRow();
    return added;
}

int loadFileToString(const CString& path, std::string& content, int blockKiB, int blocks)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const qint64 limit = qint64(blockKiB > 0 ? blockKiB : 0) * qint64(blocks > 0 ? blocks : 0) * 1024;
    if (file.size() > limit)
        return 2;
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit || (!file.isSequential() && bytes.size() != file.size()))
        return 3;
    content.assign(bytes.constData(), size_t(bytes.size()));
    return 0;
}
