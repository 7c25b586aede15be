#include "RefundSetoffProgramTable.h"
#include "FormkitCsv.h"

// Outside any namespace, as Qt's resource initialiser must be.
static void initAutofillResources() { Q_INIT_RESOURCE(tdd); }

const char* const RefundSetoffProgramTable::kResourcePath = ":/tdd/tdd/cde-elements-25b.csv";

RefundSetoffProgramTable& RefundSetoffProgramTable::instance()
{
    static RefundSetoffProgramTable table;
    return table;
}

std::map<std::string, std::string> RefundSetoffProgramTable::load(const QString& path)
{
    std::map<std::string, std::string> phones;
    std::string text;
    if (!loadFileToString(path, text))
        return phones;
    const std::vector<std::vector<std::string>> lines = ParseCSV(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string>& fields = lines[i];
        if (fields.size() < 4)
            continue;
        const std::string& key = fields[1];
        if (phones.count(key))
            continue;
        // Counted from the end, so that a quoted value with commas earlier on the line does not matter.
        const std::string& phone = fields[fields.size() - 2];
        const std::string& value = phone.empty() ? fields.back() : phone;
        phones[key] = QString::fromLatin1(value.data(), int(value.size())).toUtf8().toStdString();
    }
    return phones;
}

std::string RefundSetoffProgramTable::lookup(const std::string& code)
{
    std::call_once(m_loaded, [this]() {
        initAutofillResources();
        m_phones = load(QString::fromLatin1(kResourcePath));
    });
    auto it = m_phones.find(code);
    return it == m_phones.end() ? std::string() : it->second;
}

std::string LookupRefundSetoffPhone(const std::string& code) { return RefundSetoffProgramTable::instance().lookup(code); }
