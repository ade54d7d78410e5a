#include "storage/character_files.h"

#include "base/files.h"
#include "storage/old_slots.h"
#include "storage/value_file.h"
#include "support/disk.h"
#include "support/paper_character.h"

#include <QDeadlineTimer>

#include <csignal>
#include <numeric>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void quietly(int) {}

class Storage : public testing::Test
{
    EmptyDirectory m_directory;
};

class EitherFormat : public Storage, public testing::WithParamInterface<CharacterFormat (*)()>
{
protected:
    void save(const QString& everyText, const QString& name = "Kalle", const ProgressReport& progress = quietly) const
    {
        saveCharacter(PaperCharacter({}, everyText), format, name, progress);
    }

    const CharacterFormat format = GetParam()();
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Storage, EitherFormat, testing::Values(vyrFormat, qelmarkFormat),
                         [](const auto& info) { return info.index == 0 ? "Vyr" : "Qelmark"; });

TEST_F(Storage, AnyBytesGiveAValueOrNone)
{
    const std::pair<QByteArray, std::optional<QString>> files[] = {
        {"\" a, \"b\"\r\n\xE5 \"\r\n", " a, \"b\"\r\nå "},
        {"\"\"\r\n", ""},
        {"\"no end\r\n", "no end\r\n"},
        {"\"", ""},
        {"\"a\" tail", "a"},
        {"Ja \r\nNej\r\n", "Ja "},
        {"a,b", "a"},
        {QByteArray("\0\x81", 2), QString::fromLatin1("\0\x81", 2)},
        {"", std::nullopt},
        {QByteArray(largestValueFile + 1, 'x'), std::nullopt},
    };
    for (const auto& [bytes, value] : files) {
        put("file", bytes);
        EXPECT_EQ(readValue("file"), value) << bytes.left(20).toStdString();
    }
}

TEST_P(EitherFormat, BothJobsTakeEveryStepOnceAndInOrder)
{
    QList<int> all(100);
    std::iota(all.begin(), all.end(), 1);
    QList<int> steps;
    const auto note = [&steps](int percent) { steps << percent; };

    save("a", "Kalle", note);
    PaperCharacter character({});
    openCharacter(character, format, "Kalle", note);
    EXPECT_EQ(steps, all + all);
}

TEST_P(EitherFormat, ASaveThatFailsAtAnyFileLeavesTheEarlierOneIntact)
{
    save("old");
    put("Kalle/portrait.png", "someone else's");
    const Snapshot before = snapshot();

    QStringList files;
    for (const FieldRow& row : format.saving.table.rows())
        files << "Kalle/" + row.stem + ".qva";
    files << "Kalle" + format.extension;

    for (const QString& file : std::as_const(files)) {
        ASSERT_TRUE(QFile::rename(file, "aside") && QDir().mkdir(file));
        EXPECT_THROW(save("new"), FileError) << file;
        ASSERT_TRUE(QDir().rmdir(file) && QFile::rename("aside", file));
        ASSERT_TRUE(snapshot() == before) << file;
    }

    save("new");
    EXPECT_EQ(snapshot().keys(), before.keys());
    EXPECT_EQ(contents("Kalle/namn.qva"), "\"new\"\r\n");
    EXPECT_EQ(contents("Kalle/portrait.png"), "someone else's");
}

