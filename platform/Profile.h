// Profile (INI) files, read and written as the window system's profile functions do.
#pragma once
#include <QByteArray>
#include <QString>

namespace bv {

// The value of Key in Section of the file at path, or dflt (trailing blanks trimmed) when the
// file, section or key is missing. The text is cut to bufferSize - 1 characters; the result's
// length is the count the window system would return.
QByteArray GetPrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& dflt,
                                    int bufferSize, const QString& path);

// Sets Key in Section to value; creates the file, the section or the key as needed and keeps
// every other byte of the file. False when the file could not be written (the old file stays).
bool WritePrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                                const QString& path);

}  // namespace bv
