// The settings file Brimvlt.ini in StartDir, read one entry at a time and written one entry or
// several at a time.
#pragma once
#include <QString>
#include <initializer_list>

namespace bv {

// The text with a folder separator at its end: '/' is appended unless it is already the last
// character; the empty text gives "/". (The name is the program's; the separator is this system's.)
QString WithTrailingBackslash(const QString& aString);

// WithTrailingBackslash(startDir()) + "Brimvlt.ini", built again at every call.
QString settingsPath();

// The value of Key in Section of the settings file, or dv when the file, section or key is
// missing. Read through a 2048-byte buffer, so at most 2047 bytes of UTF-8; a cut never splits
// a character, so a value of many-byte characters may come back a byte or three shorter.
QString GetINIFileString(const QString& section, const QString& key, const QString& dv);

// Sets Key in Section of the settings file; false when the file could not be written.
bool WriteINIFileString(const QString& section, const QString& key, const QString& value);

struct SettingValue {
    QString section, key, value;
};

// Sets several entries of the settings file, in order, in one rewrite of the file (as the same
// writes one by one would leave it); empty when all were written, else the first reason one
// was not, in a few words ("Permission denied").
QString WriteINIFileStrings(std::initializer_list<SettingValue> values);

}  // namespace bv
