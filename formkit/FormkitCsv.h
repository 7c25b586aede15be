#pragma once
#include "CString.h"
#include <string>
#include <vector>

// Comma-separated text and whole-file reading.

// Splits comma-separated text into rows of cells, in file order and column order. A cell in
// double quotes may hold commas, line ends and doubled quotes ("" for one "); blanks around a
// cell are kept. Lines end with LF or CRLF (a lone CR too); a blank line (nothing, or blanks
// only) makes no row; a last line without an end counts. A first line is a row like any other:
// no header is skipped. An unclosed quote takes the rest of the text into its cell. Returns the
// number of rows appended. A leading UTF-8 byte-order mark is skipped.
int ParseCSV(const std::string& text, std::vector<std::vector<std::string>>& rows);

// Reads a whole file into `content` (its bytes as they are). The file may hold at most
// blockKiB x blocks KiB (4 MiB for 64, 64); `content` is changed only on success. Returns 0
// when the whole file is in `content`; 1 when it does not exist or cannot be opened; 2 when it
// is too large; 3 when reading fails part way.
int loadFileToString(const CString& path, std::string& content, int blockKiB, int blocks);
