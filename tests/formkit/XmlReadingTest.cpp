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
