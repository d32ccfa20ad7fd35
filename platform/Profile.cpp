// Profile (INI) files: our own reader and writer with the window system's known behaviour.
// The file is taken as bytes (UTF-8 here) and scanned once, line by line, keeping only the few
// places a read or write needs (nothing per line); a write builds the new file from slices of the old one, changes
// only the bytes of the one entry it sets and goes through QSaveFile, so the old file stays
// whole when anything fails.
#include "Profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace bv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

QByteArrayView trimmed(QByteArrayView v) {
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b])) ++b;
    while (e > b && isBlank(v[e - 1])) --e;
    return v.sliced(b, e - b);
}

bool isAscii(QByteArrayView v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One name asked for, compared with the names met in the file without regard to case.
// Non-ASCII letters fold too when both names are valid UTF-8; names with broken sequences match
// only byte for byte. The asked name is decoded and folded once; a candidate is folded code
// point by code point without allocating, and only one that passes is decoded in full.
class NameMatcher {
public:
    explicit NameMatcher(QByteArrayView name) : name_(name), ascii_(isAscii(name)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString s = decoder(name);
        if (decoder.hasError()) return;
        for (char32_t c : s.toUcs4()) folded_.push_back(QChar::toCaseFolded(c));
        decoded_ = std::move(s);
    }

    bool matches(QByteArrayView candidate) const {
        if (candidate == name_) return true;
        if (ascii_ && isAscii(candidate))
            return candidate.size() == name_.size() && candidate.compare(name_, Qt::CaseInsensitive) == 0;
        if (!decoded_ || !foldsAlike(candidate)) return false;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString s = decoder(candidate);
        return !decoder.hasError() && s.compare(*decoded_, Qt::CaseInsensitive) == 0;
    }

private:
    // Whether candidate's code points fold to the asked name's. Every name that compares equal
    // passes; sequences that are plainly broken fail here already.
    bool foldsAlike(QByteArrayView candidate) const {
        size_t i = 0;
        for (qsizetype p = 0; p < candidate.size();) {
            const auto lead = static_cast<unsigned char>(candidate[p]);
            const int length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
            if (length == 0 || p + length > candidate.size() || i == folded_.size()) return false;
            char32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(candidate[p + k]);
                if ((next & 0xC0) != 0x80) return false;
                c = (c << 6) | (next & 0x3F);
            }
            if (QChar::toCaseFolded(c) != folded_[i]) return false;
            p += length;
            ++i;
        }
        return i == folded_.size();
    }

    QByteArrayView name_;
    bool ascii_;
    std::optional<QString> decoded_;
    std::vector<char32_t> folded_;
};

enum class LineKind { Blank, Comment, Section, Entry, Other };

// One line of the file, as offsets into its bytes. For a section the name is the section's;
// for an entry it is the key, and the value is the text after the first "=", blanks trimmed.
struct Line {
    qsizetype begin = 0, end = 0, next = 0;  // content, and the start of the next line
    LineKind kind = LineKind::Blank;
    qsizetype nameBegin = 0, nameEnd = 0, valueBegin = 0, valueEnd = 0;

    bool terminated() const { return next > end; }
};

// The lines of a profile file, one at a time: nothing is kept per line, so a scan costs one
// pass over the bytes whatever the file holds (blank lines, huge lines, no line breaks).
class LineScanner {
public:
    // A UTF-8 byte-order mark is kept in the file but is no part of the first line.
    explicit LineScanner(QByteArrayView bytes) : bytes_(bytes), pos_(firstLine()) {}

    // Whether the file has no line at all (nothing, or only a byte-order mark).
    bool empty() const { return firstLine() >= bytes_.size(); }

