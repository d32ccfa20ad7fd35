// Profile files: reading and writing entries as the window system's profile functions do.
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace bv;

namespace {

// Built from the current directory at each call, so a test that writes and then reads through it
// sees one and the same file only while the directory stays put. The NewFile write case also
// relies on no test.ini being there when it starts.
QString iniPath() { return QDir::current().filePath(QStringLiteral("test.ini")); }

// WriteOnly empties an existing file, so each call replaces the whole content rather than adding
// to it. The file is closed when f goes out of scope, which puts the bytes on disk before the
// caller reads them. A failed ASSERT leaves only this helper; the calling test is marked failed
// but goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker instead of an empty array, so a comparison with an
// expected empty file cannot pass by accident.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray get(const QByteArray& section, const QByteArray& key, const QByteArray& dflt = "<none>",
               int bufferSize = 2048) {
    return GetPrivateProfileStringA(section, key, dflt, bufferSize, iniPath());
}

// The file every read case below looks into.
const QByteArray kOddFile =
    "; settings written by hand\n"
    "top=before any section\n"
    "[ Map ]\n"
    "  Dir =  C:\\maps\\  \n"
    "dir=second of the same key\n"
    "no equals sign here\n"
    "Grid\t=\t1\t\n"
    "Empty=\n"
    "Blanks=     \n"
    "Quoted=\"  kept blanks  \"\n"
    "Single='x'\n"
    "Mixed=\"x'\n"
    "LoneQuote=\"\n"
    "Inner=a \"b\" c\n"
    "Equals=a=b=c\n"
    ";Commented=yes\n"
    "  ; Indented=yes\n"
    "K\xC3\x96LN=umlaut key\n"
    "Kelvin=sign\n"
    "\xE2\x84\xAA" "ey=kelvin key\n"
    "\xC5\xBF" "x=long s\n"
    "\xF0\x90\x90\xA8=deseret\n"
    "B\xC3=broken\n"
    "\xC1\x81=overlong\n"
    "[Color]\n"
    "Canvas=16777215\n"
    "[map]\n"
    "Dir=duplicate section\n"
    "Late=only in the duplicate\n"
    "[Broken\n"
    "Key=under a header without a bracket\n"
    "[Sp ace]  trailing text\n"
    "A=1\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

// Instantiated under the prefix Rules, these cases run as the suite Rules/ProfileRead. That leaves
// the bare name ProfileRead free for the plain TESTs further down, which use the ordinary fixture.
class ProfileRead : public testing::TestWithParam<ReadCase> {};

// The file is written anew for every parameter, so a case can run alone or in any order. The
// failure message names section and key, since the parameter index alone says little.
TEST_P(ProfileRead, FindsEntriesByTheRules) {
    writeBytes(iniPath(), kOddFile);
    const ReadCase& c = GetParam();
    EXPECT_EQ(get(c.section, c.key), QByteArray(c.expected)) << c.section << "/" << c.key;
}

