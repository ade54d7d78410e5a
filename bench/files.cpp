/*
 * Times opening and saving a Qelmark character against a floor of bare C file calls. Each
 * benchmark fills a sheet's text fields, prepares the folders it needs, then hands compare() two
 * lambdas: the program's own open or save, and PlainFiles reading or writing one small file for
 * each row of the format's table. Folder names are relative and land in the directory that main()
 * makes current first.
 */
#include "bench.h"

#include "storage/character_files.h"

#include <QDir>

#include <array>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Odd, so that median() finds a true middle: index 15 of 31, with 15 times on either side.
constexpr int rounds = 31;

void quietly(int) {}

/// The game's files, handled with nothing but the C library.
class PlainFiles
{
public:
    PlainFiles()
    {
        for (const FieldRow& row : m_format.saving.table.rows())
            m_names << QFile::encodeName('/' + row.stem + ".qva");
    }

    /// Each file on disk, and then the folder's names.
    void write(const QByteArray& folder) const
    {
        QDir().mkdir(folder);
        for (const QByteArray& name : m_names) {
            std::FILE* file = std::fopen(QByteArray(folder + name).constData(), "wb");
            std::fputs("\"12\"\r\n", file);
            // fsync() sees only what the system has been given, so the C library's buffer must be
            // flushed first.
            std::fflush(file);
            fsync(fileno(file));
            std::fclose(file);
        }
        const int handle = open(folder.constData(), O_RDONLY);
        fsync(handle);
        close(handle);
    }

    void read(const QByteArray& folder) const
    {
        std::array<char, 256> buffer{};
        for (const QByteArray& name : m_names) {
            std::FILE* file = std::fopen(QByteArray(folder + name).constData(), "rb");
            benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
            std::fclose(file);
        }
    }

private:
    CharacterFormat m_format = qelmarkFormat();
    QByteArrayList m_names;
};

void fill(Character& character, const CharacterFormat& format, const QString& text)
{
    for (const FieldRow& row : format.saving.table.rows()) {
        if (row.isText())
            character.restore({row.page, row.controls.first()}, text);
    }
}

/// Two characters by turns, so that every box changes every time.
void openACharacter(benchmark::State& state)
{
    SystemDisk disk;
    Workbench bench;
    const CharacterFormat format = qelmarkFormat();
    for (const char* name : {"0", "1"}) {
        // Yields "00" for the first character and "11" for the second, so that no text box holds
        // the same in both.
        fill(bench.sheet, format, QString(2, name[0]));
        saveCharacter(disk, bench.sheet, format, name, quietly);
    }
    showAndPaint(bench.window);

    const PlainFiles plain;
    int round = 0;
    compare(
        state, 10, [&] { openCharacter(disk, bench.sheet, format, QString::number(round++ % 2), quietly); },
        [&] { plain.read("0"); });
}

void firstSave(benchmark::State& state)
{
    SystemDisk disk;
    const Workbench bench;
    const CharacterFormat format = qelmarkFormat();
    fill(bench.sheet, format, "12");

    const PlainFiles plain;
    int folder = 0;
    // Both lambdas advance the one counter: saves get 1, 3, 5 and floors 2, 4, 6, so neither meets
    // a folder used before.
    compare(
        state, 3, [&] { saveCharacter(disk, bench.sheet, format, numbered("first", ++folder), quietly); },
        [&] { plain.write("first" + QByteArray::number(++folder)); });
}

void saveAgainWithTenChanges(benchmark::State& state)
{
    SystemDisk disk;
    const Workbench bench;
    const CharacterFormat format = qelmarkFormat();
    fill(bench.sheet, format, "12");
    saveCharacter(disk, bench.sheet, format, "again", quietly);
    const PlainFiles plain;
    plain.write("plain");

    int round = 0;
    const auto changeAndSave = [&] {
        // The counter runs on across calls: the first writes 1 to 10, the next 11 to 20, so each
        // of the ten rows differs from its last saved text.
        for (int row = 1; row <= 10; ++row)
            bench.sheet.restore({"QelSheet5", numbered("Utr", row)}, numbered("Sak ", ++round));
        saveCharacter(disk, bench.sheet, format, "again", quietly);
    };
    compare(state, 1, changeAndSave, [&] { plain.write("plain"); });
}

} // namespace

BENCHMARK(openACharacter)->Iterations(rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(firstSave)->Iterations(rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(saveAgainWithTenChanges)->Iterations(rounds)->Unit(benchmark::kMillisecond);
