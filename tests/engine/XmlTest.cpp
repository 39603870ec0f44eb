/*
 * Checks that the XML reader copes with the harmless oddities of real files, and gives nothing at
 * all for text it cannot accept.
 */
#include <gtest/gtest.h>

#include "engine/Xml.h"

namespace glimmora {
namespace {

TEST(Xml, ReadsPastAByteOrderMarkAndBlanks) {
    const auto root = Xml::parse(
        "\xEF\xBB\xBF  <?xml version=\"1.0\"?><list><!-- c --><item id=\"7\">\n a &amp; b </item>"
        "<item><![CDATA[<raw>]]></item></list>");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->all("item").size(), 2);
    EXPECT_EQ(root->child("item").attribute("id"), "7");
    EXPECT_EQ(root->child("item").text, "a & b");
    EXPECT_EQ(root->all("item")[1]->text, "<raw>");
    // A missing child reads as an empty element, so lookups can be chained without a check at each
    // step.
    EXPECT_EQ(root->child("none").child("deeper").text, "");
}

TEST(Xml, RefusesWhatIsMalformedOrEndlesslyDeep) {
    std::string deep;
    // Well formed, but 1000 levels deep, so it must be the depth that is refused.
    for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
    for (const auto& text : {std::string(), std::string("error"), std::string("<a><b></a>"), deep}) {
        EXPECT_FALSE(Xml::parse(text)) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace glimmora
