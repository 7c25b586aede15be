#pragma once

// Canadian postal-code prefixes and the jurisdictions they belong to.
class CPostCodeInfo {
public:
    static CPostCodeInfo* GetInstance();
    // Jurisdiction code (1..13) of a postal code's first three characters; 0 when the
    // text is not a Canadian prefix.
    int ProvFromPostCode(const char* first3) const;
    bool IsPostCodeFromProv(const char* text, int code) const;
};
