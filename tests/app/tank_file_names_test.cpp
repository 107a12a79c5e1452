// The names a tank goes by: path, file name and title from the command line
// and from a file dialog, and the extension a typed name gets.

#include <gtest/gtest.h>

#include "app/TankFileNames.h"

namespace {
// text is the input; path, fileName and title are what is expected from it.
struct NamesRow {
    const char *name, *text, *path, *fileName, *title;
};

void ExpectNames(const TankFileNames &names, const NamesRow &row)
{
    // Compared as std::string, so the contents are compared with the table's char pointers and not
    // the addresses.
    EXPECT_EQ(names.path.toStdString(), row.path) << row.name;
    EXPECT_EQ(names.fileName.toStdString(), row.fileName) << row.name;
    EXPECT_EQ(names.title.toStdString(), row.title) << row.name;
}

TEST(TankFileNames, CommandLineNamesTable)
{
    // The title loses only a final ".rwk", in any case of letters: "reef.RWK" gives "reef", while
    // "a.rwk.bak" stays whole. A quote is dropped at either end, even without its partner, so a
    // lone quote leaves three empty names.
    const NamesRow rows[] = {
        {"QuotesDropped", "\"/tanks/Reef.rwk\"", "/tanks/Reef.rwk", "Reef.rwk", "Reef"},
        {"OtherExtensionStaysInTheTitle", "Reef.txt", "Reef.txt", "Reef.txt", "Reef.txt"},
        {"ExtensionInAnyCase", "reef.RWK", "reef.RWK", "reef.RWK", "reef"},
        {"OneCharacter", "x", "x", "x", "x"},
        {"TwoQuotesLeaveNothing", "\"\"", "", "", ""},
        {"LoneQuote", "\"", "", "", ""},
        {"WordsAfterTheNameStay", "tank.rwk -x", "tank.rwk -x", "tank.rwk -x", "tank.rwk -x"},
        {"OnlyAFinalRwkIsDropped", "a.rwk.bak", "a.rwk.bak", "a.rwk.bak", "a.rwk.bak"},
        {"QuoteOnlyAtTheEndDropped", "/tanks/Reef.rwk\"", "/tanks/Reef.rwk", "Reef.rwk", "Reef"},
        {"PointInAFolderStays", "/my.tanks/Reef", "/my.tanks/Reef", "Reef", "Reef"},
#ifndef Q_OS_WIN
        {"BackslashIsNoSeparatorHere", "C:\\Tanks\\Reef.rwk", "C:\\Tanks\\Reef.rwk", "C:\\Tanks\\Reef.rwk",
         "C:\\Tanks\\Reef"},
#endif
    };
    for (const NamesRow &row : rows)
        ExpectNames(TankFileNames::fromCommandLine(QString::fromLatin1(row.text)), row);
}

// A dialog's path is taken as it is; only the title differs from the
// command line's: it loses any extension, not only ".rwk".
TEST(TankFileNames, ChosenPathNamesTable)
{
    // The title is cut at the last point of the file name: "my.reef.rwk" gives "my.reef". A name
    // that begins with its only point, such as ".rwk", leaves an empty title, and a point in a
    // folder's name does not count.
    const NamesRow rows[] = {
        {"RwkDropped", "/tanks/Reef.rwk", "/tanks/Reef.rwk", "Reef.rwk", "Reef"},
        {"AnyExtensionDropped", "/tanks/Reef.txt", "/tanks/Reef.txt", "Reef.txt", "Reef"},
        {"OnlyTheLastExtensionDropped", "/tanks/my.reef.rwk", "/tanks/my.reef.rwk", "my.reef.rwk", "my.reef"},
        {"PointInAFolderIsNoExtension", "/my.tanks/Reef", "/my.tanks/Reef", "Reef", "Reef"},
        {"FinalPointDropped", "/tanks/Reef.", "/tanks/Reef.", "Reef.", "Reef"},
        {"NameOfOnlyAnExtension", "/tanks/.rwk", "/tanks/.rwk", ".rwk", ""},
        {"QuotesAreKept", "/tanks/\"Reef\".rwk", "/tanks/\"Reef\".rwk", "\"Reef\".rwk", "\"Reef\""},
    };
    for (const NamesRow &row : rows)
        ExpectNames(TankFileNames::fromChosenPath(QString::fromLatin1(row.text)), row);
}

TEST(TankFileNames, NameWithoutExtensionGetsRWK)
{
    // Only a file name without any point gets the extension. "/my.tanks/Reef" becomes
    // "/my.tanks/Reef.RWK", as its point belongs to the folder, whereas "/tanks/Reef." already has
    // one and is left alone.
    const struct {
        const char *name, *typed, *saved;
    } rows[] = {
        {"NoExtension", "/tanks/Reef", "/tanks/Reef.RWK"},
        {"RwkKept", "/tanks/Reef.rwk", "/tanks/Reef.rwk"},
        {"OtherExtensionKept", "/tanks/Reef.tank", "/tanks/Reef.tank"},
        {"FinalPointCountsAsOne", "/tanks/Reef.", "/tanks/Reef."},
        {"PointInAFolderDoesNotCount", "/my.tanks/Reef", "/my.tanks/Reef.RWK"},
    };
    // The row's name is printed on failure, since the loop's rows share this one check.
    for (const auto &row : rows)
        EXPECT_EQ(withDefaultExtension(QString::fromLatin1(row.typed)).toStdString(), row.saved) << row.name;
}
} // namespace
