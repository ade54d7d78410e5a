/*
 * Checks the text and HTML exports in two ways: through the program's dialogs with real files, and
 * by calling the export functions on a character built in memory. The dialog tests share a helper
 * that returns once save is clicked, so the caller must then wait for the dialog to close or
 * answer the error box. The samples are compared as raw bytes, which pins line ends and code page
 * too.
 */
#include "export/templates.h"

#include "base/code_page.h"
#include "support/paper_character.h"
#include "support/player.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The address is typed in the HTML dialog alone and ignored for the other, so one loop can serve
// both.
void startExport(const QString& dialog, const QString& file, const QString& address = {})
{
    command(dialog == "HTML" ? "sparahtml" : "spara");
    type(dialog + ".Filnamn", file);
    if (dialog == "HTML")
        type("HTML.Epost", address);
    click(dialog + ".Spara");
}

// Turns exported bytes into UTF-8 with bare newlines, so that expectations can be written as
// ordinary literals.
std::string readable(const QByteArray& bytes)
{
    return CodePage::decode(bytes).replace("\r\n", "\n").toStdString();
}

} // namespace

TEST(Export, TheSampleCharactersComeOutByteForByte)
{
    // An empty index leaves the character as the program starts with it. The expected name serves
    // twice, for the file saved and for the reference file it must equal.
    const struct {
        Game game;
        QString index;
        QString expected;
        QString address;
    } samples[] = {
        {vyrGame(), "", "vyr-untouched"},
        {vyrGame(), "VyrAlla.qvv", "vyr-every-field"},
        {vyrGame(), "Jägaren.qvv", "vyr-typical", "spelare@example.org"},
        {qelmarkGame(), "", "qelmark-untouched"},
        {qelmarkGame(), "QelAlla.qvq", "qelmark-every-field"},
        {qelmarkGame(), "Kuriren.qvq", "qelmark-typical", "spelare@example.org"},
    };
    for (const auto& [game, index, expected, address] : samples) {
        Player player(game);
        if (!index.isEmpty()) {
            unpackCharacters();
            player.open(index);
        }
        for (const auto& [dialog, form, extension] :
             {std::tuple{"Sparatxt", "text", ".txt"}, {"HTML", "HTML", ".html"}}) {
            const QString file = expected + extension;
            startExport(dialog, file, address);
            ASSERT_TRUE(waitUntilClosed(dialog));
            EXPECT_EQ(status(), file + " sparades till " + form + " utan fel.");
            EXPECT_EQ(contents(file), contents(TEST_DATA "/" + file)) << file;
        }
    }
}

TEST(Export, AFailureIsReportedAndLeavesTheEarlierFile)
{
    const Player player(vyrGame());
    put("blad", "earlier");
    for (const char* dialog : {"Sparatxt", "HTML"}) {
        // The first name exists and fails on the size limit; the second lies in a folder that does
        // not exist.
        for (const char* file : {"blad", "saknas/blad"}) {
            QString message;
            {
                // The limit has to last until the error box is answered, and the block ends it
                // before the checks.
                const FileSizeLimit full(1000);
                startExport(dialog, file);
                message = answer("OK");
            }
            EXPECT_EQ(message, "Quorvalin: Fel uppstod när karaktär skulle sparas. Disken kan vara full.");
            EXPECT_FALSE(isOpen(dialog));
            EXPECT_EQ(status(), "Ett fel uppstod när filen skulle sparas.");
            // The whole directory is compared, so a partial or temporary file left behind would
            // fail here as well.
            EXPECT_EQ(snapshot(), (Snapshot{{"blad", "earlier"}}));
        }
    }
}

