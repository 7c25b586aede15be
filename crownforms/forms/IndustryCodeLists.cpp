#include "IndustryCodeLists.h"
#include "FormkitFunctions.h"
#include <QString>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unordered_set>

namespace {

// Industry codes accepted without the list, in their fixed order (519130 occurs twice).
const char* const kBuiltInIndustryCodes[] = {
    "541310", "541215", "541350", "541340", "541330", "523990", "541360", "621600", "541320", "621500",
    "541212", "621210", "541110", "621330", "541120", "621300", "621110", "621400", "541700", "541400",
    "541370", "541213", "541380", "541940", "541990", "621900", "541190", "541900", "441100", "441300",
    "447110", "441200", "447190", "454300", "454110", "454210", "445310", "445120", "445200", "445110",
    "442110", "442200", "443100", "443146", "451310", "443145", "448100", "452110", "453110", "453220",
    "444130", "446100", "451120", "444110", "448300", "444200", "451140", "453210", "444190", "452900",
    "453900", "444120", "446110", "451220", "451130", "448210", "451110", "453310", "722320", "722410",
    "722310", "722511", "722512", "722330", "721310", "721200", "721100", "115210", "115110", "541611",
    "541800", "561400", "541514", "518210", "561300", "541620", "561210", "541612", "519130", "561600",
    "551100", "561110", "562900", "561500", "541515", "562110", "562210", "561900", "541619", "541690",
    "541870", "511100", "515210", "515100", "517410", "511211", "517100", "517210", "519100", "517910",
    "511212", "624410", "624200", "611600", "624100", "611710", "623000", "611000", "624310", "611690",
    "711410", "713100", "713200", "712100", "711213", "711500", "519130", "512120", "512130", "512110",
    "711100", "512190", "711300", "512200", "711319", "711211", "713900", "812900", "711218", "524291",
    "522000", "524210", "533110", "531120", "531190", "531112", "531320", "531212", "531211", "531310",
    "523000", "531130", "524299", "531390", "561740", "812300", "812200", "812100", "624120", "811412",
    "811121", "811112", "811122", "811192", "811310", "811210", "811430", "811111", "811411", "811420",
    "811199", "811119", "811490", "481000", "485510", "492110", "483100", "488500", "484100", "483200",
    "485210", "485320", "492200", "491110", "482100", "487110", "487990", "487210", "485410", "484200",
    "488100", "488210", "488400", "488300", "485310", "485110", "493100", "488990", "485990", "532100",
    "532400", "532200", "532310", "561722", "541920", "814110", "813000", "561700", "561510", "313111",
    "313112", "313113", "313114", "323113",
};

// A code list read once into a hashed set; a lookup never walks the list.
struct CodeList {
    std::unordered_set<std::string> codes;
    bool loaded = false;
};

// The numbers that begin the lines of a list resource, each as written by `format` (the
// section 4 codes are compared as three digits at least, "%03ld").
void loadOnce(CodeList& list, const QString& resource, const char* format)
{
    if (list.loaded)
        return;
    // A list that cannot be read leaves the set empty; it is not tried again.
    std::set<std::string> numbers;
    ReadNumberFromLineBeginIntoAList(resource, numbers);
    for (const std::string& entry : numbers)
        list.codes.insert(format ? CString::asprintf(format, std::strtol(entry.c_str(), nullptr, 10)).toStdStringUTF8()
                                 : entry);
    list.loaded = true;
}

CodeList& industryList()
{
    static CodeList list;
    return list;
}

CodeList& section4List()
{
    static CodeList list;
    return list;
}

} // namespace

int CheckNAICS(const char* text)
{
    if (!text || std::strlen(text) != 6)
        return 0;
    for (const char* code : kBuiltInIndustryCodes)
        if (std::strcmp(code, text) == 0)
            return 1;
    CodeList& list = industryList();
    loadOnce(list, QStringLiteral(":/misc/NAICS-2022.txt"), nullptr);
    return list.codes.count(text) ? 1 : 0;
}

bool IsValidSection4Code(const CString& code)
{
    if (code.IsEmpty())
        return true;
    CodeList& list = section4List();
    loadOnce(list, QStringLiteral(":/misc/section4.txt"), "%03ld");
    // The codes are digits; letters of a typed code are compared without their case.
    return list.codes.count(QString::fromUtf8(code.c_str()).toLower().toStdString()) != 0;
}
