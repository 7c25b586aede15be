// Every form, slip and interview object the factories and the Ontario plug-in make finds each
// of its fields, and each of its worksheets' fields, by name through its class index exactly as
// a search down its list finds it.
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "DocumentTestSupport.h"
#include "TaxDataFactory.h"
#include <QCoreApplication>
#include <memory>

namespace {

CField* searchDownTheList(const std::vector<CField*>& fields, const CString& name)
{
    for (CField* f : fields)
        if (f->name() == name)
            return f;
    return nullptr;
}

// Every registered name, a name no field carries and a cut name of each list.
template <class Holder>
int expectSameAsSearch(const Holder& holder, const std::string& what)
{
    int checked = 0;
    const std::vector<CField*>& fields = holder.fields();
    for (const CField* f : fields) {
        const CField* expected = searchDownTheList(fields, f->name());
        EXPECT_EQ(holder.findField(f->name()), expected) << what << " " << f->name().c_str();
        EXPECT_EQ(holder.findField(f->name().c_str()), expected) << what << " " << f->name().c_str();
        ++checked;
    }
    for (const CString& absent : {CString("fld_no_such_line"), CString(""),
                                  fields.empty() ? CString("fld") : fields.front()->name().Left(3)})
        EXPECT_EQ(holder.findField(absent), searchDownTheList(fields, absent)) << what << " " << absent.c_str();
    return checked;
}

int expectFormSameAsSearch(const CTaxData_Form& form, const std::string& what)
{
    int checked = expectSameAsSearch(form, what);
    for (const CWSBaseData* ws : form.worksheets())
        checked += expectSameAsSearch(*ws, what + " " + ws->getName().c_str());
    return checked;
}

class FieldIndex : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }
    DependantInfoStruct m_deps;
};

} // namespace

TEST_F(FieldIndex, EveryObjectTheFactoriesMakeFindsItsFieldsAsASearchDownItsListWould)
{
    int objects = 0;
    int fields = 0;
    // Two of each, so that the second finds its own fields through the index the first made.
    for (int copy = 0; copy < 2; ++copy) {
        for (unsigned id = 1; id <= FORM_MAX; ++id)
            if (std::unique_ptr<CTaxData_Form> form{CreateTaxFormData(id)}) {
                fields += expectFormSameAsSearch(*form, "form " + std::to_string(id));
                ++objects;
            }
        for (unsigned id = 1; id <= 64; ++id)
            if (std::unique_ptr<CTaxData_Form> slip{CreateSlipData(id)}) {
                fields += expectFormSameAsSearch(*slip, "slip " + std::to_string(id));
                ++objects;
            }
        for (int kind = 1; kind <= 5; ++kind) {
            std::unique_ptr<CTaxData_Form> data{CreateWizardData(kind)};
            ASSERT_TRUE(data) << kind;
            fields += expectFormSameAsSearch(*data, "interview " + std::to_string(kind));
            ++objects;
        }
        std::unique_ptr<CTaxData_Form> note{CreateTaxNote()};
        ASSERT_TRUE(note);
        fields += expectFormSameAsSearch(*note, "note");

        CMultiProvsTaxMgr set(1, &m_deps);
        ASSERT_TRUE(set.LoadProvince(PROV_ON, false));
        int ontario = 0;
        for (int id = 1; id <= FORM_MAX; ++id)
            if (CTaxData_Form* form = set.NewFormData(ENUMTYPE_FORM(id), false)) {
                fields += expectFormSameAsSearch(*form, "Ontario form " + std::to_string(id));
                ++ontario;
                if (!set.FreeFormData(form, false))
                    delete form;
            }
        EXPECT_GE(ontario, 3);  // ON428, ON479 and ON-BEN at least
        if (CTaxData_Form* data = set.NewWizardData())
            fields += expectFormSameAsSearch(*data, "Ontario interview");
        set.FreeWizardData();
        objects += ontario;
    }
    EXPECT_GT(objects, 100);
    EXPECT_GT(fields, 10000);
}