    // The next line that is not blank; blank lines say nothing to a reader or a writer, so runs
    // of them are skipped in one tight loop.
    bool next(Line& l) {
        const char* d = bytes_.data();
        const qsizetype n = bytes_.size();
        // Blanks, CR and LF are the bytes 9 to 13 and 32.
        const auto skippable = [](char c) { return static_cast<unsigned char>(c - 9) < 5 || c == ' '; };
        qsizetype p = pos_;
        while (p < n && skippable(d[p])) ++p;
        if (p >= n) {
            pos_ = n;
            return false;
        }
        // The line begins after the last CR or LF of the run (its own leading blanks are part of it).
        qsizetype begin = p;
        while (begin > pos_ && d[begin - 1] != '\r' && d[begin - 1] != '\n') --begin;
        qsizetype eq = -1;
        const qsizetype end = lineEnd(p, eq);
        l = Line{};
        l.begin = begin;
        l.end = end;
        l.next = end;
        if (end < n) l.next += (d[end] == '\r' && end + 1 < n && d[end + 1] == '\n') ? 2 : 1;
        classify(l, p, eq);
        pos_ = l.next;
        return true;
    }

    // The next section header, passing over every line before it: a header is the one line
    // whose first character is "[", so the bytes in between are searched, not walked.
    bool nextSection(Line& l) {
        const char* d = bytes_.data();
        const qsizetype n = bytes_.size();
        for (qsizetype from = pos_; from < n;) {
            const void* found = std::memchr(d + from, '[', size_t(n - from));
            if (!found) break;
            const qsizetype bracket = static_cast<const char*>(found) - d;
            qsizetype start = bracket;
            while (start > pos_ && isBlank(d[start - 1])) --start;
            if (start == pos_ || d[start - 1] == '\r' || d[start - 1] == '\n') {
                pos_ = start;  // the header's line: only blanks before its "["
                return next(l);
            }
            from = bracket + 1;
        }
        pos_ = n;
        return false;
    }

    QByteArrayView name(const Line& l) const { return view(l.nameBegin, l.nameEnd); }

private:
    // The end of the line whose content goes on at from (its first CR or LF, or the end of the
    // file), and its first "=" at or after from in eq (-1 for none). Short lines are walked byte
    // by byte; a long one is searched in blocks, so no byte is looked at more than a few times.
    qsizetype lineEnd(qsizetype from, qsizetype& eq) const {
        const char* d = bytes_.data();
        const qsizetype n = bytes_.size();
        qsizetype at = from;
        for (const qsizetype shortEnd = std::min(n, from + 64); at < shortEnd; ++at) {
            const char c = d[at];
            if (c == '\n' || c == '\r') return at;
            if (c == '=' && eq < 0) eq = at;
        }
        constexpr qsizetype kBlock = 4096;
        while (at < n) {
            const qsizetype blockEnd = std::min(n, at + kBlock);
            const auto find = [&](char c, qsizetype until) {
                const void* f = std::memchr(d + at, c, size_t(until - at));
                return f ? static_cast<const char*>(f) - d : qsizetype(-1);
            };
            qsizetype stop = find('\n', blockEnd);
            if (const qsizetype cr = find('\r', stop < 0 ? blockEnd : stop); cr >= 0) stop = cr;
            if (eq < 0) eq = find('=', stop < 0 ? blockEnd : stop);
            if (stop >= 0) return stop;
            at = blockEnd;
        }
        return n;
    }

    qsizetype firstLine() const { return bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0; }
    QByteArrayView view(qsizetype b, qsizetype e) const { return bytes_.sliced(b, e - b); }

    // The line's kind from its first character (at first) and its first "=" (eq, or -1).
    void classify(Line& l, qsizetype first, qsizetype eq) const {
        const char c = bytes_[first];
        if (c == ';') {
            l.kind = LineKind::Comment;
        } else if (c == '[') {
            // "[Name]" with blanks inside trimmed; a header without "]" names the rest of its line.
            const qsizetype close = view(first + 1, l.end).indexOf(']');
            setSpan(l.nameBegin, l.nameEnd, first + 1, close < 0 ? l.end : first + 1 + close);
            l.kind = LineKind::Section;
        } else if (eq >= 0) {
            setSpan(l.nameBegin, l.nameEnd, first, eq);
            setSpan(l.valueBegin, l.valueEnd, eq + 1, l.end);
            l.kind = LineKind::Entry;
        } else {
            l.kind = LineKind::Other;
        }
    }

