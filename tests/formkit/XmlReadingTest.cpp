#include "MyTiXmlHandle.h"
#include <gtest/gtest.h>
#include <string>

TEST(XmlReading, PathsFollowQualifiedNamesAndAMissingStepEndsThePath)
{
    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                      "<soapenv:Envelope><soapenv:Body><r:Resp><Code>184</Code><N> 42 </N>"
                                      "<Empty/></r:Resp></soapenv:Body></soapenv:Envelope>"));
    const MyTiXmlHandle root(doc.RootElement());
    const TiXmlElement* resp = root.FirstChildElement("soapenv:Body").FirstChildElement("r:Resp").ToElement();
    ASSERT_NE(resp, nullptr);
    EXPECT_STREQ(getElementSubEleStringText(resp, "Code"), "184");
    EXPECT_EQ(getElementSubEleStringText(resp, "Missing"), nullptr);
    EXPECT_EQ(getElementSubEleStringText(resp, "Empty"), nullptr);
    EXPECT_EQ(getElementSubEleStringText(nullptr, "Code"), nullptr);
    EXPECT_EQ(getElementSubEleStringAsInt(resp, "Code", -1), 184);
    EXPECT_EQ(getElementSubEleStringAsInt(resp, "N", -1), 42);
    EXPECT_EQ(getElementSubEleStringAsInt(resp, "Missing", -7), -7);
    // A prefix is part of the name: "Resp" alone is another element.
    EXPECT_EQ(root.FirstChildElement("soapenv:Body").FirstChildElement("Resp").ToElement(), nullptr);
    EXPECT_EQ(root.FirstChildElement("Body").FirstChildElement("r:Resp").ToElement(), nullptr);
}

TEST(XmlReading, TextThatIsNoDocumentIsRefused)
{
    const char* const bad[] = {"", "Service Unavailable", "<a><b></a>", "<?xml version=\"1.0\"?>", "<a>"};
    for (const char* text : bad) {
        TiXmlDocument doc;
        EXPECT_FALSE(parseXmlDocument(doc, text)) << text;
    }
}

TEST(XmlReading, TextEndingInsideAUtf8CharacterIsRefused)
{
    // Lead bytes of three- and four-byte characters up to the very end: the parser steps
    // over each by its announced length, the last step past the end of the text (the
    // form-filing fuzz target's find, which AddressSanitizer saw read beyond the answer).
    const std::string cut[] = {
        "<?xml ><nc\xd9>" + std::string(25, '\xe9'),
        "<a>" + std::string(7, '\xf0'),
        "<a b=\"" + std::string(1, '\xe9'),
        "<\xf4",
    };
    for (const std::string& text : cut) {
        TiXmlDocument doc;
        EXPECT_FALSE(parseXmlDocument(doc, text)) << text;
    }
    // A whole character in a name and in text reads.
    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><caf\xc3\xa9>\xe2\x82\xac</caf\xc3\xa9>"));
    EXPECT_STREQ(doc.RootElement()->Value(), "caf\xc3\xa9");
    EXPECT_STREQ(doc.RootElement()->GetText(), "\xe2\x82\xac");
}

TEST(XmlReading, DeepNestingIsRefusedBeforeParsing)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    TiXmlDocument doc;
    EXPECT_FALSE(parseXmlDocument(doc, deep));
    std::string fine;
    for (int i = 0; i < 50; ++i)
        fine += "<a>";
    for (int i = 0; i < 50; ++i)
        fine += "</a>";
    EXPECT_TRUE(parseXmlDocument(doc, fine));
}

TEST(XmlReading, NamesMatchWithOrWithoutAPrefix)
{
    TiXmlDocument doc;
    ASSERT_TRUE(parseXmlDocument(doc, "<ns2:Item><ns2:Summary updateDate=\"x\"><ns2:Flag> Yes </ns2:Flag><No>0</No>"
                                      "<Odd>maybe</Odd></ns2:Summary><Plain>p</Plain><b:Plain>q</b:Plain></ns2:Item>"));
    const MyTiXmlHandle root(doc.RootElement(), true);
    const TiXmlElement* summary = root.FirstChildElement("Summary").ToElement();
    ASSERT_TRUE(summary);
    // Without asking for any prefix, the name is matched as written.
    EXPECT_FALSE(MyTiXmlHandle(doc.RootElement()).FirstChildElement("Summary").ToElement());
    EXPECT_EQ(getElementSubEleStringText(doc.RootElement(), "Summary"), nullptr);
    // A prefixed name asked matches only that name.
    EXPECT_TRUE(root.FirstChildElement("ns2:Summary").ToElement());
    EXPECT_FALSE(root.FirstChildElement("ns1:Summary").ToElement());
    EXPECT_FALSE(root.FirstChildElement("Summ").ToElement());
    EXPECT_STREQ(getElementSubEleStringText(doc.RootElement(), "Plain", true), "p");
    EXPECT_EQ(root.FirstChildElement().ToElement(), summary);
    EXPECT_EQ(xmlLocalName(summary), "Summary");
    EXPECT_EQ(nextElement(summary), findChildElement(doc.RootElement(), "Plain", false));

    struct Case {
        const char* name;
        bool def;
        bool expected;
    } flags[] = {{"Flag", false, true}, {"No", true, false}, {"Odd", true, true}, {"Odd", false, false},
                 {"Missing", true, true}, {"Missing", false, false}};
    for (const Case& c : flags)
        EXPECT_EQ(getElementSubEleStringAsBool(summary, c.name, c.def, true), c.expected) << c.name;
    EXPECT_EQ(getElementSubEleStringAttribute(doc.RootElement(), "Summary", "updateDate", true), "x");
    EXPECT_EQ(getElementSubEleStringAttribute(doc.RootElement(), "Summary", "updateDate"), "");
    EXPECT_EQ(getElementSubEleStringAttribute(doc.RootElement(), "Summary", "other", true), "");
    EXPECT_EQ(getElementSubEleStringAttribute(doc.RootElement(), "Missing", "updateDate", true), "");
    EXPECT_EQ(getElementSubEleString(summary, "Missing", true), "");
}
