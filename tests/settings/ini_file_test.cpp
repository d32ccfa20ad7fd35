// The settings file: its path from StartDir, and reading and writing its entries.
#include "settings/IniFile.h"
#include "settings/StartDir.h"
#include "SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace bv;

namespace {

using SettingsFile = SettingsInTestFolder;

// Despite the name, the separator added is a forward slash, and a backslash at the end does not
// count as one: "a\" becomes "a\/". Empty text becomes "/", and text already ending in "/" is
// returned unchanged, even "//".
TEST(WithTrailingBackslash, AddsOneSeparatorWhereNoneEnds) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"", "/"},         {"/", "/"},          {"/home/maps", "/home/maps/"}, {"/home/maps/", "/home/maps/"},
                 {"maps", "maps/"}, {"a\\", "a\\/"},     {"//", "//"},                  {"C:", "C:/"},
                 {" ", " /"},       {"/home/k\xC3\xB6ln", "/home/k\xC3\xB6ln/"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithTrailingBackslash(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << "'" << c.in << "'";
}

TEST_F(SettingsFile, PathFollowsStartDirAtEveryAccess) {
    QDir().mkdir(QStringLiteral("a"));
    QDir().mkdir(QStringLiteral("b"));
    // Folder a has no slash at its end and b has one, so both forms of StartDir are covered. Both
    // paths are absolute, so the later change of current directory does not move them.
    const QString a = QDir::current().filePath(QStringLiteral("a"));
    const QString b = QDir::current().filePath(QStringLiteral("b")) + QLatin1Char('/');

    setStartDir(a);
    EXPECT_EQ(settingsPath(), a + QStringLiteral("/Brimvlt.ini"));
    ASSERT_TRUE(WriteINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QStringLiteral("in a")));
    setStartDir(b);
    EXPECT_EQ(settingsPath(), b + QStringLiteral("Brimvlt.ini"));
    // The value just written under a must not appear here. It would if the path or the entries
    // were kept from the previous access.
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString()), QString());
    ASSERT_TRUE(WriteINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QStringLiteral("in b")));
    // The current directory plays no part.
    QDir::setCurrent(b);
    // StartDir now names a while the current directory is b, so reading "in a" shows which of the
    // two decides.
    setStartDir(a);
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString()), QStringLiteral("in a"));
    setStartDir(b);
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString()), QStringLiteral("in b"));
    EXPECT_TRUE(QFile::exists(a + QStringLiteral("/Brimvlt.ini")));
    EXPECT_TRUE(QFile::exists(b + QStringLiteral("Brimvlt.ini")));
}

// A default is treated like a stored value in one respect: its trailing blanks go, so "none  "
// comes back as "none".
TEST_F(SettingsFile, MissingEntriesGiveTheDefault) {
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString()), QString());
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QStringLiteral("none  ")),
              QStringLiteral("none"));
    EXPECT_FALSE(QFile::exists(settingsPath())) << "reading never creates the file";
}

// The writer accepts the whole text; the cut shows on reading, at 2047 bytes of UTF-8. For plain
// ASCII that is 2047 characters.
TEST_F(SettingsFile, LongFolderIsReadBackCut) {
    const QString ascii(3000, QLatin1Char('d'));
    ASSERT_TRUE(WriteINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), ascii));
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString()), ascii.left(2047));

    // Two-byte and three-byte characters: 2047 bytes would end inside one, so it goes whole.
    const struct {
        QString unit;
        // Whole characters that fit in 2047 bytes: 2047 / 2 gives 1023, and 2047 / 3 gives 682. In
        // the mixed case 511 pairs of 4 bytes take 2044, one more "a" makes 2045, and the next
        // three-byte character would need 2048, so 2 * 511 + 1 = 1023 remain.
        qsizetype keptCharacters;
    } cases[] = {{QString::fromUtf8("\xC3\xA9"), 1023}, {QString::fromUtf8("\xE2\x82\xAC"), 682},
                 {QStringLiteral("a") + QString::fromUtf8("\xE2\x82\xAC"), 1023}};
    for (const auto& c : cases) {
        // 1500 repeats give 3000, 4500 and 6000 bytes, so every case is past the limit.
        const QString folder = c.unit.repeated(1500);
        ASSERT_TRUE(WriteINIFileString(QStringLiteral("Custom"), QStringLiteral("Dir"), folder));
        const QString back = GetINIFileString(QStringLiteral("Custom"), QStringLiteral("Dir"), QString());
        EXPECT_EQ(back, folder.left(c.keptCharacters));
        EXPECT_LE(back.toUtf8().size(), 2047);
        // Decoding a character cut in half would leave a replacement character at the end.
        EXPECT_FALSE(back.contains(QChar::ReplacementCharacter));
    }
}

// The folder is not created, so the write has to return false, and a read afterwards has to fall
// back to the default.
TEST_F(SettingsFile, UnwritableStartDirIsReportedAndChangesNothing) {
    setStartDir(QDir::current().filePath(QStringLiteral("no-such-folder")));
    EXPECT_FALSE(WriteINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QStringLiteral("x")));
    EXPECT_EQ(GetINIFileString(QStringLiteral("Map"), QStringLiteral("Dir"), QString()), QString());
}

}  // namespace
