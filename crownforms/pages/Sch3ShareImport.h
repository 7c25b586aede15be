#pragma once
#include <QString>
#include <string>

class TaxData_Sch3;

// Share trades from comma-separated text into Schedule 3's extra share entries: each row of the
// text, up to the first kMostRowsPerFile, makes one entry from five chosen columns (counted from
// 1; 0, a negative column or one past a row's end gives 0 or an empty name). The whole text is
// parsed and the entries built aside first: the form changes only when the import succeeds.
class Sch3ShareImport {
public:
    static constexpr int kMostRowsPerFile = 1000;
    // The most extra entries Schedule 3 is given, appends included.
    static constexpr int kMostExtraEntries = 10000;

    struct Columns {
        int shares = 0;
        int name = 0;
        int proceeds = 0;
        int costBase = 0;
        int outlays = 0;
    };
    enum Result { Imported, NoRows, TooManyEntries, OutOfMemory };

    // Append: the rows follow the current entries; otherwise they replace them. On any result
    // but Imported the entries and both counts stay as they were. rowsTaken, when given,
    // receives the number of rows imported.
    static Result apply(TaxData_Sch3& form, const std::string& content, const Columns& columns, bool append,
                        int* rowsTaken = nullptr);
    // The text of a column field as a column number: 0 when it is not a whole number.
    static int columnOf(const QString& text);
};
