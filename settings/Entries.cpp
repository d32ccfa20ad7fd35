/*
 * Reads settings as text with an empty default; the numeric readers all go through
 * readNumberSetting.
 */
#include "Entries.h"

#include "IniFile.h"
#include "Numbers.h"

namespace bv {

double readNumberSetting(const QString& section, const QString& key) {
    return leadingNumber(GetINIFileString(section, key, QString()));
}

Color readColorSetting(const QString& section, const QString& key) {
    // -1 becomes 0xFFFFFFFF, and the mask leaves 0x00FFFFFF, white.
    return static_cast<Color>(toLong(readNumberSetting(section, key))) & 0x00FFFFFFu;
}

bool readGridFlag() { return readNumberSetting(kGridFlagEntry.section, kGridFlagEntry.key) != 0; }

// 0.3 rounds to 0 here, though readGridFlag counts it as set.
qint16 readGridCheckValue() { return toInteger(readNumberSetting(kGridFlagEntry.section, kGridFlagEntry.key)); }

QString readFolderSetting(SettingEntry e) { return GetINIFileString(e.section, e.key, QString()); }

}  // namespace bv
