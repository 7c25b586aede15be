// Comma-separated text: quotes, embedded commas and line ends, CRLF, blank lines; and reading
// a whole file with its size limit.
#include "FormkitCsv.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Rows = std::vector<std::vector<std::string>>;
Rows parse(const std::string& text)
{
    Rows rows;
    const int added = ParseCSV(text, rows);
    EXPECT_EQ(added, int(rows.size()));
    return rows;
}
} // namespace

TEST(FormkitCsv, ParsesRowsAndCells)
{
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"crlf and no last end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"blank lines", "\n a \n\r\n  \nx\n", {{" a "}, {"x"}}},
        {"quotes", "\"Alder, Mills\",\"say \"\"hi\"\"\",3\n", {{"Alder, Mills", "say \"hi\"", "3"}}},
        {"line end in quotes", "\"two\nlines\",1\n", {{"two\nlines", "1"}}},
        {"empty cells", ",,\n", {{"", "", ""}}},
        {"byte-order mark", "\xEF\xBB\xBFname,1\n", {{"name", "1"}}},
        {"unclosed quote", "\"open,1\n2", {{"open,1\n2"}}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.text), c.rows);
    }
}

TEST(FormkitCsv, LoadsWholeFilesWithinTheLimit)
{
    QTemporaryDir dir;
    const QString small = dir.filePath("small.csv");
    QFile f(small);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a,b\n1,2\n");
    f.close();
    std::string content = "kept";
    EXPECT_EQ(loadFileToString(CString(small), content, 64, 64), 0);
    EXPECT_EQ(content, "a,b\n1,2\n");
    content = "kept";
    EXPECT_EQ(loadFileToString(CString(dir.filePath("none.csv")), content, 64, 64), 1);
    EXPECT_EQ(content, "kept");
    // 1 KiB x 4 blocks: 4 096 bytes at most.
    QFile big(dir.filePath("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(4097, 'x'));
    big.close();
    EXPECT_EQ(loadFileToString(CString(big.fileName()), content, 1, 4), 2);
    EXPECT_EQ(content, "kept");
}
