// The five settings entries as New and the Options dialog read them.
#include "settings/Entries.h"
#include "settings/IniFile.h"
#include "settings/StartDir.h"
#include "SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace bv;

namespace {

// The base fixture sets StartDir to the current directory before a test and clears it afterwards,
// so settingsPath() resolves there and the helpers below write the file that the readers then
// open.
class SettingsEntries : public SettingsInTestFolder {
protected:
    // Puts raw bytes in the file without going through the settings writer, so odd blanks, quotes
    // and line ends reach the reader as typed. The file closes when f leaves scope, which flushes
    // the bytes before the test reads them.
    static void writeSettings(const QByteArray& bytes) {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Goes through WriteINIFileString, so the value makes the full round trip. A second call for
    // the same entry replaces the value, which lets the table tests reuse one file.
    static void setEntry(SettingEntry e, const char* value) {
        ASSERT_TRUE(WriteINIFileString(e.section, e.key, QString::fromUtf8(value)));
    }
};

// Section and key names match whatever their case and surrounding blanks, and quotes around a
// value are dropped. Of two entries with the same name the first counts: GRID=2 stands before
// Grid=0, so the flag reads 2. Text after a number is ignored, so "12632256 silver" gives
// 0xC0C0C0.
TEST_F(SettingsEntries, HandWrittenFileReadsByTheRules) {
    writeSettings(
        "; edited by hand\r\n"
        "\r\n"
        "  [ map ]  \r\n"
        "dir   =   /home/ann/maps  \r\n"
        "Unknown=kept\r\n"
        "GRID=   2\r\n"
        "Grid=0\r\n"
        "\r\n"
        "[COLOR]\r\n"
        "canvas=\t16777215\r\n"
        "  grid  =  12632256 silver\r\n"
        "[Custom]\r\n"
        "Dir=\"/home/ann/my tiles\"\r\n");
    EXPECT_EQ(readFolderSetting(kMapDirEntry), QStringLiteral("/home/ann/maps"));
    EXPECT_EQ(readFolderSetting(kCustomDirEntry), QStringLiteral("/home/ann/my tiles"));
    EXPECT_EQ(readColorSetting(kCanvasColorEntry), 0xFFFFFFu);
    EXPECT_EQ(readColorSetting(kGridColorEntry), 0xC0C0C0u);
    EXPECT_TRUE(readGridFlag());
    EXPECT_EQ(readGridCheckValue(), 2);
}

TEST_F(SettingsEntries, AbsentFileReadsAsZeroAndEmpty) {
    EXPECT_EQ(readFolderSetting(kMapDirEntry), QString());
    EXPECT_EQ(readFolderSetting(kCustomDirEntry), QString());
    EXPECT_EQ(readColorSetting(kCanvasColorEntry), kBlack);
    EXPECT_EQ(readColorSetting(kGridColorEntry), kBlack);
    EXPECT_FALSE(readGridFlag());
    EXPECT_EQ(readGridCheckValue(), 0);
}

// The expected values follow from rounding half to even, holding at the 32-bit ends and keeping
// the low 24 bits. So 255.5 gives 256, -1 gives 0xFFFFFF, 16777216 (0x1000000) gives 0, and
// -2147483643 (0x80000005) gives 5.
TEST_F(SettingsEntries, ColourValuesBecomeDrawableColours) {
    const struct {
        const char* text;
        Color expected;
    } cases[] = {
        {"16777215", 0xFFFFFF},   {"  12632256", 0xC0C0C0}, {"255", 0x0000FF},     {"", 0},
        {"red", 0},               {"  ", 0},                {"254.5", 254},        {"255.5", 256},
        {"-1", 0xFFFFFF},         {"16777216", 0},          {"-2147483643", 0x05},  // a system-colour form
        {"99999999999", 0xFFFFFF}, {"-99999999999", 0},     {"1e999", 0xFFFFFF},   {"&HFF", 0},
    };
    for (const auto& c : cases) {
        setEntry(kCanvasColorEntry, c.text);
        EXPECT_EQ(readColorSetting(kCanvasColorEntry), c.expected) << "'" << c.text << "'";
    }
}

// The two readers can disagree on one text. readGridFlag tests the unrounded number against zero,
// while readGridCheckValue rounds to 16 bits: 0.3 is true but 0, 1.5 is 2, and 70000 stops at
// 32767.
TEST_F(SettingsEntries, GridFlagIsAnyNonZeroNumber) {
    const struct {
        const char* text;
        bool newDrawsGrid;
        qint16 dialogValue;
    } cases[] = {{"1", true, 1},   {"0", false, 0},      {"", false, 0},      {"x", false, 0},
                 {"  1", true, 1}, {"2", true, 2},       {"-1", true, -1},    {"0.3", true, 0},
                 {"0.5", true, 0}, {"1.5", true, 2},     {"70000", true, 32767}, {"1e999", true, 32767}};
    for (const auto& c : cases) {
        setEntry(kGridFlagEntry, c.text);
        EXPECT_EQ(readGridFlag(), c.newDrawsGrid) << "'" << c.text << "'";
        EXPECT_EQ(readGridCheckValue(), c.dialogValue) << "'" << c.text << "'";
    }
}

// Pins the names stored in users' files: after a rename, existing entries would no longer be
// found. "Dir" and "Grid" both occur in two sections, so a key identifies an entry only together
// with its section.
TEST_F(SettingsEntries, EntryNames) {
    const struct {
        SettingEntry entry;
        const char* section;
        const char* key;
    } cases[] = {{kMapDirEntry, "Map", "Dir"},
                 {kCustomDirEntry, "Custom", "Dir"},
                 {kCanvasColorEntry, "Color", "Canvas"},
                 {kGridColorEntry, "Color", "Grid"},
                 {kGridFlagEntry, "Map", "Grid"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(c.entry.section, c.section);
        EXPECT_STREQ(c.entry.key, c.key);
    }
}

}  // namespace