// One pair of equal quotes around the whole value is dropped: 'x' gives x. "x' keeps both marks as
// they differ, and a lone quote stays because one character cannot both open and close. The first
// "=" splits the line, so Equals holds a=b=c. Names must match in full: neither KÖL nor KÖLNX
// finds KÖLN. Folding stops at malformed UTF-8: b followed by a stray lead byte does not find B
// with the same byte, though b and B alone would match.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileRead,
    testing::Values(ReadCase{"Map", "Dir", "C:\\maps\\"},  // trimmed around name and value; first key wins
                    ReadCase{"MAP", "dIR", "C:\\maps\\"},  // case-blind names
                    ReadCase{" Map ", " Dir ", "C:\\maps\\"},  // blanks around the asked names
                    ReadCase{"Map", "Grid", "1"},          // tabs count as blanks
                    ReadCase{"Map", "Empty", ""}, ReadCase{"Map", "Blanks", ""},
                    ReadCase{"Map", "Quoted", "  kept blanks  "}, ReadCase{"Map", "Single", "x"},
                    ReadCase{"Map", "Mixed", "\"x'"}, ReadCase{"Map", "LoneQuote", "\""},
                    ReadCase{"Map", "Inner", "a \"b\" c"}, ReadCase{"Map", "Equals", "a=b=c"},
                    ReadCase{"Map", "no equals sign here", "<none>"},  // a line without "=" is no entry
                    ReadCase{"Map", ";Commented", "<none>"}, ReadCase{"Map", "Commented", "<none>"},
                    ReadCase{"Map", "; Indented", "<none>"},
                    ReadCase{"Map", "k\xC3\xB6ln", "umlaut key"},  // non-ASCII letters fold too
                    ReadCase{"Map", "K\xC3\xB6LN", "umlaut key"}, ReadCase{"Map", "K\xC3\xB6L", "<none>"},
                    ReadCase{"Map", "K\xC3\xB6LNX", "<none>"}, ReadCase{"Map", "KOLN", "<none>"},
                    ReadCase{"Map", "\xE2\x84\xAA" "elvin", "sign"},  // the Kelvin sign folds to k
                    ReadCase{"Map", "kelvin", "sign"},
                    ReadCase{"Map", "KEY", "kelvin key"},         // and the other way round
                    ReadCase{"Map", "ke", "<none>"}, ReadCase{"Map", "SX", "long s"}, ReadCase{"Map", "s", "<none>"},
                    ReadCase{"Map", "\xF0\x90\x90\x80", "deseret"},  // beyond the 16-bit range too
                    ReadCase{"Map", "B\xC3", "broken"},          // a broken sequence matches itself only
                    ReadCase{"Map", "b\xC3", "<none>"},
                    ReadCase{"Map", "a", "<none>"},                // an overlong "A" is no "a"
                    ReadCase{"Map", "\xC1\x81", "overlong"},
                    ReadCase{"Map", "Late", "<none>"},             // only the first section of a name counts
                    ReadCase{"Map", "top", "<none>"},              // entries before any section belong to none
                    ReadCase{"Color", "Canvas", "16777215"}, ReadCase{"Color", "Dir", "<none>"},
                    ReadCase{"Broken", "Key", "under a header without a bracket"},
                    ReadCase{"Sp ace", "A", "1"}, ReadCase{"Nowhere", "Dir", "<none>"}));

// The same x stands in both sections with different values, so a header lost to an unrecognised
// line ending shows up as a wrong or missing value for B.
TEST(ProfileRead, LineEndingsAllReadTheSame) {
    const QByteArray lines[] = {"[A]", "x = 1", "[B]", "x=2", "y=3"};
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        QByteArray file;
        // Each line gets the ending, the last one too; the unterminated last line is tried
        // separately below.
        for (const QByteArray& l : lines) file += l + eol;
        writeBytes(iniPath(), file);
        // The ending is printed in hex because a raw CR or LF would be invisible in the failure
        // message.
        EXPECT_EQ(get("A", "x"), "1") << QByteArray(eol).toHex().constData();
        EXPECT_EQ(get("B", "x"), "2");
        EXPECT_EQ(get("B", "y"), "3");
    }
    // Has to split into four lines: [A], x=1, [B], x=2. The CR LF pair counts as one ending, while
    // the CR after x=1 ends a line by itself; if it did not, "[B]" would become part of the value
    // of x and section B would not exist.
    writeBytes(iniPath(), "[A]\r\nx=1\r[B]\nx=2");  // mixed, and no ending on the last line
    EXPECT_EQ(get("A", "x"), "1");
    EXPECT_EQ(get("B", "x"), "2");
}

// A value from the file is trimmed on both sides, but a default keeps its leading blanks: "  abc
// " comes back as "  abc". A default of blanks alone comes back empty.
TEST(ProfileRead, DefaultLosesOnlyItsTrailingBlanks) {
    const struct {
        const char* dflt;
        const char* expected;
    } cases[] = {{"", ""}, {"abc", "abc"}, {"abc  \t", "abc"}, {"  abc  ", "  abc"}, {"   ", ""}};
    // The file must exist and hold [Map] so that the first two checks fail on the key and on the
    // section, not on the file.
    writeBytes(iniPath(), "[Map]\nDir=x\n");
    for (const auto& c : cases) {
        EXPECT_EQ(get("Map", "Missing", c.dflt), QByteArray(c.expected)) << "missing key, '" << c.dflt << "'";
        EXPECT_EQ(get("Gone", "Dir", c.dflt), QByteArray(c.expected)) << "missing section";
        EXPECT_EQ(GetPrivateProfileStringA("Map", "Dir", c.dflt, 2048, "no-such.ini"), QByteArray(c.expected))
            << "missing file";
    }
}

