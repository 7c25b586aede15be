#pragma once
// Helpers shared by the Ontario form suites: record fixtures, storage round trips, field
// filling, and the call order in which the Ontario manager drives ON428.
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "MyDataStream.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_ON_Tax.h"
#include <QBuffer>
#include <QFile>
#include <QTextStream>
#include <string>
#include <vector>

namespace ontest {

struct FieldRow {
    int position;
    std::string name;
    std::string kind;
    int line;
    std::string maxLength;
    unsigned int version;
    std::string entry;
    std::string calculated;
};

struct WorksheetRow {
    int position;
    std::string name;
    std::string className;
};

struct Fixture {
    std::vector<FieldRow> fields;
    std::vector<WorksheetRow> worksheets;
};

inline Fixture readFixture(const char* fileName)
{
    Fixture fx;
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(fileName));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return fx;
    QTextStream in(&f);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList p = line.split(' ', Qt::SkipEmptyParts);
        if (p.size() == 4 && p[0] == "W")
            fx.worksheets.push_back({p[1].toInt(), p[2].toStdString(), p[3].toStdString()});
        else if (p.size() == 8)
            fx.fields.push_back({p[0].toInt(), p[1].toStdString(), p[2].toStdString(), p[3].toInt(),
                                 p[4].toStdString(), p[5].toUInt(), p[6].toStdString(), p[7].toStdString()});
    }
    return fx;
}

inline std::string kindName(const CField& f)
{
    switch (f.kind()) {
    case CField::Float: return "amount";
    case CField::Int: return "choice";
    case CField::Bool: return "check";
    case CField::String: return "text";
    case CField::Date: return "date";
    case CField::Percent: return "percent";
    }
    return "?";
}

inline QByteArray save(CTaxData_Form& form, unsigned int version = formkit::kCurrentFileVersion)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    form.Serialize(version, "", ar);
    return bytes;
}

// True when the stream stayed sound and every byte was used.
inline bool load(CTaxData_Form& form, const QByteArray& bytes, unsigned int version = formkit::kCurrentFileVersion)
{
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    form.Serialize(version, "", ar);
    return ar.ok() && buf.atEnd();
}

// Gives every field of a list a value of its own, different from its default.
inline void fillFields(const std::vector<CField*>& fields, int seed)
{
    int i = seed;
    for (CField* f : fields) {
        ++i;
        if (auto* a = dynamic_cast<CFloatField*>(f))
            a->value = i + 0.25;
        else if (auto* c = dynamic_cast<CIntField*>(f))
            c->value = i;
        else if (auto* b = dynamic_cast<CBoolField*>(f))
            b->value = 1;
        else if (auto* t = dynamic_cast<CStringField*>(f))
            t->value = CString::asprintf("v%d", i);
        else if (auto* d = dynamic_cast<CDateField*>(f))
            d->value = QDate(2024, 1, 1).addDays(i);
    }
}

inline void fillEverything(CTaxData_Form& form)
{
    fillFields(form.fields(), 0);
    int seed = 1000;
    for (CWSBaseData* w : form.worksheets()) {
        fillFields(w->fields(), seed);
        seed += 100;
    }
}

// The Ontario brackets of the year as the manager's table holds them.
inline const STRUCT_TAX_STAIRS_JURISDICTION& ontarioBrackets()
{
    static STRUCT_TAX_STAIRS_JURISDICTION table = [] {
        STRUCT_TAX_STAIRS_JURISDICTION t;
        t.addLevel(0.0, 0.0505, 0.0);
        t.addLevel(52886.0, 0.0915, 2670.74);
        t.addLevel(105775.0, 0.1116, 7510.09);
        t.addLevel(150000.0, 0.1216, 12445.60);
        t.addLevel(220000.0, 0.1316, 20957.60);
        return t;
    }();
    return table;
}

// A person resident in Ontario with no income allocated elsewhere (the manager's 100 without
// a T2203).
inline void residentInOntario(TaxData_ON_Tax& on)
{
    on.setMainTaxProvince(9);
    on.fld_t2203_on_percent = 100.0;
}

// A full-year Ontario resident with the given taxable and net income, as the manager loads them.
inline void loadIncome(TaxData_ON_Tax& on, double taxableIncome)
{
    residentInOntario(on);
    on.fld_t1_260 = taxableIncome;
    double threshold = 0.0, rate = 0.0, tax = 0.0;
    ontarioBrackets().CalcAlgoForSetFieldsToCalcTax(taxableIncome, threshold, rate, tax);
    on.fld_base_inc = threshold;
    on.fld_tax_rate = rate;
    on.fld_base_tax = tax;
    on.fld_F23600 = taxableIncome;
    on.m_dNetIncomeForCredit = taxableIncome;
}

// The manager's call order, without the forms it reads in between.
inline void runOntarioTax(TaxData_ON_Tax& on)
{
    on.CalculateBeforeS11();
    on.CalculateBeforeForeignTaxCredit(true);
    on.CalculateBeforeForeignTaxCredit(false);
    on.CalculateAfterForeignTaxCredit();
    on.CalculateAfterLiftCredit();
    on.CalculateTax();
}

} // namespace ontest
