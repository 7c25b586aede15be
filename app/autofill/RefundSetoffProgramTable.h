#pragma once
#include <QString>
#include <map>
#include <mutex>
#include <string>

// The refund set-off programs: English abbreviation -> contact text (telephone, or the other
// contact when no telephone is given), read from a comma-separated list in Latin-1. One table
// for the whole program, loaded on the first look-up under a guard so that two threads
// looking up at once load it once; afterwards it is only read.
class RefundSetoffProgramTable {
public:
    static RefundSetoffProgramTable& instance();

    // The contact text of the program as UTF-8; empty for a code that is not a key (exact match,
    // blanks included).
    std::string lookup(const std::string& code);

    // Reads a list in the program resource's format into a table: the header line is skipped;
    // a line with fewer than four fields is passed over; the first line of an abbreviation wins.
    // A list that cannot be read gives an empty table.
    static std::map<std::string, std::string> load(const QString& path);

    static const char* const kResourcePath;

private:
    RefundSetoffProgramTable() = default;
    std::once_flag m_loaded;
    std::map<std::string, std::string> m_phones;
};

// The contact text of a refund set-off program; the first call loads the table.
std::string LookupRefundSetoffPhone(const std::string& code);
