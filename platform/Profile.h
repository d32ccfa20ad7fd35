// Profile (INI) files, read and written as the window system's profile functions do.
// Both directions cost one pass over the file's bytes and keep nothing per line.
#pragma once
#include <QByteArray>
#include <QString>
#include <span>

namespace bv {

// The most bytes a profile file may hold: 32 MiB. A settings file is a few hundred bytes; a
// larger file is not ours to parse: it reads as missing (every entry gives its default) and a
// write to it fails, leaving it as it is.
inline constexpr qint64 kMaxProfileBytes = qint64(32) << 20;

// The value of Key in Section of the file at path, or dflt (trailing blanks trimmed) when the
// file, section or key is missing. The text is cut to bufferSize - 1 characters; the result's
// length is the count the window system would return.
QByteArray GetPrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& dflt,
                                    int bufferSize, const QString& path);

// Sets Key in Section to value; creates the file, the section or the key as needed and keeps
// every other byte of the file. False when the file could not be written (the old file stays).
bool WritePrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                                const QString& path);

// The same write, telling why it failed: empty when the entry was written, else the reason in
// a few words for a message ("Permission denied", "it is a folder").
QString writeProfileEntry(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                          const QString& path);

struct ProfileEntry {
    QByteArray section, key, value;
};

// Several entries set in one rewrite of the file, each as writeProfileEntry would set it after
// the ones before it, so the file ends as the same writes one by one would leave it. An entry
// that cannot be stored is left out and the others are still written. Empty when every entry
// was written, else the first reason one was not.
QString writeProfileEntries(std::span<const ProfileEntry> entries, const QString& path);

}  // namespace bv
