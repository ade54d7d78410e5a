/*
 * Drives the text widgets as a user would, with key events, the clipboard and an input method, and
 * compares what they then hold with what is expected. Text written by the program is set against
 * text typed or pasted, as the two are treated differently in places. Most cases go on from the
 * text that the step before left, so the order of the steps within a test matters.
 */
#include "ui/lists.h"
#include "ui/text_area.h"
#include "ui/text_box.h"

#include "support/printing.h"
#include "support/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Goes through the application's clipboard and the platform's own paste shortcut, so the widget
// meets the same events as in use. What the clipboard held before is lost.
void paste(QWidget& widget, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keySequence(&widget, QKeySequence::Paste);
}

} // namespace

TEST(TextBox, TheLimitCutsWhatIsPutInAndNeverWhatIsThere)
{
    TextBox box;
    // More than the 32,767 characters that a QLineEdit takes by default.
    box.write(QString(40'000, 'x'));
    box.setLimit(4);
    EXPECT_EQ(box.text().size(), 40'000);

    box.write("abcdef");
    EXPECT_EQ(box.text(), "abcd");

    // The box is full with four characters, so the X is dropped and pushes nothing out at the end.
    box.setCursorPosition(2);
    typeKeys(box, "X");
    EXPECT_EQ(box.text(), "abcd");

    // Backspace takes the b and leaves "acd", with room for one: of "123" only the 1 goes in, at
    // the cursor.
    QTest::keyClick(&box, Qt::Key_Backspace);
    paste(box, "123");
    EXPECT_EQ(box.text(), "a1cd");
}

TEST(TextBox, OnlyARealChangeIsAnnouncedNestedAndAtOnce)
{
    TextBox box;
    box.setLimit(2);
    QStringList log;
    QObject::connect(&box, &TextBox::changed, [&](const QString& text) {
        log << "in " + text;
        if (text == "a")
            box.write("bc");
        log << "out " + text;
    });

    // The a is announced, and the write inside its handler is announced before that handler ends.
    // The d finds the box full, and "bcd" is cut to the "bc" already there, so neither is logged.
    typeKeys(box, "ad");
    box.write("bcd");
    EXPECT_THAT(log, testing::ElementsAre("in a", "in bc", "out bc", "out a"));
}

TEST(TextBox, ShowsAtOnceWhatWillBeSaved)
{
    TextBox box;
    box.setLimit(1);
    // The letter and the combining ring become one character, so they fit a limit of 1 although
    // two were typed.
    typeKeys(box, "a\u030A");
    EXPECT_EQ(box.text(), "å");

    box.setLimit(noLimit);
    typeKeys(box, "Ω€");
    // The die is two UTF-16 units but gives one question mark, and the two characters of the line
    // end give one space.
    paste(box, "🎲\r\nx");
    EXPECT_EQ(box.text(), "å?€? x");
}

TEST(TextBox, APasteThatHadToBeMendedCanBeUndone)
{
    TextBox box;
    box.setLimit(6);
    box.write("Jägare");
    box.selectAll();
    // Mended to "ny? lång text" and then cut to six characters. A single undo must take back the
    // paste, the mending and the cut together.
    paste(box, "ny→\nlång text");
    EXPECT_EQ(box.text(), "ny? lå");
    box.undo();
    EXPECT_EQ(box.text(), "Jägare");
}

TEST(TextArea, ShowsAtOnceWhatWillBeSavedAndCanUndoIt)
{
    TextArea area;
    typeKeys(area, "a\u030A\u00A0Ω");
    QInputMethodEvent composed;
    composed.setCommitString("字");
    QApplication::sendEvent(&area, &composed);
    // QTextEdit by itself puts in a line separator, U+2028, for Shift+Return; here an ordinary
    // line end is expected.
    QTest::keyClick(&area, Qt::Key_Return, Qt::ShiftModifier);
    paste(area, "🎲\nx");
    EXPECT_EQ(area.text(), "å\u00A0??\r\n?\r\nx");

    // Only the paste is undone; what was typed and composed before it stays mended.
    area.undo();
    EXPECT_EQ(area.text(), "å\u00A0??\r\n");
}

TEST(TextArea, KeepsAWrittenTextExactlyUntilItIsEdited)
{
    TextArea area;
    area.write("a\nb\r\nc");
    EXPECT_EQ(area.text(), "a\nb\r\nc");
    // The first edit makes every line end \r\n, also the lone \n that the key did not touch. The
    // cursor is still at the start, so the x comes first.
    typeKeys(area, "x");
    EXPECT_EQ(area.text(), "xa\r\nb\r\nc");
}

TEST(TextArea, IsWrappedAnywhereBeforeAnEndlessWordIsLaidOut)
{
    // Qt would take minutes to wrap such a word at words. Whatever brings one in must have changed the wrapping by the
    // time Qt is told, which is before it lays the change out. A fault is reported here and mended, so it fails at
    // once.
    TextArea area;
    area.resize(200, 200);
    const QString half(150'000, 'a');
    QObject::connect(area.document(), &QTextDocument::contentsChange, [&area] {
        // The raw text has U+2029 between paragraphs, so a word ends there as well as at a space.
        // One half alone, at 150,000 characters, already counts as endless.
        const QStringList words = area.document()->toRawText().split(QRegularExpression("[ \\x{2029}]"));
        const bool endless = std::ranges::any_of(words, [](const QString& word) { return word.size() > 100'000; });
        if (endless && area.wordWrapMode() != QTextOption::WrapAnywhere) {
            ADD_FAILURE() << "An endless word is about to be wrapped at words";
            area.setWordWrapMode(QTextOption::WrapAnywhere);
        }
    });

    paste(area, half + half);
    typeKeys(area, "b");
    area.selectAll();
    typeKeys(area, "Ord och ord");
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere) << "Once it has gone, words are whole";

    area.undo();
    area.write(half + "\n" + half);
    area.moveCursor(QTextCursor::EndOfBlock);
    // Deleting the paragraph break joins the two halves into one word without putting in any text.
    QTest::keyClick(&area, Qt::Key_Delete);
    area.repaint();
    // Not EXPECT_EQ, which would print 300,000 characters on failure.
    EXPECT_TRUE(area.text() == half + half);

    area.moveCursor(QTextCursor::End);
    QTest::keyClick(&area, Qt::Key_Return);
    typeKeys(area, "b");
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAnywhere) << "A key in another line takes no endless word away";
}

TEST(TextBoxes, AltWithALetterTypesNothingAndAltGrTypesAsBefore)
{
#ifdef Q_OS_MACOS
    GTEST_SKIP() << "Alt is Option there, and types";
#endif
    TextBox box;
    TextArea area;
    PickList list;
    list.fill({}, {});
    for (QWidget* widget : std::initializer_list<QWidget*>{&box, &area, &list}) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_A, "a", Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Odiaeresis, "Ö", Qt::AltModifier | Qt::ShiftModifier);
        // As X reports AltGr, and as other systems do.
        for (const QChar c : QString("@£$€{[]}\\|"))
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.unicode()), c, Qt::GroupSwitchModifier);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_At, "@", Qt::ControlModifier | Qt::AltModifier);
    }
    // The last @ is the one sent with Ctrl and Alt together; the a and the Ö sent with Alt alone
    // have left nothing.
    EXPECT_EQ(box.text(), "@£$€{[]}\\|@");
    EXPECT_EQ(area.text(), "@£$€{[]}\\|@");
    EXPECT_EQ(list.currentText(), "@£$€{[]}\\|@");
}

TEST(PickList, NeitherCompletesNorLearnsWhatIsTyped)
{
    PickList list;
    list.fill("Titel", {"Jakt", "Musik"});
    EXPECT_EQ(list.currentText(), "Titel");
    // A turn of the wheel would step an ordinary combo box to another entry; here the title stays
    // and there is still no choice.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &wheel);
    EXPECT_EQ(list.choice(), std::nullopt);

    // "Ja" must not grow into "Jakt", nor "jakt" take on the capital of the entry it resembles.
    // Return must not add either to the list, which keeps its two entries.
    for (const QString typed : {"Ja", "jakt"}) {
        list.clearEditText();
        typeKeys(list, typed);
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_EQ(list.choice(), typed);
    }
    EXPECT_EQ(list.count(), 2);

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.choice(), "Jakt");
}
