// Text from data files written on other systems, and data files that are
// not files at all.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CaseTable.h"
#include "platform/FileText.h"

namespace {

using CaseTable::PrintTo;

// Both strings end at their first zero: the bytes are built from a plain literal and the text is
// read up to its terminator. A case with a zero byte inside would need explicit lengths.
struct DecodeCase {
    const char *name;
    QByteArray bytes;
    const char16_t *text;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// The table expects the choice of encoding to be made for the whole text. C2 A3 alone would be one
// pound sign in UTF-8, but with a stray 92 later in the text both bytes are read as Windows-1252
// and give two characters.
TEST_P(DecodeTest, GivesTheTextTheWriterMeant)
{
    EXPECT_EQ(FileText::decode(GetParam().bytes), QString::fromUtf16(GetParam().text));
}

// The expected texts are what Python's UTF-8 and cp1252 codecs make of the
// same bytes.
const DecodeCase DecodeCases[] = {
    {"Ascii", "Tank 20 gal", u"Tank 20 gal"},
    {"Utf8Accents", "Aqu\xC3\xA1rio peque\xC3\xB1o", u"Aqu\u00E1rio peque\u00F1o"},
    {"Utf8Euro", "\xE2\x82\xAC 12", u"\u20AC 12"},
    {"Utf8ByteOrderMarkIsDropped", "\xEF\xBB\xBFTip", u"Tip"},
    {"Utf8ReplacementCharacterIsStillUtf8", "a\xEF\xBF\xBD", u"a\uFFFD"},
    {"Windows1252QuotesDashAndEuro",
     "\x93Reef\x94 \x96 \x80"
     "5",
     u"\u201CReef\u201D \u2013 \u20AC5"},
    {"Windows1252Accent", "caf\xE9", u"caf\u00E9"},
    {"TruncatedUtf8AtTheEnd", "\xC3", u"\u00C3"},
    {"OverlongUtf8", "\xC0\xAF", u"\u00C0\u00AF"},
    {"Utf8Surrogate", "\xED\xA0\x80", u"\u00ED\u00A0\u20AC"},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC"},
    {"ValidUtf8ThenOneWindowsByte", "\xC2\xA3 is \x92", u"\u00C2\u00A3 is \u2019"},
    {"UnassignedBytesStayControls", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
};

// The table holds QByteArrays built at program start, so this line must stay below it to find them
// ready. A new row becomes a test without further changes.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeTest, ::testing::ValuesIn(DecodeCases), CaseTable::Name());

TEST(FromWindows1252, EveryByteOfTheWindowsRangeHasItsCharacter)
{
    // Python's cp1252 for 0x80 to 0x9F, its five unassigned bytes kept as
    // the control characters of the same value.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    QByteArray bytes;
    // The bytes run in the order of the table: 0x85 is the sixth byte and must give entry 5,
    // 0x2026.
    for (int code = 0x80; code < 0xA0; ++code)
        bytes.append(char(code));
    // The length is passed because the array has no terminating zero.
    EXPECT_EQ(FileText::fromWindows1252(bytes), QString::fromUtf16(expected, 32));
    // These bytes lie outside the special range, two of them right at its edges, and keep their
    // own value as character code.
    EXPECT_EQ(FileText::fromWindows1252("\x7F\xA0\xFF"), QString::fromUtf16(u"\u007F\u00A0\u00FF"));
}

class OpenRegularFileTest : public ::testing::Test {
protected:
    // Opening a pipe without a writer would wait for ever: the alarm ends
    // the test instead.
    void SetUp() override
    {
        // If this fails, the test body is skipped, so no test works with paths from a folder that
        // was not created.
        ASSERT_TRUE(m_dir.isValid());
        ::alarm(20);
    }
    // An alarm left pending would end the whole process during some later test.
    void TearDown() override { ::alarm(0); }

    QString PathOf(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // The file is closed when the function returns, so the contents are on disk before the caller
    // opens the path. EXPECT is used because ASSERT cannot leave a function that returns a value.
    QString WriteFile(const char *name, const QByteArray &contents) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

TEST_F(OpenRegularFileTest, RegularFileAndALinkToOneAreRead)
{
    const QString path = WriteFile("tips.txt", "First\nSecond\n");
    ASSERT_TRUE(QFile::link(path, PathOf("link.txt")));
    for (const QString &name : {path, PathOf("link.txt")}) {
        // A fresh QFile for each name keeps one turn's open file and position out of the next.
        QFile file;
        ASSERT_TRUE(FileText::openRegularFile(file, name)) << name.toStdString();
        EXPECT_EQ(file.readAll(), QByteArray("First\nSecond\n"));
        // Read from where a stored position says, as the tips are.
        ASSERT_TRUE(file.seek(6));
        EXPECT_EQ(file.readLine(), QByteArray("Second\n"));
    }
}

TEST_F(OpenRegularFileTest, PipesDevicesFoldersAndMissingNamesAreRefused)
{
    const QString fifo = PathOf("fifo.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link must be judged by what it leads to: this one looks harmless by itself but ends at the
    // pipe.
    ASSERT_TRUE(QFile::link(fifo, PathOf("link-to-fifo.txt")));
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.txt")));
    // Each name fails in its own way: a pipe would block, /dev/zero would never come to an end, a
    // folder has no text, and the last name does not exist.
    for (const QString &name : {fifo, PathOf("link-to-fifo.txt"), QStringLiteral("/dev/zero"),
                                PathOf("folder.txt"), PathOf("none.txt")}) {
        QFile file;
        EXPECT_FALSE(FileText::openRegularFile(file, name)) << name.toStdString();
        // A refusal must also leave the file closed, so that a caller cannot go on to read from
        // it.
        EXPECT_FALSE(file.isOpen()) << name.toStdString();
    }
}

} // namespace
