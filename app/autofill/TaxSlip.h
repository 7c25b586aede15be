#pragma once
#include "CString.h"
#include <map>
#include <string>

class CTaxData_Form;
class TiXmlElement;

// One information slip as the tax authority's auto-fill service delivered it: its boxes by
// box number, its tax year and version, and the texts its kind keeps of its own. A slip writes
// its part of the tax data report and fills a slip form of the return. Kinds 19 (T5008) and
// 20 (RRSP contribution receipt) fill no slip form: the return reads them itself.
class TaxSlip {
public:
    static constexpr int kKindT5008 = 19;
    static constexpr int kKindRRSPReceipt = 20;

    explicit TaxSlip(int kind) : kind(kind) {}
    virtual ~TaxSlip();
    TaxSlip(const TaxSlip&) = delete;
    TaxSlip& operator=(const TaxSlip&) = delete;

    // The display name of the kind.
    virtual const char* GetSlipName() const;
    // A child without a box number: an issuer name is kept.
    virtual void SetNamedValue(const std::string& name, const std::string& text);
    // The kind's own reading, after ParseCommon.
    virtual int ParseSlipElement(const TiXmlElement* slip);
    // The kind's own report lines.
    virtual int WriteHtml(CString& report, int index) = 0;
    // Fills a new slip form of the return; a missing form or one of another class is left alone.
    virtual int FillSlipForm(CTaxData_Form* form) = 0;

    // Reads the tax year, the boxes and the named children.
    void ParseCommon(const TiXmlElement* slip);
    // The box read as a number (not trimmed); 0 when not delivered.
    double GetBoxAmount(const std::string& box) const;
    // The box's text, trimmed; empty when not delivered.
    std::string GetBoxText(const std::string& box) const;
    CString GetBoxCString(const std::string& box) const;
    // The box's text as delivered (not trimmed); empty when not delivered.
    std::string ownText(const std::string& box) const;

    // Report: the heading with the 1-based index, the tax year and version lines.
    void WriteHtmlHeader(CString& report, int index) const;
    // "label: value" when the trimmed value is not empty and is not the omission text (any case).
    bool WriteBoxLine(CString& report, const std::string& box, const char* label, const char* omit) const;
    // The delivered boxes that have a label, in box-number order; returns the delivered boxes walked.
    int WriteLabelledBoxes(CString& report) const;

    const int kind;
    std::string taxYearText;
    std::string versionDescription;
    std::string issuerName;
    // Box number -> delivered text, ordered byte-wise ("104" before "15").
    std::map<std::string, std::string> boxValues;
    using LabelMap = std::map<std::string, std::string>;
    // Box number -> report label: the kind's table; null for the kinds that write their own lines.
    const LabelMap* boxLabels = nullptr;

protected:
    // Whether an element name ends with the ending (a namespace prefix does not matter).
    static bool nameEndsWith(const std::string& name, const char* ending);
    // The element's text; empty when it has none.
    static std::string textOf(const TiXmlElement* element);
    // For every child with text, the first ending its name has takes the text; with
    // unboxedOnly, children carrying a box number are passed over.
    static void readByEnding(const TiXmlElement* slip,
                             std::initializer_list<std::pair<const char*, std::string*>> endings, bool unboxedOnly);
    // Field setters by name; a field missing from the form is passed over.
    static void setAmount(CTaxData_Form* form, const char* field, double value);
    static void setFlag(CTaxData_Form* form, const char* field, bool value);
    static void setText(CTaxData_Form* form, const char* field, const CString& value);
    static void setInt(CTaxData_Form* form, const char* field, int value);
    // box_<n> = amount of box n for every n listed.
    void setBoxAmounts(CTaxData_Form* form, std::initializer_list<const char*> boxes) const;
    // The one-line writer with a delivered text.
    static void line(CString& report, const char* label, const std::string& value, const char* omit = "");
};
