#include "FormkitTemplates.h"
#include "NetfileWriters.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
std::string fill(const std::string& templ, const TemplateKeyMap& keys, int* result = nullptr)
{
    std::string out;
    const int r = processTemplateText(out, templ, keys);
    if (result)
        *result = r;
    return out;
}
} // namespace

TEST(Templates, PlaceholdersTakeTheirValuesEscapedOnce)
{
    const TemplateKeyMap keys{{"name", "A&B <Ltd> \"x\" 'y'"}, {"year", "2025"}};
    EXPECT_EQ(fill("<n>$$(name)</n><y>$$(year)</y>", keys),
              "<n>A&amp;B &lt;Ltd&gt; &quot;x&quot; &apos;y&apos;</n><y>2025</y>");
}

TEST(Templates, BlockKeysAreInsertedAsTheyAre)
{
    const TemplateKeyMap keys{{"address_block", "<a:Street>1 &amp; 2</a:Street>"}};
    EXPECT_EQ(fill("<m>$$(address_block)</m>", keys), "<m><a:Street>1 &amp; 2</a:Street></m>");
}

TEST(Templates, AMissingPlainKeyGivesTheEmptyText)
{
    EXPECT_EQ(fill("<dcn>$$(dcn)</dcn>", {}), "<dcn></dcn>");
}

TEST(Templates, AnOptionalElementGoesWithoutItsKey)
{
    const std::string templ = "<r>\n  <a>$$(first)</a>\n  <b>$$(second0)</b>\n  <c>$$(third)</c>\n</r>\n";
    EXPECT_EQ(fill(templ, {{"first", "1"}, {"third", "3"}}), "<r>\n  <a>1</a>\n  <c>3</c>\n</r>\n");
    // With the key (named without the "0") the element stays and takes the value.
    EXPECT_EQ(fill(templ, {{"first", "1"}, {"second", "2"}, {"third", "3"}}),
              "<r>\n  <a>1</a>\n  <b>2</b>\n  <c>3</c>\n</r>\n");
    // An element on a line with others goes alone.
    EXPECT_EQ(fill("<a>1</a><b x=\"y\">$$(b0)</b><c/>", {}), "<a>1</a><c/>");
}

TEST(Templates, AnOptionalPlaceholderOutsideOneElementGoesAlone)
{
    EXPECT_EQ(fill("<a>x $$(note0)</a>", {}), "<a>x </a>");
}

TEST(Templates, AMarkerPairTakesItsWholeElementWithoutItsKey)
{
    const std::string templ = "<d>\n"
                              "  <s>$$(signed_needed0)\n"
                              "    <i>$$(signed0)</i>\n"
                              "    <t>$$(time0)</t>\n"
                              "  </s>$$(signed_needed0)\n"
                              "  <z>1</z>\n"
                              "</d>\n";
    EXPECT_EQ(fill(templ, {}), "<d>\n  <z>1</z>\n</d>\n");
    // With the marker (one blank) the element stays; an inner optional key may still be absent.
    EXPECT_EQ(fill(templ, {{"signed_needed", " "}, {"signed", "0"}}),
              "<d>\n  <s> \n    <i>0</i>\n  </s> \n  <z>1</z>\n</d>\n");
}

TEST(Templates, AnUnclosedPlaceholderIsRefusedAndWritesNothing)
{
    int result = 0;
    std::string out = "kept";
    EXPECT_EQ(processTemplateText(out, "<a>$$(name</a>", {{"name", "x"}}), kTemplateMalformed);
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(fill("$$(", {}, &result), "");
    EXPECT_EQ(result, kTemplateMalformed);
}

TEST(Templates, FilesAreReadAndAppendedToTheOutput)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xmt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<g>$$(given)</g>");
    f.close();
    CString out("head:");
    EXPECT_EQ(processTemplatePartInString(out, path, {{"given", "Zoë"}}, 64), kTemplateFilled);
    EXPECT_EQ(out, "head:<g>Zoë</g>");
    QString q(QStringLiteral("Q:"));
    EXPECT_EQ(processTemplatePart(q, path, {}, 1), kTemplateFilled);
    EXPECT_EQ(q, QStringLiteral("Q:<g></g>"));
    EXPECT_EQ(processTemplatePartInString(out, dir.filePath(QStringLiteral("missing.xmt")), {}, 1),
              kTemplateUnreadable);
    EXPECT_EQ(out, "head:<g>Zoë</g>");
    QString text;
    EXPECT_TRUE(loadFileToQString(path, text));
    EXPECT_EQ(text, QStringLiteral("<g>$$(given)</g>"));
    EXPECT_FALSE(loadFileToQString(dir.filePath(QStringLiteral("missing.xmt")), text));
}

TEST(XmlWriters, ElementsAreEscapedAndCutByCharacters)
{
    CString out;
    writeXMLString(out, "comm:City", "Trois-Rivières & <Co>", 0);
    EXPECT_EQ(out, "<comm:City>Trois-Rivières &amp; &lt;Co&gt;</comm:City>");
    out.Empty();
    writeXMLString(out, "tp:SpouseGivenName", "Anaïs", 4);
    EXPECT_EQ(out, "<tp:SpouseGivenName>Anaï</tp:SpouseGivenName>");
    out.Empty();
    // The cut comes before escaping: an entity is never split.
    writeXMLString(out, "a", "&&&&&", 2);
    EXPECT_EQ(out, "<a>&amp;&amp;</a>");
    out.Empty();
    writeXMLOpenTagString(out, "sfd:SelectedFinancialData");
    writeXMLCloseTagString(out, "sfd:SelectedFinancialData");
    EXPECT_EQ(out, "<sfd:SelectedFinancialData></sfd:SelectedFinancialData>");
    EXPECT_EQ(convertToXMLString("plain"), "plain");
}
