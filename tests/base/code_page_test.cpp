/*
 * Checks that all 256 bytes convert both ways, and how other text is made to fit the code page.
 */
#include "base/code_page.h"

#include "support/printing.h"

TEST(CodePage, EveryByteSurvivesTheRoundTrip)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_TRUE(CodePage::holds(CodePage::decode(bytes)));
    EXPECT_EQ(CodePage::encode(CodePage::decode(bytes)), bytes);
    EXPECT_EQ(CodePage::encode("åÄ€…”–Ÿ"), "\xE5\xC4\x80\x85\x94\x96\x9F");
}

TEST(CodePage, ComposesAccentsAndMarksWhatIsStillOutside)
{
    // The die is two UTF-16 units but gives one question mark.
    EXPECT_EQ(CodePage::fit("a\u030A Ω 🎲 \u0080"), "å ? ? ?");
}
