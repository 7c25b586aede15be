// The form tables against the forms the program can make: every form has a title, each
// jurisdiction's rows name forms its plug-in makes, and the list of forms a user may add.
#include "AnnexlibForms.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "CrownformsForms.h"
#include "DocumentTestSupport.h"
#include "FormProvinces.h"
#include "GlobalTables.h"
#include "TaxDataFactory.h"
#include "TaxFormEntry.h"
#include <QCoreApplication>
#include <algorithm>
#include <set>
#include <string>

namespace {

class FormTables : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        CMultiProvsTaxMgr::SetPluginFolder(QCoreApplication::applicationDirPath());
    }

    // The forms of every factory: the federal libraries' and the Ontario plug-in's.
    std::vector<int> madeByFactories()
    {
        std::vector<int> ids = CrownformsForms::formIds();
        for (int id : AnnexlibForms::formIds())
            ids.push_back(id);
        CMultiProvsTaxMgr set(1, &m_deps);
        EXPECT_TRUE(set.LoadProvince(PROV_ON, false));
        for (int id = 1; id <= FORM_MAX; ++id)
            if (CTaxData_Form* form = set.NewFormData(ENUMTYPE_FORM(id), false)) {
                ids.push_back(id);
                if (!set.FreeFormData(form, false))
                    delete form;
            }
        return ids;
    }

    DependantInfoStruct m_deps;
};

} // namespace

TEST_F(FormTables, EveryFormTheProgramMakesHasATitle)
{
    const std::vector<int> ids = madeByFactories();
    for (int id : {24, 25, 26, 27, 58, 106, 140, 156, 159, 161, 165, 167, 168, 169, 170})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    for (int id : ids) {
        const char* caption = GlobalTables::formCaption(id);
        ASSERT_TRUE(caption) << "form " << id << " has no row";
        EXPECT_STRNE(caption, "") << id;
        // The tree shows the same title.
        TaxFormEntry entry{};
        entry.nType = id;
        CString title;
        GetFormEntryTitle(false, entry, title);
        EXPECT_EQ(title, CString(caption)) << id;
    }
    // The rows stay in form-id order, and each short name (a constant of the report maker's
    // type list) is a row's own.
    std::set<std::string> shortNames;
    for (int i = 0; i < Global_Forms_Num; ++i) {
        if (i > 0) {
            EXPECT_LT(Global_Forms_Info[i - 1].type, Global_Forms_Info[i].type) << Global_Forms_Info[i].type;
        }
        EXPECT_TRUE(shortNames.insert(Global_Forms_Info[i].shortName).second) << Global_Forms_Info[i].shortName;
    }
}

TEST_F(FormTables, TheTablesNameOnlyFormsTheirFactoriesMake)
{
    // Every federal row is a form of the federal libraries.
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const int id = Federal_Forms_Info[i].type;
        EXPECT_TRUE(CrownformsForms::isCrownForm(id) || AnnexlibForms::isAnnexForm(id)) << id;
        EXPECT_EQ(getFormProv(id), 0) << id;
    }
    // Ontario's rows are the Ontario plug-in's forms, claimed for Ontario.
    CMultiProvsTaxMgr set(1, &m_deps);
    ASSERT_TRUE(set.LoadProvince(PROV_ON, false));
    const ProvinceFormsRow* on = GlobalTables::provinceForms(PROV_ON);
    ASSERT_TRUE(on);
    std::set<int> mandatory;
    for (int i = 0; i < on->count; ++i) {
        const int id = on->forms[i].type;
        EXPECT_EQ(getFormProv(id), PROV_ON) << id;
        CTaxData_Form* form = set.NewFormData(ENUMTYPE_FORM(id), false);
        ASSERT_TRUE(form) << id;
        EXPECT_EQ(form->typeId(), id);
        if (!set.FreeFormData(form, false))
            delete form;
        if (on->forms[i].flag)
            mandatory.insert(id);
        EXPECT_EQ(IsFormMandatory(formkit::kEditionCode, PROV_ON, id), on->forms[i].flag != 0) << id;
        EXPECT_FALSE(IsFormMandatory(formkit::kEditionCode, PROV_NR14, id)) << id;
    }
    EXPECT_EQ(mandatory, (std::set<int>{24, 25, 140}));
    // The statement forms' rows say what the statement list says.
    for (int i = 0; i < Global_Forms_Num; ++i)
        EXPECT_EQ((Global_Forms_Info[i].flags & FormFlag_SFD) != 0, IsSFDForm(Global_Forms_Info[i].type))
            << Global_Forms_Info[i].type;
    // No jurisdiction above 13 has forms of its own.
    EXPECT_EQ(GlobalTables::provinceForms(PROV_NR14), nullptr);
}

TEST_F(FormTables, TheFormsAUserMayAdd)
{
    std::list<int> out;
    GetAvailableFormList({PROV_ON}, out);
    // Ontario's optional forms first, in their order.
    const std::list<int> ontario = {26, 27, 58, 106, 169, 170};
    ASSERT_GE(out.size(), ontario.size());
    EXPECT_TRUE(std::equal(ontario.begin(), ontario.end(), out.begin()));
    const std::set<int> offered(out.begin(), out.end());
    // Federal forms the user adds; never the return form, the summary, the forms the program
    // adds and removes itself, retired ones, or a statement form this version cannot make.
    for (int id : {3, 6, 29, 31, 35, 52, 96, 118, 156, 209})
        EXPECT_TRUE(offered.count(id)) << id;
    for (int id : {1, 93, 159, 161, 165, 167, 168, 2, 200, 24, 25, 140})
        EXPECT_FALSE(offered.count(id)) << id;
    // The rental, AgriStability, farming and fishing statements, the employment expense forms,
    // the business statements and the principal residence designations are offered last, as
    // statement forms.
    const std::list<int> statements = {12, 15, 21, 51, 59, 92, 125, 131, 147, 160};
    EXPECT_TRUE(std::equal(statements.rbegin(), statements.rend(), out.rbegin()));

    // Without a plug-in loaded, no provincial form.
    std::list<int> federalOnly;
    GetAvailableFormList({}, federalOnly);
    EXPECT_EQ(federalOnly.size() + ontario.size(), out.size());
    // Appended to what the list held.
    std::list<int> appended = {999};
    GetAvailableFormList({}, appended);
    EXPECT_EQ(appended.front(), 999);
}

TEST_F(FormTables, RetiredFormsAreDroppedWhenAFileIsRead)
{
    IndividualTaxData person(0, &m_deps);
    for (unsigned id : {2u, 5u, 151u, 166u, 198u})
        EXPECT_TRUE(person.IsFormDroppedOnLoad(id)) << id;
    EXPECT_FALSE(person.IsFormDroppedOnLoad(156));
}
