// The five entries of the settings file, and reading them as the program uses them.
#pragma once
#include "platform/Color.h"
#include <QString>
#include <QtGlobal>

namespace bv {

struct SettingEntry {
    const char* section;
    const char* key;
};

inline constexpr SettingEntry kMapDirEntry{"Map", "Dir"};          // folder of maps
inline constexpr SettingEntry kCustomDirEntry{"Custom", "Dir"};    // folder of custom tiles
inline constexpr SettingEntry kCanvasColorEntry{"Color", "Canvas"};  // background of new maps
inline constexpr SettingEntry kGridColorEntry{"Color", "Grid"};    // grid lines of new maps
inline constexpr SettingEntry kGridFlagEntry{"Map", "Grid"};       // whether new maps get grid lines

// The entry's leading number (0 when it is absent or holds no number).
double readNumberSetting(const QString& section, const QString& key);

// A colour entry: its number rounded to 32 bits, then only its low three bytes (0x00BBGGRR).
// Whatever else a hand-edited entry holds (a system-colour form such as 0x80000005, -1,
// 2^31 and beyond, which are held at 0x7FFFFFFF) so becomes a colour every surface can draw.
Color readColorSetting(const QString& section, const QString& key);
inline Color readColorSetting(SettingEntry e) { return readColorSetting(e.section, e.key); }

// Map/Grid as New reads it: grid lines whenever its number is not zero (0.3 counts too).
bool readGridFlag();

// Map/Grid as the Options dialog reads it: its number rounded to 16 bits (1 ticked, 0 clear;
// the dialog decides what other values show).
qint16 readGridCheckValue();

// A folder entry as its text.
QString readFolderSetting(SettingEntry e);

}  // namespace bv