    // The blank-trimmed part of the bytes [b, e).
    void setSpan(qsizetype& outBegin, qsizetype& outEnd, qsizetype b, qsizetype e) const {
        while (b < e && isBlank(bytes_[b])) ++b;
        while (e > b && isBlank(bytes_[e - 1])) --e;
        outBegin = b;
        outEnd = e;
    }

    QByteArrayView bytes_;
    qsizetype pos_;
};

// Where an entry is, or would go, in a file: only the first section of the name counts, and in
// it the first entry of the key.
struct EntryPlace {
    bool sectionFound = false;
    std::optional<Line> entry;  // the entry itself
    Line anchor;                // otherwise: the section's last entry, or its header
};

EntryPlace findEntry(QByteArrayView bytes, QByteArrayView section, QByteArrayView key) {
    const NameMatcher sectionName(section), keyName(key);
    LineScanner scan(bytes);
    EntryPlace place;
    Line l;
    // Until the section is found only headers matter.
    while (place.sectionFound ? scan.next(l) : scan.nextSection(l)) {
        if (l.kind == LineKind::Section) {
            if (place.sectionFound) break;  // the end of the first section of that name
            if (sectionName.matches(scan.name(l))) {
                place.sectionFound = true;
                place.anchor = l;
            }
        } else if (place.sectionFound && l.kind == LineKind::Entry) {
            if (keyName.matches(scan.name(l))) {
                place.entry = l;
                break;
            }
            place.anchor = l;
        }
    }
    return place;
}

// The line ending most lines use; LF when the file has none (and for new files).
QByteArrayView dominantEnding(QByteArrayView bytes) {
    qsizetype crlf = 0, lf = 0, cr = 0;
    const char* d = bytes.data();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] == '\n') {
            ++lf;
        } else if (d[i] == '\r') {
            if (i + 1 < n && d[i + 1] == '\n') {
                ++crlf;
                ++i;
            } else {
                ++cr;
            }
        }
    }
    if (crlf > lf && crlf >= cr) return "\r\n";
    if (cr > lf && cr > crlf) return "\r";
    return "\n";
}

