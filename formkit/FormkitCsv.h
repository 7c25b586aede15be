#pragma once
#include <QString>
#include <string>
#include <vector>

// Comma-separated texts.

// The whole file (a resource path such as ":/tdd/list.csv" too) as bytes; false and an empty
// text when it cannot be read.
bool loadFileToString(const QString& path, std::string& text);

// Splits the text into lines of fields. Lines end with LF or CR LF; a blank line gives no
// line. A field in double quotes may hold commas and line ends, and "" inside it stands for
// one quote. The empty field after a line's closing comma does not count. A quote left open
// at the end of the text ends its field there (the line is kept with what was read).
// Fields are kept as they stand, blanks included. A leading UTF-8 byte-order mark is skipped.
std::vector<std::vector<std::string>> ParseCSV(const std::string& text);