// The size counts a terminating NUL that the returned array does not show, so the result has
// min(size - 1, length) bytes and never fewer than none. For a value of 3000 bytes, 2048 gives
// 2047, 3001 is the first size to give all 3000, and 1, 0 and negative sizes give an empty result.
TEST(ProfileRead, CutToTheBufferLessOne) {
    const QByteArray value(3000, 'v');
    writeBytes(iniPath(), "[Map]\nDir=" + value + "\n");
    const struct {
        int size;
        qsizetype length;
    } cases[] = {{2048, 2047}, {3001, 3000}, {5000, 3000}, {2, 1}, {1, 0}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(get("Map", "Dir", "", c.size), value.left(c.length)) << "buffer " << c.size;
        // The default goes through the same cut as a stored value, so a caller gets no more bytes
        // than the size allows on either path.
        EXPECT_EQ(get("Map", "Missing", value, c.size), value.left(c.length)) << "default, buffer " << c.size;
    }
}

// A path may name something that is no settings file at all. Reading /dev/zero to its end would
// not finish, so it has to be turned down before its content is read.
TEST(ProfileRead, OddFilesGiveTheDefault) {
    QDir().mkdir(QStringLiteral("folder.ini"));
    EXPECT_EQ(GetPrivateProfileStringA("Map", "Dir", "d", 2048, QStringLiteral("folder.ini")), "d");
    EXPECT_EQ(GetPrivateProfileStringA("Map", "Dir", "d", 2048, QString()), "d");
    EXPECT_EQ(GetPrivateProfileStringA("Map", "Dir", "d", 2048, QStringLiteral("/dev/zero")), "d");
    writeBytes(iniPath(), QByteArray());
    EXPECT_EQ(get("Map", "Dir", "d"), "d");
    // The bytes form one long line of NULs with neither a header nor an "=", so nothing in it can
    // match.
    writeBytes(iniPath(), QByteArray(100000, '\0'));
    EXPECT_EQ(get("Map", "Dir", "d"), "d");
}

// A byte order mark before the first header must not keep that header from being seen at the start
// of its line. The huge lines, 4 MiB each, must not hide the entries after them, and the file
// stays well under the size cap.
TEST(ProfileRead, NulBytesHugeLinesAndByteOrderMark) {
    const QByteArray huge(4 << 20, 'h');
    // The length 9 has to be given: without it the array would end at the NUL, losing "\0b\n", and
    // the following "x=" would run into the value of Nul.
    writeBytes(iniPath(), "\xEF\xBB\xBF[Map]\n" + huge + QByteArray("\nNul=a\0b\n", 9) + "x=" + huge + "\nDir=found\n");
    EXPECT_EQ(get("Map", "Dir"), "found");
    EXPECT_EQ(get("Map", "Nul"), QByteArray("a\0b", 3));
    EXPECT_EQ(get("Map", "x", "", 2048), huge.left(2047));
}

// With only the owner's write permission the file can be opened for writing but not for reading. A
// write that took "unreadable" for "empty" would then replace the file with the new entry alone.
TEST(ProfileRead, UnreadableFileGivesTheDefaultAndIsNotOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    writeBytes(iniPath(), "[Map]\nDir=x\n");
    QFile::setPermissions(iniPath(), QFileDevice::WriteOwner);
    EXPECT_EQ(get("Map", "Dir", "d"), "d");
    // Its other entries could not be kept, so it is not replaced.
    EXPECT_FALSE(WritePrivateProfileStringA("Map", "Grid", "1", iniPath()));
    // Reading has to be allowed again before readBytes() can compare the content.
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(iniPath()), "[Map]\nDir=x\n");
}

