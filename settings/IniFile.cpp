/*
 * Carries settings as UTF-8 bytes between QString callers and the profile functions. Reading and
 * writing both take the path from settingsPath() at the moment of the call, so the start folder
 * must be recorded before either. A single write is a list of one, so both kinds of write share
 * one route.
 */
#include "IniFile.h"

#include "StartDir.h"
#include "platform/Profile.h"

#include <vector>

namespace bv {
namespace {

constexpr int kBufferSize = 2048;

// The bytes without a UTF-8 sequence that the buffer's end cut short.
QByteArray withoutCutSequence(QByteArray bytes) {
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // Steps back over at most three continuation bytes to the byte that starts the last sequence.
    // If the text ends in E2 82, lead stops at E2, which needs three bytes but has two, so both
    // go.
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && bytes.size() - lead <= 3 && isContinuation(bytes[lead])) --lead;
    if (lead < 0) return bytes;
    const auto c = static_cast<unsigned char>(bytes[lead]);
    const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (bytes.size() - lead < length) bytes.truncate(lead);
    return bytes;
}

}  // namespace

QString WithTrailingBackslash(const QString& aString) {
    return aString.endsWith(QLatin1Char('/')) ? aString : aString + QLatin1Char('/');
}

QString settingsPath() { return WithTrailingBackslash(startDir()) + QStringLiteral("Brimvlt.ini"); }

QString GetINIFileString(const QString& section, const QString& key, const QString& dv) {
    QByteArray bytes = GetPrivateProfileStringA(section.toUtf8(), key.toUtf8(), dv.toUtf8(), kBufferSize, settingsPath());
    // Only a result that fills the buffer can have been cut; a last sequence that just fits is
    // kept.
    if (bytes.size() == kBufferSize - 1) bytes = withoutCutSequence(std::move(bytes));
    return QString::fromUtf8(bytes);
}

bool WriteINIFileString(const QString& section, const QString& key, const QString& value) {
    return WriteINIFileStrings({{section, key, value}}).isEmpty();
}

QString WriteINIFileStrings(std::initializer_list<SettingValue> values) {
    std::vector<ProfileEntry> entries;
    entries.reserve(values.size());
    for (const SettingValue& v : values) entries.push_back({v.section.toUtf8(), v.key.toUtf8(), v.value.toUtf8()});
    return writeProfileEntries(entries, settingsPath());
}

}  // namespace bv
