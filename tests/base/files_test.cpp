/*
 * Checks which directory entries a search by ending returns and in what order, and how the bytes
 * of a file name become text. The first test makes real entries under relative names; the second
 * needs no disk.
 */
#include "base/files.h"

#include "support/disk.h"

#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(Files, ListsThePlainFilesWithTheEndingAndLinksToThemByTheirBytes)
{
    const EmptyDirectory directory;
    for (const char* file : {"a.qvv", ".qvv", "B.QVV", "J\xe4garen.qvv", "qvv", "x.qvvv", "y.qvv.bak", "a.qvq"})
        std::ofstream{file};
    fs::create_directory("folder.qvv");
    fs::create_symlink("a.qvv", "link.qvv");
    fs::create_symlink("folder.qvv", "folder link.qvv");
    fs::create_symlink("nowhere", "nowhere.qvv");
    ASSERT_EQ(mkfifo("pipe.qvv", 0600), 0);

    // Case is ignored in the ending but not in the order, which goes by byte value: '.' is 0x2E,
    // 'B' 0x42, 'J' 0x4A, 'a' 0x61. The folder, the link to it, the dangling link and the pipe
    // stay out.
    EXPECT_EQ(filesEndingIn(".", ".qvv"),
              std::vector<Path>({"./.qvv", "./B.QVV", "./J\xe4garen.qvv", "./a.qvv", "./link.qvv"}));
    EXPECT_EQ(filesEndingIn("folder.qvv", ".qvv"), std::vector<Path>());
    EXPECT_EQ(filesEndingIn("missing", ".qvv"), std::vector<Path>());
    fs::remove("J\xe4garen.qvv"); // QTemporaryDir could not: it spells the name through UTF-8.
}

TEST(Files, ANameThatIsNoTextReadsInTheCodePage)
{
    const std::pair<const char*, QString> names[] = {
        {"Kalle.qvv", "Kalle.qvv"}, {"\xc3\x85ke.qvv", "Åke.qvv"},
        {"\xc5ke.qvv", "Åke.qvv"},  {"\xc3\x85ke \xe4r h\xe4r", "Ã…ke är här"}, // All of it or nothing.
        {"\xc0\xae", "À®"},                                                     // "." written longer than UTF-8 allows.
    };
    for (const auto& [bytes, text] : names)
        EXPECT_EQ(nameAsText(bytes), text) << bytes;
}