// The field after holds the whole expected file, so every byte outside the changed entry is
// checked as well. A before of nullptr and one of "" are different cases: no file, and a file of
// no bytes. The name becomes part of the test name, so it must be made of letters and digits and
// be unique in the list.
struct WriteCase {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class ProfileWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyTheOneEntry) {
    const WriteCase& c = GetParam();
    if (c.before) writeBytes(iniPath(), c.before);
    ASSERT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, iniPath()));
    EXPECT_EQ(readBytes(iniPath()), QByteArray(c.after));
    // The read-back equals the written value because none of the values here has blanks at its
    // ends or quotes around it; reading would strip those.
    EXPECT_EQ(get(c.section, c.key), QByteArray(c.value));
}

// Replacing swaps only the value, with its quotes if it has them, and keeps the file's spelling
// and the blanks around it: "  dir =  old  " becomes "  dir =  new  ". A new key goes right after
// the last entry of its section, so blank lines and a comment leading up to the next header stay
// with that header. In a file without a final line ending, the ending goes before the new line and
// the file stays unterminated. Added lines take the commonest ending: DominantEnding has three CR
// LF against one LF.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileWrite,
    testing::Values(
        WriteCase{"NewFile", nullptr, "Map", "Dir", "C:\\maps", "[Map]\nDir=C:\\maps\n"},
        WriteCase{"EmptyFile", "", "Map", "Dir", "x", "[Map]\nDir=x\n"},
        WriteCase{"ReplaceInPlace", "; c\n[ map ]\n  dir =  old  \nGrid=1\n", "Map", "Dir", "new",
                  "; c\n[ map ]\n  dir =  new  \nGrid=1\n"},
        WriteCase{"ReplaceQuoted", "[Map]\nDir=\"old\"\n", "Map", "Dir", "new", "[Map]\nDir=new\n"},
        WriteCase{"ReplaceEmpty", "[Map]\nDir=\n", "Map", "Dir", "x", "[Map]\nDir=x\n"},
        WriteCase{"ReplaceFirstOfDuplicates", "[Map]\nDir=1\nDir=2\n[Map]\nDir=3\n", "Map", "Dir", "x",
                  "[Map]\nDir=x\nDir=2\n[Map]\nDir=3\n"},
        WriteCase{"EmptyValue", "[Map]\nDir=old\n", "Map", "Dir", "", "[Map]\nDir=\n"},
        WriteCase{"AddKeyAfterLastEntry", "[Map]\nDir=x\n\n; about colours\n\n[Color]\nGrid=0\n", "Map", "Grid",
                  "1", "[Map]\nDir=x\nGrid=1\n\n; about colours\n\n[Color]\nGrid=0\n"},
        WriteCase{"AddKeyToEmptySection", "[Map]\n\n[Color]\n", "Map", "Grid", "1", "[Map]\nGrid=1\n\n[Color]\n"},
        WriteCase{"AddKeyAtUnterminatedEnd", "[Map]\nDir=x", "Map", "Grid", "1", "[Map]\nDir=x\nGrid=1"},
        WriteCase{"AddKeyAfterHeaderAtEnd", "[Map]", "Map", "Grid", "1", "[Map]\nGrid=1"},
        WriteCase{"AddSection", "; only a comment\n[Map]\nDir=x\n\n", "Color", "Canvas", "255",
                  "; only a comment\n[Map]\nDir=x\n\n[Color]\nCanvas=255\n"},
        WriteCase{"AddSectionAtUnterminatedEnd", "[Map]\nDir=x", "Color", "Canvas", "255",
                  "[Map]\nDir=x\n[Color]\nCanvas=255"},
        WriteCase{"KeepsCrlf", "[Map]\r\nDir=x\r\n", "Map", "Grid", "1", "[Map]\r\nDir=x\r\nGrid=1\r\n"},
        WriteCase{"NewSectionInCrlf", "[Map]\r\nDir=x\r\n", "Color", "Grid", "0",
                  "[Map]\r\nDir=x\r\n[Color]\r\nGrid=0\r\n"},
        WriteCase{"KeepsCr", "[Map]\rDir=x\r", "Color", "Grid", "0", "[Map]\rDir=x\r[Color]\rGrid=0\r"},
        WriteCase{"DominantEnding", "[Map]\r\nDir=x\r\nA=1\nB=2\r\n", "Map", "C", "3",
                  "[Map]\r\nDir=x\r\nA=1\nB=2\r\nC=3\r\n"},
        WriteCase{"TrimsAskedNames", "[Map]\nDir=x\n", " Map ", " Grid ", "1", "[Map]\nDir=x\nGrid=1\n"},
        WriteCase{"KeepsByteOrderMark", "\xEF\xBB\xBF[Map]\nDir=x\n", "Map", "Dir", "y", "\xEF\xBB\xBF[Map]\nDir=y\n"},
        WriteCase{"Utf8Value", "[Map]\nDir=x\n", "Map", "Dir", "/home/j\xC3\xBCrgen/Karten",
                  "[Map]\nDir=/home/j\xC3\xBCrgen/Karten\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Each name would be read back as something else. "a=b" would be split at its first "=" into key
// a, "[k" would look like a header, ";k" like a comment, and "Ma]p" would end at its bracket. A
// key of blanks is trimmed to nothing, and a line break in a name or value would begin a new line.
TEST(ProfileWrite, RefusesWhatCouldNotBeReadBack) {
    const QByteArray before = "[Map]\nDir=x\n";
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {{"Map", "", "v"},        {"Map", "  ", "v"},      {"Map", "a=b", "v"},    {"Map", "[k", "v"},
                 {"Map", ";k", "v"},      {"Map", "k\n", "v"},     {"Ma]p", "k", "v"},     {"M\rap", "k", "v"},
                 {"Map", "Dir", "a\nb"},  {"Map", "Dir", "a\rb"}};
    // Written once for the whole loop: a refused write must leave the file untouched, so a single
    // wrong write also shows in the cases after it.
    writeBytes(iniPath(), before);
    for (const auto& c : cases) {
        EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, iniPath())) << c.section << "/" << c.key;
        EXPECT_EQ(readBytes(iniPath()), before);
    }
}

