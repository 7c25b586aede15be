#pragma once
// Small forms used by the formkit tests: one field of every kind and two worksheets.
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "FormTestSupport.h"
#include "MyDataStream.h"
#include <QBuffer>

class SampleWorksheet : public CWSBaseData {
public:
    SampleWorksheet() : fld_a(0.0, 0), fld_b(0, 0), fld_c(0, "", 80, formkit::kFirstFileVersion)
    {
        addField(fld_a, "fld_a");
        addField(fld_b, "fld_b");
        addField(fld_c, "fld_c");
    }
    CFloatField fld_a;
    CBoolField fld_b;
    CStringField fld_c;
};

class SampleForm : public CTaxData_Form {
public:
    explicit SampleForm(int id = 42)
        : CTaxData_Form(static_cast<ENUMTYPE_FORM>(id)), fld_amount(0.0, 10100), fld_choice(-1, FIELD_ATTR_NONE),
          fld_check(0, 0), fld_text(0, "(000)-0000000", 80, formkit::kFirstFileVersion), fld_date(0, FIELD_ATTR_NONE),
          fld_rate(0.0, 0, 0, formkit::kFirstFileVersion),
          fld_later(false, 7.5, 0, true, FIELD_ATTR_NONE, 0, 65813)
    {
        addField(fld_amount, "fld_amount");
        addField(fld_choice, "fld_choice");
        addField(fld_check, "fld_check");
        addField(fld_text, "fld_text");
        addField(fld_date, "fld_date");
        addField(fld_rate, "fld_rate");
        addField(fld_later, "fld_later");
        addWorksheet(ws1, "fld_ws_one");
        addWorksheet(ws2, "fld_ws_two");
        addFieldOldName("fld_check", "fld_check_old");
    }

    void fill()
    {
        fld_amount = 1234.56;
        fld_choice = 2;
        fld_check = true;
        fld_text = "Élise d'Arcy-Ünal";
        fld_date = QDate(1961, 2, 28);
        fld_rate = 13.0;
        fld_later = -42.25;
        ws1.fld_a = 10.5;
        ws1.fld_b = true;
        ws1.fld_c = "first";
        ws2.fld_a = -3.0;
        ws2.fld_c = "second";
    }

    CFloatField fld_amount;
    CIntField fld_choice;
    CBoolField fld_check;
    CStringField fld_text;
    CDateField fld_date;
    CPercentField fld_rate;
    CFloatField fld_later;  // first stored from version 65813
    SampleWorksheet ws1;
    SampleWorksheet ws2;
};

inline QByteArray storeForm(CTaxData_Form& form, unsigned int version = formkit::kCurrentFileVersion)
{
    return formtest::store(form, version);
}

// Loads into form; returns whether the stream stayed good.
inline bool loadForm(CTaxData_Form& form, const QByteArray& bytes, unsigned int version = formkit::kCurrentFileVersion)
{
    return formtest::loadStream(form, bytes, version, nullptr);
}
