#pragma once
// Returns for filing: a non-resident return made as the new-return wizard makes it, and
// readers of what the filing code writes.
#include "DocumentTestSupport.h"
#include "MyTiXmlHandle.h"
#include "NetfileGenObjParamStru.h"
#include "PreparerSettings.h"
#include "TaxData_T1New.h"
#include <QRegularExpression>
#include <map>

namespace filingtest {

// A deemed resident (line 17700, "for other reasons") of code 14, calculated.
inline std::unique_ptr<ReturnFileData> deemedResident()
{
    auto data = std::make_unique<ReturnFileData>(1);
    DataNewReturnBasic answers;
    answers.nJurisdiction = 14;
    answers.strFirstName = "Ada";
    answers.strLastName = "Quill";
    answers.nMaritalStatus = 5;
    EXPECT_EQ(data->InitNewReturn(answers), 0);
    TaxData_T1New* t1 = data->GetCurrentTaxData()->GetT1();
    t1->fld_177 = 3;
    t1->fld_SinNum = "130692544";
    t1->fld_iFirstTimeFiler = 1;
    data->Calculate(-1, nullptr);
    return data;
}

inline TaxData_T1New& t1Of(ReturnFileData& data) { return *data.GetCurrentTaxData()->GetT1(); }

// Filing records of one run into a fresh parameter record.
struct Records {
    CString text;
    int status = 0;
    NetfileGenObjParamStru param;
    explicit Records(unsigned char mode = 1)
    {
        param.mode = mode;
        param.recordText = &text;
        param.status = &status;
    }
    ~Records() { param.recordText = nullptr; }
    bool has(int code) const { return param.records.count(code) > 0; }
    CString value(int code) const
    {
        const auto it = param.records.find(code);
        return it == param.records.end() ? CString("<none>") : it->second;
    }
    // How often the record's element occurs in the text.
    int occurrences(int code) const
    {
        return QString(text).count(QStringLiteral("<t1:C%1>").arg(code));
    }
};

// A form standing in for one whose class is not in the program yet (a farming statement):
// it writes no records of its own.
class FormDouble : public CTaxData_Form {
public:
    explicit FormDouble(int type) : CTaxData_Form(ENUMTYPE_FORM(type)) {}
};

// The preparer settings filing reads, answered from a map for the length of a test.
struct Settings {
    std::map<std::string, CString> values;
    Settings()
    {
        PreparerSettings::setSource([this](const char* key) {
            const auto it = values.find(key);
            return it == values.end() ? CString() : it->second;
        });
    }
    ~Settings() { PreparerSettings::setSource({}); }
};

// The filing document parsed; the first element of each name found anywhere below root.
inline const TiXmlElement* findElement(const TiXmlElement* root, const char* name)
{
    if (!root)
        return nullptr;
    if (std::string(root->Value()) == name)
        return root;
    for (const TiXmlElement* c = root->FirstChildElement(); c; c = c->NextSiblingElement())
        if (const TiXmlElement* found = findElement(c, name))
            return found;
    return nullptr;
}

inline QString textOf(const TiXmlElement* root, const char* name)
{
    const TiXmlElement* e = findElement(root, name);
    const char* t = e ? e->GetText() : nullptr;
    return e ? QString::fromUtf8(t ? t : "") : QStringLiteral("<absent>");
}

} // namespace filingtest