// Each path fails for a different reason: a folder, a missing parent folder, no name at all and a
// device. A write creates no missing folders, and it must not put a file in place of the existing
// folder.
TEST(ProfileWrite, FailsWithoutHarm) {
    QDir().mkdir(QStringLiteral("folder.ini"));
    EXPECT_FALSE(WritePrivateProfileStringA("Map", "Dir", "x", QStringLiteral("folder.ini")));
    EXPECT_TRUE(QFileInfo(QStringLiteral("folder.ini")).isDir());
    EXPECT_FALSE(WritePrivateProfileStringA("Map", "Dir", "x", QStringLiteral("no-such-folder/test.ini")));
    EXPECT_FALSE(WritePrivateProfileStringA("Map", "Dir", "x", QString()));
    EXPECT_FALSE(WritePrivateProfileStringA("Map", "Dir", "x", QStringLiteral("/dev/zero")));
}

TEST(ProfileWrite, UnwritableFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    QDir().mkdir(QStringLiteral("locked"));
    const QString path = QStringLiteral("locked/test.ini");
    writeBytes(path, "[Map]\nDir=old\n");
    // The lock goes on the folder, and only after the file has been written. Without write
    // permission a folder takes no new or renamed entries; the execute permission stays because
    // the file could not be reached by its path without it.
    QFile::setPermissions(QStringLiteral("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(WritePrivateProfileStringA("Map", "Dir", "new", path));
    EXPECT_EQ(readBytes(path), "[Map]\nDir=old\n");
}

// Sections appear in the order of their first write. The later Map/Grid goes into the existing
// [Map] and not to the end of the file, and MAP/DIR finds Map/Dir, replacing /maps while the
// spelling in the file stays.
TEST(ProfileWrite, SuccessiveWritesBuildAReadableFile) {
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } writes[] = {{"Map", "Dir", "/maps"},       {"Custom", "Dir", "/tiles"}, {"Color", "Canvas", "16777215"},
                  {"Color", "Grid", "12632256"}, {"Map", "Grid", "1"},        {"MAP", "DIR", "/other maps"}};
    for (const auto& w : writes) ASSERT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value, iniPath()));
    EXPECT_EQ(readBytes(iniPath()),
              "[Map]\nDir=/other maps\nGrid=1\n[Custom]\nDir=/tiles\n[Color]\nCanvas=16777215\nGrid=12632256\n");
}

// Each file holds 262,144 blank lines and no section, so the search has to run through to the end
// before it may answer with the default.
TEST(ProfileRead, FileOfBlankLinesGivesTheDefault) {
    for (const QByteArray& line : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r"), QByteArray(" \t\n")}) {
        writeBytes(iniPath(), line.repeated(1 << 18));
        EXPECT_EQ(get("Map", "Dir", "d"), "d") << line.toHex().constData();
    }
}