TEST(Export, HtmlEscapesEveryFieldAndTextNone)
{
    // Besides the characters that HTML escapes, the value holds a field name in braces, which must
    // come out as it stands and not be replaced by that field's value.
    const QString nasty = R"(<script a="{NamnText}#">&)";
    const std::string escaped = "&lt;script a=&quot;{NamnText}#&quot;&gt;&amp;";
    for (const auto& [prefix, sheet] : {std::pair{"Vyr", vyrTemplate()}, {"Qel", qelmarkTemplate()}}) {
        const PaperCharacter character(prefix, nasty);
        const std::string html = readable(exportHtml(character, sheet, nasty));
        EXPECT_THAT(html, Not(HasSubstr("<script")));
        EXPECT_THAT(html, HasSubstr("<TITLE>" + escaped + "</TITLE>"));
        EXPECT_THAT(html, HasSubstr("<a href=\"mailto:" + escaped + "\">" + escaped + "</a>"));
        EXPECT_THAT(readable(exportText(character, sheet)), Not(HasSubstr("&lt;")));
    }
}

TEST(Export, OnlyARowsNameDecidesWhetherItIsWritten)
{
    PaperCharacter character("Vyr");
    // The 7 and the 8 are put in rows without a name, and neither row is written. A name of a
    // single space is enough for the second shield row, which appears in the HTML as a cell
    // holding that space.
    character.restore({"VyrSheet2", "AvsVikt2"}, "7");
    character.restore({"VyrSheet2", "SköldFärd1"}, "8");
    character.restore({"VyrSheet2", "Sköld2"}, " ");
    character.restore({"VyrSheet", "SekLabel"}, "LUK");

    const std::string text = readable(exportText(character, vyrTemplate()));
    EXPECT_THAT(text, HasSubstr("Stick: Ob\n\nSköldar\nUppdelat efter följande:\nSköld  Färdighetsvärde  Skada  BRYT  "
                                "SI  Vikt\n\n     Ob      \n\nVINIT"));
    const std::string html = readable(exportHtml(character, vyrTemplate(), {}));
    EXPECT_THAT(html, HasSubstr("Stick: Ob\n\n\n\nSköldar\n"));
    EXPECT_THAT(html, HasSubstr("<td>Vikt</td>\n</tr>\n<tr>\n<td> </td>\n"));
    EXPECT_THAT(text + html, Not(HasSubstr("LUK")));
}

TEST(Export, EachHandAndEachLuckSpecialisationHasItsLine)
{
    // Both hands ticked gives a word of its own, distinct from the one for the third box.
    const std::pair<QStringList, std::string> hands[] = {{{}, "Ej specifierat"},
                                                         {{"HögerCheck"}, "Höger"},
                                                         {{"VänsterCheck"}, "Vänster"},
                                                         {{"HögerCheck", "VänsterCheck"}, "Dubbelhänt"},
                                                         {{"AmbiCheck"}, "Ambidextriös"}};
    for (const auto& [ticked, word] : hands) {
        PaperCharacter character("Vyr");
        for (const QString& box : ticked)
            character.setTicked({"VyrSheet", box}, true);
        EXPECT_THAT(readable(exportText(character, vyrTemplate())),
                    HasSubstr("Religion: \nVapenarm: " + word + "\n\n"));
    }

    // The first text counts as no specialisation: nothing follows the 1 in the text export, and
    // the HTML cell gets a non-breaking space, while an empty field leaves the cell empty. A real
    // one, amulett, is set off by three spaces in the text.
    const std::tuple<QString, std::string, std::string> luck[] = {
        {"Specialisering ej möjligt", "", "&nbsp;"}, {"", "", ""}, {"amulett", "   amulett", "amulett"}};
    for (const auto& [spec, inText, inHtml] : luck) {
        PaperCharacter character("Vyr", "1");
        character.restore({"VyrSheet", "TurSpec"}, spec);
        EXPECT_THAT(readable(exportText(character, vyrTemplate())), HasSubstr("\nTur: 1" + inText + "\n"));
        EXPECT_THAT(readable(exportHtml(character, vyrTemplate(), {})),
                    HasSubstr("<td>Tur:</td>\n<td>1</td>\n<td>" + inHtml + "</td>\n"));
    }
}
