#include "AnnexlibForms.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FormTestSupport.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Gives every registered field a value unlike its default and unlike its neighbours'.
void fillDistinct(CTaxData_Form& form)
{
    int i = 0;
    for (CField* f : form.fields()) {
        ++i;
        switch (f->kind()) {
        case CField::Float:
            static_cast<CFloatField*>(f)->value = 1000.25 * i + 0.125;
            break;
        case CField::Int:
            static_cast<CIntField*>(f)->value = 7 + i;
            break;
        case CField::Bool:
            static_cast<CBoolField*>(f)->value = 1;
            break;
        case CField::String:
            static_cast<CStringField*>(f)->value = CString::asprintf("Entrée %d, côté nord", i);
            break;
        case CField::Date:
            static_cast<CDateField*>(f)->value = QDate(2025, 1, 1).addDays(i);
            break;
        default:
            ADD_FAILURE() << "unexpected field kind in " << f->name().c_str();
        }
    }
}

QByteArray save(CTaxData_Form& form)
{
    bool ok = false;
    QByteArray bytes = formtest::store(form, formkit::kCurrentFileVersion, &ok);
    EXPECT_TRUE(ok);
    return bytes;
}

void load(CTaxData_Form& form, const QByteArray& bytes)
{
    bool atEnd = false;
    EXPECT_TRUE(formtest::loadStream(form, bytes, formkit::kCurrentFileVersion, &atEnd));
    EXPECT_TRUE(atEnd);
}

std::set<CField::Kind> kindsOf(const CTaxData_Form& form)
{
    std::set<CField::Kind> kinds;
    for (const CField* f : form.fields())
        kinds.insert(f->kind());
    return kinds;
}

} // namespace

class AnnexlibStorage : public ::testing::TestWithParam<int> {};

TEST_P(AnnexlibStorage, FilledFormSurvivesSaveAndLoad)
{
    std::unique_ptr<CTaxData_Form> filled(AnnexlibForms::create(GetParam()));
    std::unique_ptr<CTaxData_Form> loaded(AnnexlibForms::create(GetParam()));
    ASSERT_TRUE(filled && loaded);
    fillDistinct(*filled);
    ASSERT_TRUE(*loaded != *filled);

    QByteArray bytes = save(*filled);
    load(*loaded, bytes);
    EXPECT_FALSE(*loaded != *filled);
    EXPECT_EQ(save(*loaded), bytes);
}

TEST_P(AnnexlibStorage, FieldNamesAreUniqueFieldNames)
{
    // Records load by name: two fields of one name would swap values on reading.
    std::unique_ptr<CTaxData_Form> form(AnnexlibForms::create(GetParam()));
    std::set<std::string> names;
    for (const CField* f : form->fields()) {
        EXPECT_EQ(f->name().Left(4), CString("fld_")) << f->name().c_str();
        EXPECT_TRUE(names.insert(f->name().toStdStringUTF8()).second) << "twice: " << f->name().c_str();
    }
}

INSTANTIATE_TEST_SUITE_P(AllForms, AnnexlibStorage, ::testing::ValuesIn(AnnexlibForms::formIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Form" + std::to_string(info.param);
                         });

TEST(AnnexlibStorage, TheT183RoundTripCoversEveryFieldKind)
{
    TaxData_T183New t183;
    std::set<CField::Kind> expected{CField::Float, CField::Int, CField::Bool, CField::String, CField::Date};
    EXPECT_EQ(kindsOf(t183), expected);
}

TEST(AnnexlibStorage, ALoadedT183KeepsItsSigningDateAndTime)
{
    TaxData_T183New a;
    a.setSigningDateTime(QDateTime(QDate(2025, 4, 10), QTime(14, 5, 9)));
    a.setESignDateTime(QDateTime(QDate(2025, 4, 11), QTime(8, 0, 30)));
    TaxData_T183New b;
    load(b, save(a));
    EXPECT_TRUE(b.hasSignDate());
    EXPECT_EQ(b.fld_SignDate.value, QDate(2025, 4, 10));
    EXPECT_EQ(b.fld_SignTime.value, CString("14:05:09"));
    EXPECT_EQ(b.eSignDateTime(), QDateTime(QDate(2025, 4, 11), QTime(8, 0, 30)));
}

// The e-file password is a secret: it must not reach the return file, a copy or the text export.
template <class Form>
void checkPasswordStaysOut()
{
    const CString secret = "Zq7!kestrel-Password-0192";
    const CString control = "Zq7!kestrel-Control-0192";
    Form form;
    form.setEFilePassword(secret);
    form.fld_BusinessName = control;
    ASSERT_EQ(form.eFilePassword(), secret);

    QByteArray bytes = save(form);
    EXPECT_TRUE(bytes.contains(control.c_str()));  // the search does find a stored text
    EXPECT_FALSE(bytes.contains(secret.c_str()));
    EXPECT_FALSE(bytes.contains("kestrel-Password"));

    CString xml;
    form.SerializeXml(xml);
    EXPECT_LT(xml.Find("kestrel-Password"), 0);

    Form loaded;
    load(loaded, bytes);
    EXPECT_TRUE(loaded.eFilePassword().IsEmpty());

    Form copy;
    static_cast<CTaxData_Form&>(copy) = form;
    EXPECT_TRUE(copy.eFilePassword().IsEmpty());
    EXPECT_FALSE(copy != form);  // the password plays no part in comparing forms either
}

TEST(AnnexlibStorage, T183PasswordIsNeverStored) { checkPasswordStaysOut<TaxData_T183New>(); }

TEST(AnnexlibStorage, T185PasswordIsNeverStored) { checkPasswordStaysOut<TaxData_T185>(); }