// Keys are asked for with a capital K but stored with a small one. Many share a beginning, so a
// match by prefix would go wrong: k1 must not stop at k10, and k100000, one past the last, must
// not be taken for k10000.
TEST(ProfileRead, EveryKeyOfALongSectionAndTheSectionAfterIt) {
    QByteArray file = "[Map]\n";
    for (int i = 0; i < 100000; ++i) file += "k" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\n";
    file += "[Color]\nCanvas=255\n[Map]\nLate=no\n";
    writeBytes(iniPath(), file);
    for (int i : {0, 1, 50000, 99999})
        EXPECT_EQ(get("Map", "K" + QByteArray::number(i)), "v" + QByteArray::number(i)) << i;
    EXPECT_EQ(get("Map", "k100000"), "<none>");
    EXPECT_EQ(get("Map", "Late"), "<none>");
    EXPECT_EQ(get("Color", "Canvas"), "255");
}

// Three lines look like a header for Map before the real one. "x=[Map]" and "Dir=[Map]" are
// entries and "; [Map]" is a comment, so the lines around them stay in [Other]. Blanks before a
// bracket are allowed. Had the comment opened a section, Map/Dir would read "[Map]" instead of
// "map".
TEST(ProfileRead, HeadersAreFoundOnlyAtTheStartOfALine) {
    writeBytes(iniPath(), "x=[Map]\n  \t[Other]\nDir=other\n; [Map]\nDir=[Map]\n [Map]\nDir=map\n");
    EXPECT_EQ(get("Map", "Dir"), "map");
    EXPECT_EQ(get("Other", "Dir"), "other");
}

// The filler of line feeds is as long as the cap less the entry, so the file has exactly
// kMaxProfileBytes bytes and the entry lies at its very end. One more line feed in front takes it
// over the cap.
TEST(ProfileSizeCap, AFileAtTheCapIsReadAndOneBeyondIsNot) {
    const QByteArray entry = "[Map]\nDir=found\n";
    QByteArray file = QByteArray(kMaxProfileBytes - entry.size(), '\n') + entry;
    writeBytes(iniPath(), file);
    EXPECT_EQ(get("Map", "Dir"), "found");
    file.prepend('\n');
    writeBytes(iniPath(), file);
    EXPECT_EQ(get("Map", "Dir", "d"), "d");
    // Nor is it rewritten: its entries could not be kept.
    EXPECT_EQ(writeProfileEntry("Map", "Dir", "x", iniPath()), QStringLiteral("it is larger than the 32 MiB a settings file may hold"));
    EXPECT_EQ(readBytes(iniPath()), file);
}

// The limit is applied to the resulting file, not just to the one read. The file is full to the
// byte: 12345 for 1234 needs one byte more and the line "Grid=1" seven more, so both are refused.
// 4321 is as long as the old value and fits.
TEST(ProfileSizeCap, AWriteNeverMakesAFileTheProgramCouldNotRead) {
    const QByteArray entry = "[Map]\nDir=1234\n";
    const QByteArray file = QByteArray(kMaxProfileBytes - entry.size(), '\n') + entry;
    writeBytes(iniPath(), file);
    EXPECT_EQ(writeProfileEntry("Map", "Dir", "12345", iniPath()),
              QStringLiteral("it would grow larger than the 32 MiB a settings file may hold"));
    EXPECT_EQ(writeProfileEntry("Map", "Grid", "1", iniPath()),
              QStringLiteral("it would grow larger than the 32 MiB a settings file may hold"));
    EXPECT_EQ(readBytes(iniPath()), file);
    // What still fits is written.
    EXPECT_EQ(writeProfileEntry("Map", "Dir", "4321", iniPath()), QString());
    EXPECT_EQ(readBytes(iniPath()).size(), kMaxProfileBytes);
    EXPECT_EQ(get("Map", "Dir"), "4321");
}

