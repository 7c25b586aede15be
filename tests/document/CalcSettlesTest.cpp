// One calculation settles: a second calculation of the same return, or a calculation after
// saving and reopening it, changes no field of either person.
#include "CField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "DocumentTestSupport.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include <QCoreApplication>
#include <map>

namespace {

// Every field of every form, slip and interview record of both persons, by a readable key.
std::map<std::string, std::string> snapshot(ReturnFileData& data)
{
    std::map<std::string, std::string> out;
    auto addForm = [&](const std::string& prefix, const CTaxData_Form* form) {
        for (const CField* f : form->fields())
            out[prefix + f->name().toQString().toStdString()] = f->toText().toQString().toStdString();
        for (const CWSBaseData* ws : form->worksheets())
            for (const CField* f : ws->fields())
                out[prefix + "ws." + f->name().toQString().toStdString()] = f->toText().toQString().toStdString();
    };
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        IndividualTaxData* person = data.GetTaxDataByIndex(index);
        if (!person)
            continue;
        const std::string p = "p" + std::to_string(index) + ".";
        for (const TaxFormEntry* e : person->forms())
            if (e->pForm)
                addForm(p + "form" + std::to_string(e->nType) + "#" + std::to_string(e->nInstance) + ".", e->pForm);
        for (const TaxFormEntry* e : person->slips())
            if (e->pForm)
                addForm(p + "slip" + std::to_string(e->nType) + "#" + std::to_string(e->nInstance) + ".", e->pForm);
    }
    return out;
}

std::string differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after)
{
    std::string text;
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        const std::string old = it == before.end() ? "<none>" : it->second;
        if (old != value)
            text += key + ": " + old + " -> " + value + "\n";
    }
    for (const auto& [key, value] : before)
        if (!after.count(key))
            text += key + ": " + value + " -> <gone>\n";
    return text;
}

struct Case {
    int juris;
    int spouseJuris;  // 0: single
    double spouseInterest;
};

class CalcSettles : public DocumentTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }
};

} // namespace

TEST_P(CalcSettles, ASecondCalculationAndAReopenedFileChangeNothing)
{
    const Case c = GetParam();
    std::unique_ptr<ReturnFileData> data = newReturn(c.juris, c.spouseJuris);
    // A section 216 filer's return is the T1159; the others type their income on the T1.
    if (TaxData_T1New* t1 = data->GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()) {
        t1->fld_177 = 2;
        t1->fld_DOB = QDate(1980, 2, 3);
        t1->fld_ws_101 = 60000.0;
    }
    if (c.spouseJuris > 0) {
        TaxData_T1New* s = data->GetTaxDataByIndex(ReturnFileData::kPerson2)->GetT1();
        ASSERT_TRUE(s);
        s->fld_DOB = QDate(1985, 6, 1);
        s->fld_121 = c.spouseInterest;
    }

    data->Calculate(-1, nullptr);
    const auto once = snapshot(*data);
    data->Calculate(-1, nullptr);
    EXPECT_EQ(differences(once, snapshot(*data)), "");

    // Saving stamps the summary with the day; what is saved is what a reopened file computes.
    ASSERT_EQ(data->SaveFile(path("settle.r25"), 0), 0);
    const auto saved = snapshot(*data);
    std::unique_ptr<ReturnFileData> reopened;
    ASSERT_EQ(open(path("settle.r25"), reopened), 0);
    reopened->Calculate(-1, nullptr);
    EXPECT_EQ(differences(saved, snapshot(*reopened)), "");
}

INSTANTIATE_TEST_SUITE_P(CodesAndSpouses, CalcSettles,
                         ::testing::Values(Case{PROV_NR14, 0, 0.0}, Case{PROV_NR15, 0, 0.0}, Case{PROV_NR16, 0, 0.0},
                                           Case{PROV_NR14, PROV_ON, 6000.0}, Case{PROV_NR14, PROV_ON, 0.0},
                                           Case{PROV_NR15, PROV_ON, 6000.0}, Case{PROV_NR16, PROV_ON, 0.0},
                                           Case{PROV_NR14, PROV_NR14, 6000.0}, Case{PROV_NR16, PROV_NR14, 0.0}));
