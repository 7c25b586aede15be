#include "CPostCodeInfo.h"
#include "FormkitTypes.h"
#include <cctype>
#include <cstring>

CPostCodeInfo* CPostCodeInfo::GetInstance()
{
    static CPostCodeInfo instance;
    return &instance;
}

int CPostCodeInfo::ProvFromPostCode(const char* first3) const
{
    if (!first3)
        return PROV_NONE;
    char p[3] = {0, 0, 0};
    int n = 0;
    for (const char* c = first3; *c && n < 3; ++c) {
        if (*c == ' ' || *c == '-')
            continue;
        p[n++] = char(std::toupper(static_cast<unsigned char>(*c)));
    }
    // A prefix is letter, digit, letter.
    if (n < 3 || !std::isalpha(static_cast<unsigned char>(p[0])) || !std::isdigit(static_cast<unsigned char>(p[1]))
        || !std::isalpha(static_cast<unsigned char>(p[2])))
        return PROV_NONE;
    switch (p[0]) {
    case 'A': return PROV_NL;
    case 'B': return PROV_NS;
    case 'C': return PROV_PE;
    case 'E': return PROV_NB;
    case 'G': case 'H': case 'J': return PROV_QC;
    case 'K': case 'L': case 'M': case 'N': case 'P': return PROV_ON;
    case 'R': return PROV_MB;
    case 'S': return PROV_SK;
    case 'T': return PROV_AB;
    case 'V': return PROV_BC;
    case 'Y': return PROV_YT;
    case 'X':
        // Nunavut's prefixes are X0A, X0B and X0C; the rest of X is the Northwest Territories.
        return (p[1] == '0' && (p[2] == 'A' || p[2] == 'B' || p[2] == 'C')) ? PROV_NU : PROV_NT;
    default: return PROV_NONE;
    }
}

bool CPostCodeInfo::IsPostCodeFromProv(const char* text, int code) const
{
    return code != PROV_NONE && ProvFromPostCode(text) == code;
}