TEST_P(EitherFormat, AFullDiskLeavesNoTrace)
{
    save("old");
    const Snapshot before = snapshot();

    const FieldRow& last = format.saving.table.rows().last();
    PaperCharacter character({}, "new");
    character.restore({last.page, last.controls.first()}, QString(5000, 'x'));
    for (const char* name : {"Kalle", "nya/Olle"}) {
        const FileSizeLimit full(4096);
        EXPECT_THROW(saveCharacter(character, format, name, quietly), FileError);
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_P(EitherFormat, WhatIsTooLargeToOpenIsNotSaved)
{
    EXPECT_THROW(save(QString(largestValueFile, 'x')), FileError);
    EXPECT_EQ(snapshot(), Snapshot());
}

TEST_P(EitherFormat, KilledWhileFilesAreBeingMovedItStillOpens)
{
    save("old");
    const pid_t saver = fork();
    if (saver == 0) {
        save("new");
        _exit(0);
    }
    const QDeadlineTimer patience(120'000);
    while (contents("Kalle/namn.qva") != "\"new\"\r\n")
        ASSERT_FALSE(patience.hasExpired());
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    PaperCharacter character({});
    openCharacter(character, format, "Kalle", quietly);
    for (const FieldRow& row : format.opening.table.rows()) {
        if (row.isText()) {
            EXPECT_THAT(character.text({row.page, row.controls.first()}), testing::AnyOf("old", "new"));
        }
    }
}

TEST_F(Storage, ANameIsOnlyEverAName)
{
    const std::pair<QString, QString> names[] = {
        {"Räv & 50%", "Räv & 50%"}, {"a;$(b)", "a;$(b)"}, {":a", ":a"}, {" ", " "}, {"grupp\\Kalle", "grupp/Kalle"}};
    for (const auto& [name, folder] : names) {
        const EmptyDirectory directory;
        saveCharacter(PaperCharacter("Vyr"), vyrFormat(), name, quietly);
        EXPECT_EQ(snapshot("./" + folder).size(), 344) << name;
        EXPECT_EQ(snapshot().size(), 344 + 2 + folder.count('/')) << name;
        EXPECT_EQ(readIndex("./" + folder + ".qvv"), name);

        PaperCharacter character("Vyr");
        EXPECT_NO_THROW(openCharacter(character, vyrFormat(), name, quietly));
    }
}

TEST_F(Storage, EachHandHasItsWordAndAnyOtherTicksNothing)
{
    const QStringList boxes = {"HögerCheck", "VänsterCheck", "AmbiCheck"};
    const std::pair<QStringList, QByteArray> words[] = {
        {{}, ""},
        {{"HögerCheck"}, "H\xF6ger\r\n"},
        {{"VänsterCheck"}, "V\xE4nster\r\n"},
        {{"HögerCheck", "VänsterCheck"}, "Dubbel\r\n"},
        {{"AmbiCheck"}, "Ambi\r\n"},
    };
    const auto ticksAfterOpening = [&] {
        PaperCharacter character("Vyr");
        character.setTicked({"VyrSheet", "AmbiCheck"}, true);
        openCharacter(character, vyrFormat(), "a", quietly);
        QStringList ticked = boxes;
        ticked.removeIf([&](const QString& box) { return !character.isTicked({"VyrSheet", box}); });
        return ticked;
    };

    for (const auto& [ticked, bytes] : words) {
        PaperCharacter character("Vyr");
        for (const QString& box : ticked)
            character.setTicked({"VyrSheet", box}, true);
        saveCharacter(character, vyrFormat(), "a", quietly);
        EXPECT_EQ(contents("a/vapenarm.qva"), bytes);
        EXPECT_EQ(ticksAfterOpening(), ticked);
    }

    put("a/vapenarm.qva", "ambi\r\n");
    EXPECT_EQ(ticksAfterOpening(), QStringList());
    QFile::remove("a/vapenarm.qva");
    EXPECT_EQ(ticksAfterOpening(), QStringList());
}

TEST_F(Storage, OldSlotsGetIndexFilesWithoutHarmingOthers)
{
    put("vyr1/namn.qva", "\"../x:y\"\r\n");
    put("vyr2/namn.qva", "\"Kalle\"\r\n");
    put("Kalle.qvv", "\"Kalle\"\r\n");
    put("qel1/namn.qva", "");
    put("qel2/namn.qva", "\"\"\r\n");
    put("qel3/namn.qva", "\"Kalle\"\r\n");

    Snapshot expected = snapshot();
    expected.insert({{".._x_y.qvv", "\"vyr1\"\r\n"},
                     {"Kalle (vyr2).qvv", "\"vyr2\"\r\n"},
                     {".qvq", "\"qel2\"\r\n"},
                     {"Kalle.qvq", "\"qel3\"\r\n"}});
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(convertOldSlots());
        EXPECT_EQ(snapshot(), expected);
    }
}
