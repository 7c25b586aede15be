// Finding fields by name through the class index gives what a search down the list gave:
// the first field of a name, null for a name not registered; a file entry goes to the last
// field of its name, and a former name to its current field.
#include "FieldNameIndex.h"
#include "SampleForms.h"
#include <gtest/gtest.h>

namespace {

// A name registered twice and a list that depends on the constructor's argument, as a form
// whose fields vary with its variant would have.
class TwiceNamedForm : public CTaxData_Form {
public:
    explicit TwiceNamedForm(bool withExtra)
        : CTaxData_Form(static_cast<ENUMTYPE_FORM>(43)), fld_first(0.0, 0), fld_other(0.0, 0), fld_second(0.0, 0),
          fld_extra(0.0, 0)
    {
        addField(fld_first, "fld_same");
        addField(fld_other, "fld_other");
        addField(fld_second, "fld_same");
        if (withExtra)
            addField(fld_extra, "fld_extra");
        addFieldOldName("fld_other", "fld_before");
        addFieldOldName("fld_other", "fld_same");  // a current name wins over a former one
    }
    CFloatField fld_first;
    CFloatField fld_other;
    CFloatField fld_second;
    CFloatField fld_extra;
};

CField* searchDownTheList(const std::vector<CField*>& fields, const CString& name)
{
    for (CField* f : fields)
        if (f->name() == name)
            return f;
    return nullptr;
}

QByteArray amountsRecord(const std::vector<std::pair<const char*, double>>& entries)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    ar.writeInt32(qint32(entries.size()));
    for (const auto& e : entries) {
        ar.writeString(e.first);
        ar.writeUInt8(CField::Float);
        ar.writeDouble(e.second);
    }
    ar.writeInt32(0);  // no worksheets
    return bytes;
}

} // namespace

TEST(FieldNameIndex, FindsWhatASearchDownTheListFinds)
{
    TwiceNamedForm form(true);
    for (const char* name : {"fld_same", "fld_other", "fld_extra", "fld_before", "fld_missing", "", "fld_sam"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(form.findField(CString(name)), searchDownTheList(form.fields(), name));
        EXPECT_EQ(form.findField(name), searchDownTheList(form.fields(), name));
    }
    EXPECT_EQ(form.findField("fld_same"), &form.fld_first);
    EXPECT_EQ(form.findField("fld_before"), nullptr);  // a former name only reads files
    EXPECT_EQ(form.findField(static_cast<const char*>(nullptr)), nullptr);
}

TEST(FieldNameIndex, EachInstanceFindsItsOwnFieldsAndEachListItsOwnIndex)
{
    TwiceNamedForm a(true);
    TwiceNamedForm b(false);
    TwiceNamedForm c(true);
    EXPECT_EQ(a.findField("fld_extra"), &a.fld_extra);
    EXPECT_EQ(b.findField("fld_extra"), nullptr);
    EXPECT_EQ(c.findField("fld_extra"), &c.fld_extra);
    EXPECT_EQ(c.findField("fld_other"), &c.fld_other);
    // Instances of the same fields share one index; another list of the class has its own.
    EXPECT_EQ(&a.fieldIndex(), &c.fieldIndex());
    EXPECT_NE(&a.fieldIndex(), &b.fieldIndex());
}

TEST(FieldNameIndex, FileEntriesGoToTheLastFieldOfTheirNameAndFormerNamesToTheirField)
{
    TwiceNamedForm form(false);
    // Entries out of the order they are written in, so that the expected next position misses.
    ASSERT_TRUE(loadForm(form, amountsRecord({{"fld_before", 7.0}, {"fld_same", 5.0}, {"fld_unknown", 9.0}})));
    EXPECT_EQ(form.fld_first.value, 0.0);
    EXPECT_EQ(form.fld_second.value, 5.0);
    EXPECT_EQ(form.fld_other.value, 7.0);

    // In registration order, as the program writes it.
    TwiceNamedForm again(false);
    ASSERT_TRUE(loadForm(again, amountsRecord({{"fld_same", 1.0}, {"fld_other", 2.0}, {"fld_same", 3.0}})));
    EXPECT_EQ(again.fld_first.value, 0.0);
    EXPECT_EQ(again.fld_second.value, 3.0);
    EXPECT_EQ(again.fld_other.value, 2.0);
}

TEST(FieldNameIndex, AFieldAddedLaterIsFound)
{
    SampleForm form;
    EXPECT_EQ(form.findField("fld_amount"), &form.fld_amount);
    SampleWorksheet ws;
    EXPECT_EQ(ws.findField("fld_b"), &ws.fld_b);
    CFloatField late(0.0, 0);
    ws.addField(late, "fld_late");
    EXPECT_EQ(ws.findField("fld_late"), &late);
    EXPECT_EQ(ws.findField("fld_c"), &ws.fld_c);
}