// The eol column is the ending expected for the added lines. The tabs alone contain no ending to
// copy, so LF is used, and they form one unterminated line: the LF goes before [Map] and none
// follows Dir=x.
TEST(ProfileWrite, AFileOfBlankLinesKeepsEveryByte) {
    const struct {
        const char* line;
        const char* eol;
    } cases[] = {{"\n", "\n"}, {"\r\n", "\r\n"}, {"\r", "\r"}, {"  \t\n", "\n"}, {"\t", "\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.line).toHex().constData());
        const QByteArray blank = QByteArray(c.line).repeated(1 << 18);
        writeBytes(iniPath(), blank);
        ASSERT_TRUE(WritePrivateProfileStringA("Map", "Dir", "x", iniPath()));
        const QByteArray eol = c.eol;
        const bool terminated = blank.endsWith('\n') || blank.endsWith('\r');
        EXPECT_EQ(readBytes(iniPath()), terminated ? blank + "[Map]" + eol + "Dir=x" + eol : blank + eol + "[Map]" + eol + "Dir=x");
    }
}

// Grid has to land after k99999 and before the blank line that leads to the colours. K99999 then
// changes an entry that is no longer the last of its section, and Custom goes behind everything
// else.
TEST(ProfileWrite, ALongSectionTakesItsNewKeyAfterItsLastEntry) {
    QByteArray keys;
    for (int i = 0; i < 100000; ++i) keys += "k" + QByteArray::number(i) + "=v\n";
    const QByteArray tail = "\n; colours\n[Color]\nCanvas=255\n";
    writeBytes(iniPath(), "[Map]\n" + keys + tail);
    ASSERT_TRUE(WritePrivateProfileStringA("Map", "Grid", "1", iniPath()));
    ASSERT_TRUE(WritePrivateProfileStringA("map", "K99999", "last", iniPath()));
    ASSERT_TRUE(WritePrivateProfileStringA("Custom", "Dir", "/tiles", iniPath()));
    // Takes the old last line off the expected keys, so that the changed one can be put in its
    // place before Grid.
    keys.chop(QByteArray("k99999=v\n").size());
    EXPECT_EQ(readBytes(iniPath()), "[Map]\n" + keys + "k99999=last\nGrid=1\n" + tail + "[Custom]\nDir=/tiles\n");
}

// An empty string means success, as in the last case. The refused names and values go with a
// usable path, so the reason can only come from the entry itself.
TEST(ProfileWrite, SaysWhyAWriteFailed) {
    QDir().mkdir(QStringLiteral("folder.ini"));
    const struct {
        const char* section;
        const char* key;
        const char* value;
        QString path;
        QString reason;
    } cases[] = {
        {"Map", "Dir", "x", QStringLiteral("folder.ini"), QStringLiteral("it is a folder")},
        {"Map", "Dir", "x", QStringLiteral("no-such-folder/test.ini"), QStringLiteral("No such file or directory")},
        {"Map", "Dir", "x", QStringLiteral("/dev/zero"), QStringLiteral("it is not a regular file")},
        {"Map", "Dir", "x", QString(), QStringLiteral("the file has no name")},
        {"Map", "Dir", "a\nb", iniPath(), QStringLiteral("a value with a line break cannot be stored")},
        {"Map", "a=b", "x", iniPath(), QStringLiteral("the key name “a=b” cannot be stored")},
        {"M]ap", "Dir", "x", iniPath(), QStringLiteral("the section name “M]ap” cannot be stored")},
        {"Map", "Dir", "x", iniPath(), QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(writeProfileEntry(c.section, c.key, c.value, c.path), c.reason) << c.path.toStdString();
}

// On Unix the right to replace a file by renaming belongs to the folder, so a new file could take
// the place of a read-only one. The file's own permission therefore has to be respected
// separately.
TEST(ProfileWrite, ReadOnlyFileSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    writeBytes(iniPath(), "[Map]\nDir=x\n");
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner);
    EXPECT_EQ(writeProfileEntry("Map", "Dir", "y", iniPath()), QStringLiteral("it is read-only"));
    QFile::setPermissions(iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(iniPath()), "[Map]\nDir=x\n");
}

// Single writes serve as the reference for the batch. Entries that name the same key in different
// cases act on one line, and the later value wins under the first spelling. From an empty file the
// result is Map with Dir=/maps and Grid=1, Custom with Dir=/other, Color with Canvas=255 and
// GRID=0, and New with A=2 and B=3.
TEST(ProfileWrite, SeveralEntriesInOneRewriteEndAsOneByOne) {
    const ProfileEntry entries[] = {{"Map", "Dir", "/maps"},       {"Custom", "Dir", "/tiles"}, {"Color", "Canvas", "255"},
                                    {"color", "GRID", "0"},        {"Map", "Grid", "1"},        {"Custom", "dir", "/other"},
                                    {"New", "A", "1"},             {"new", "a", "2"},           {"New", "B", "3"}};
    const char* befores[] = {nullptr,
                             "",
                             "\xEF\xBB\xBF",
                             "[Map]\r\nDir=old\r\n",
                             "[Map]\rDir=old",
                             "; c\n[ map ]\n  dir = old \n\n[Color]\nGrid=5\n[Map]\nGrid=9",
                             "[Custom]\nx=1\n\n\n[Color]\n",
                             "[Map]\nDir=x\nA=1\r\nB=2\r\n",
                             "[Map]\nDir=",
                             "[Color]\nGrid=",
                             "[Map]",
                             "\xEF\xBB\xBF[custom]\r\n[New]\r\nb=0"};
    for (const char* before : befores) {
        SCOPED_TRACE(before ? QByteArray(before).toHex().constData() : "no file");
        // The previous round left a file behind; without this removal the nullptr case would not
        // start from a missing file. The same is needed again before the batch run.
        QFile::remove(iniPath());
        if (before) writeBytes(iniPath(), before);
        for (const ProfileEntry& e : entries) ASSERT_TRUE(WritePrivateProfileStringA(e.section, e.key, e.value, iniPath()));
        const QByteArray oneByOne = readBytes(iniPath());
        QFile::remove(iniPath());
        if (before) writeBytes(iniPath(), before);
        EXPECT_EQ(writeProfileEntries(entries, iniPath()), QString());
        EXPECT_EQ(readBytes(iniPath()), oneByOne);
    }
}

// The cap must be applied entry by entry, in order. With no room, /a/longer/folder needs 5 bytes
// more and is refused; /b then frees 9, Grid=1 takes 7 of them, the 19 bytes of the Color section
// no longer fit, and Grid=0 replaces a value of the same length. Checking only the final size
// would give another result.
TEST(ProfileWrite, NearTheSizeCapSeveralEntriesTakeWhatOneByOneWould) {
    const ProfileEntry entries[] = {{"Map", "Dir", "/a/longer/folder"}, {"Map", "Dir", "/b"}, {"Map", "Grid", "1"},
                                    {"Color", "Canvas", "255"},          {"Map", "Grid", "0"}};
    const QByteArray tail = "[Map]\nDir=/old/folder\n";
    for (qsizetype room : {0, 7, 20, 40}) {
        SCOPED_TRACE(room);
        const QByteArray before = QByteArray(kMaxProfileBytes - room - tail.size(), '\n') + tail;
        writeBytes(iniPath(), before);
        // The results go unchecked here because some of these writes have to fail for lack of
        // room; what counts is the file they leave.
        for (const ProfileEntry& e : entries) WritePrivateProfileStringA(e.section, e.key, e.value, iniPath());
        const QByteArray oneByOne = readBytes(iniPath());
        writeBytes(iniPath(), before);
        writeProfileEntries(entries, iniPath());
        EXPECT_TRUE(readBytes(iniPath()) == oneByOne);
        EXPECT_LE(oneByOne.size(), kMaxProfileBytes);
    }
}

// Two of the three entries are bad, and the reason returned is that of the first. The good one
// between them is still written, and Dir keeps its old value.
TEST(ProfileWrite, AnEntryThatCannotBeStoredLeavesTheOthersWritten) {
    writeBytes(iniPath(), "[Map]\nDir=old\n");
    const ProfileEntry entries[] = {{"Map", "Dir", "a\nb"}, {"Map", "Grid", "1"}, {"Bad]", "k", "v"}};
    EXPECT_EQ(writeProfileEntries(entries, iniPath()), QStringLiteral("a value with a line break cannot be stored"));
    EXPECT_EQ(readBytes(iniPath()), "[Map]\nDir=old\nGrid=1\n");
}

}  // namespace