// Quotes around a whole value are no part of it: "x" and 'x' read as x.
QByteArrayView unquoted(QByteArrayView v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

bool hasLineBreak(QByteArrayView v) { return v.contains('\r') || v.contains('\n'); }

// Names and values that could not be read back as written are refused rather than written;
// the reason why, or empty when the entry can be written.
QString unwritableBecause(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    if (hasLineBreak(section) || section.contains(']'))
        return QStringLiteral("the section name “%1” cannot be stored").arg(QString::fromUtf8(section));
    if (key.isEmpty() || hasLineBreak(key) || key.contains('=') || key.front() == '[' || key.front() == ';')
        return QStringLiteral("the key name “%1” cannot be stored").arg(QString::fromUtf8(key));
    if (hasLineBreak(value)) return QStringLiteral("a value with a line break cannot be stored");
    return {};
}

QByteArray concat(std::initializer_list<QByteArrayView> parts) {
    qsizetype size = 0;
    for (QByteArrayView p : parts) size += p.size();
    QByteArray out;
    out.reserve(size);
    for (QByteArrayView p : parts) out.append(p);
    return out;
}

QByteArray withEntry(QByteArrayView old, QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    const EntryPlace place = findEntry(old, section, key);
    if (place.entry) {
        const Line& l = *place.entry;
        return concat({old.first(l.valueBegin), value, old.sliced(l.valueEnd)});
    }
    const QByteArrayView eol = dominantEnding(old);
    if (place.sectionFound) {
        // After the section's last entry (or its header), before any blank lines that follow.
        // A last line without an ending gets one; the new line then ends the file as it did.
        const Line& l = place.anchor;
        if (l.terminated()) return concat({old.first(l.next), key, "=", value, eol, old.sliced(l.next)});
        return concat({old.first(l.end), eol, key, "=", value, old.sliced(l.end)});
    }
    const bool terminated = LineScanner(old).empty() || old.endsWith('\n') || old.endsWith('\r');
    if (terminated) return concat({old, "[", section, "]", eol, key, "=", value, eol});
    return concat({old, eol, "[", section, "]", eol, key, "=", value});
}

enum class ReadResult { Read, Missing, Failed };

// The whole file, or Missing when nothing is there, or Failed (with the reason) when something
// is there that cannot be read as a profile (a folder, a device, no permission, too large).
ReadResult readProfileFile(const QString& path, QByteArray& out, QString* reason = nullptr) {
    const auto failed = [&](const QString& why) {
        if (reason) *reason = why;
        return ReadResult::Failed;
    };
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return ReadResult::Missing;
    if (info.isDir()) return failed(QStringLiteral("it is a folder"));
    if (!info.isFile()) return failed(info.exists() ? QStringLiteral("it is not a regular file")
                                                    : QStringLiteral("it is a link to nothing"));
    const QString tooLarge = QStringLiteral("it is larger than the %1 MiB a settings file may hold").arg(kMaxProfileBytes >> 20);
    if (info.size() > kMaxProfileBytes) return failed(tooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return failed(file.errorString());
    out = file.read(kMaxProfileBytes + 1);  // the file may have grown since it was measured
    if (file.error() != QFileDevice::NoError) return failed(file.errorString());
    if (out.size() > kMaxProfileBytes) {
        out.clear();
        return failed(tooLarge);
    }
    return ReadResult::Read;
}

}  // namespace

QByteArray GetPrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& dflt,
                                    int bufferSize, const QString& path) {
    if (bufferSize <= 0) return {};
    // Only the trailing blanks of the default go; leading ones stay.
    qsizetype dfltEnd = dflt.size();
    while (dfltEnd > 0 && isBlank(dflt[dfltEnd - 1])) --dfltEnd;
    QByteArrayView result = QByteArrayView(dflt).first(dfltEnd);
    QByteArray bytes;
    if (readProfileFile(path, bytes) == ReadResult::Read) {
        const EntryPlace place = findEntry(bytes, trimmed(section), trimmed(key));
        if (place.entry)
            result = unquoted(QByteArrayView(bytes).sliced(place.entry->valueBegin,
                                                           place.entry->valueEnd - place.entry->valueBegin));
    }
    return result.first(std::min<qsizetype>(result.size(), bufferSize - 1)).toByteArray();
}

QString writeProfileEntries(std::span<const ProfileEntry> entries, const QString& path) {
    if (path.isEmpty()) return QStringLiteral("the file has no name");
    QByteArray bytes;
    QString failure;
    if (readProfileFile(path, bytes, &failure) == ReadResult::Failed) return failure;
    bool changed = false;
    for (const ProfileEntry& e : entries) {
        const QByteArrayView s = trimmed(e.section), k = trimmed(e.key);
        QString why = unwritableBecause(s, k, e.value);
        QByteArray updated;
        if (why.isEmpty()) {
            updated = withEntry(bytes, s, k, e.value);
            // A file the program could not read back is never written.
            if (updated.size() > kMaxProfileBytes)
                why = QStringLiteral("it would grow larger than the %1 MiB a settings file may hold").arg(kMaxProfileBytes >> 20);
        }
        if (!why.isEmpty()) {
            if (failure.isEmpty()) failure = why;
            continue;
        }
        bytes = std::move(updated);
        changed = true;
    }
    if (!changed) return failure;

    // The save file would only say so in its own words, naming the path again.
    if (const QFileInfo info(path); info.exists() && !info.isWritable()) return QStringLiteral("it is read-only");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) return file.errorString();
    return failure;
}

QString writeProfileEntry(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                          const QString& path) {
    const ProfileEntry entry{section, key, value};
    return writeProfileEntries({&entry, 1}, path);
}

bool WritePrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                                const QString& path) {
    return writeProfileEntry(section, key, value, path).isEmpty();
}

}  // namespace bv
