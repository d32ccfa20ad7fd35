// Profile (INI) files: our own reader and writer with the window system's known behaviour.
// The file is taken as bytes (UTF-8 here); a write changes only the bytes of the one entry
// it sets and goes through QSaveFile, so the old file stays whole when anything fails.
#include "Profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <vector>

namespace bv {
namespace {

// A settings file is a few hundred bytes; anything beyond this is not ours to parse.
constexpr qint64 kMaxProfileBytes = qint64(32) << 20;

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

std::optional<QString> strictUtf8(QByteArrayView v) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = decoder(v);
    if (decoder.hasError()) return std::nullopt;
    return s;
}

// Names compare without regard to case; non-ASCII letters fold too when both names are valid
// UTF-8, and names with broken sequences match only byte for byte.
bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a == b) return true;
    if (isAscii(a) && isAscii(b)) return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
    const auto sa = strictUtf8(a), sb = strictUtf8(b);
    return sa && sb && sa->compare(*sb, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Blank, Comment, Section, Entry, Other };

// One line of the file, as offsets into its bytes. For a section the name is the section's;
// for an entry it is the key, and the value is the text after the first "=", blanks trimmed.
struct Line {
    qsizetype begin = 0, end = 0, next = 0;  // content, and the start of the next line
    LineKind kind = LineKind::Blank;
    qsizetype nameBegin = 0, nameEnd = 0, valueBegin = 0, valueEnd = 0;

    bool terminated() const { return next > end; }
};

class ProfileText {
public:
    explicit ProfileText(QByteArray bytes) : bytes_(std::move(bytes)) { split(); }

    const QByteArray& bytes() const { return bytes_; }
    const std::vector<Line>& lines() const { return lines_; }
    QByteArrayView name(const Line& l) const { return view(l.nameBegin, l.nameEnd); }
    QByteArrayView value(const Line& l) const { return view(l.valueBegin, l.valueEnd); }

    // The index of the first section header of that name, if any.
    std::optional<size_t> findSection(QByteArrayView section) const {
        for (size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].kind == LineKind::Section && sameName(name(lines_[i]), section)) return i;
        return std::nullopt;
    }

    // The lines of the section whose header is at index header: up to the next header.
    size_t sectionEnd(size_t header) const {
        size_t i = header + 1;
        while (i < lines_.size() && lines_[i].kind != LineKind::Section) ++i;
        return i;
    }

    std::optional<size_t> findKey(size_t header, QByteArrayView key) const {
        const size_t end = sectionEnd(header);
        for (size_t i = header + 1; i < end; ++i)
            if (lines_[i].kind == LineKind::Entry && sameName(name(lines_[i]), key)) return i;
        return std::nullopt;
    }

    // The line ending most lines use; LF when the file has none (and for new files).
    QByteArray dominantEnding() const {
        int crlf = 0, lf = 0, cr = 0;
        for (const Line& l : lines_) {
            const qsizetype n = l.next - l.end;
            if (n == 2) ++crlf;
            else if (n == 1) ++(bytes_[l.end] == '\n' ? lf : cr);
        }
        if (crlf > lf && crlf >= cr) return "\r\n";
        if (cr > lf && cr > crlf) return "\r";
        return "\n";
    }

private:
    QByteArrayView view(qsizetype b, qsizetype e) const { return QByteArrayView(bytes_).sliced(b, e - b); }

    void split() {
        const char* d = bytes_.constData();
        const qsizetype n = bytes_.size();
        // A UTF-8 byte-order mark is kept in the file but is no part of the first line.
        qsizetype pos = bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        while (pos < n) {
            Line l;
            l.begin = pos;
            const char* stop = std::find_if(d + pos, d + n, [](char c) { return c == '\r' || c == '\n'; });
            l.end = stop - d;
            l.next = l.end;
            if (l.next < n) l.next += (d[l.next] == '\r' && l.next + 1 < n && d[l.next + 1] == '\n') ? 2 : 1;
            classify(l);
            lines_.push_back(l);
            pos = l.next;
        }
    }

    void classify(Line& l) const {
        const QByteArrayView content = view(l.begin, l.end);
        qsizetype s = 0;
        while (s < content.size() && isBlank(content[s])) ++s;
        if (s == content.size()) return;  // blank
        if (content[s] == ';') {
            l.kind = LineKind::Comment;
        } else if (content[s] == '[') {
            // "[Name]" with blanks inside trimmed; a header without "]" names the rest of its line.
            const qsizetype close = content.indexOf(']', s + 1);
            setSpan(l.nameBegin, l.nameEnd, l.begin, content, s + 1, close < 0 ? content.size() : close);
            l.kind = LineKind::Section;
        } else if (const qsizetype eq = content.indexOf('=', s); eq >= 0) {
            setSpan(l.nameBegin, l.nameEnd, l.begin, content, s, eq);
            setSpan(l.valueBegin, l.valueEnd, l.begin, content, eq + 1, content.size());
            l.kind = LineKind::Entry;
        } else {
            l.kind = LineKind::Other;
        }
    }

    // The blank-trimmed part of content[b, e), as offsets into the file.
    static void setSpan(qsizetype& outBegin, qsizetype& outEnd, qsizetype base, QByteArrayView content,
                        qsizetype b, qsizetype e) {
        while (b < e && isBlank(content[b])) ++b;
        while (e > b && isBlank(content[e - 1])) --e;
        outBegin = base + b;
        outEnd = base + e;
    }

    QByteArray bytes_;
    std::vector<Line> lines_;
};

enum class ReadResult { Read, Missing, Failed };

// The whole file, or Missing when nothing is there, or Failed when something is there that
// cannot be read as a profile (a folder, a device, no permission, too large).
ReadResult readProfileFile(const QString& path, QByteArray& out) {
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink())) return ReadResult::Missing;
    if (!info.isFile()) return ReadResult::Failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ReadResult::Failed;
    out = file.read(kMaxProfileBytes + 1);
    if (out.size() > kMaxProfileBytes || file.error() != QFileDevice::NoError) return ReadResult::Failed;
    return ReadResult::Read;
}

// Quotes around a whole value are no part of it: "x" and 'x' read as x.
QByteArrayView unquoted(QByteArrayView v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

bool hasLineBreak(QByteArrayView v) { return v.contains('\r') || v.contains('\n'); }

// Names and values that could not be read back as written are refused rather than written.
bool writable(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    if (hasLineBreak(section) || section.contains(']')) return false;
    if (key.isEmpty() || hasLineBreak(key) || key.contains('=') || key.front() == '[' || key.front() == ';')
        return false;
    return !hasLineBreak(value);
}

QByteArray withEntry(const QByteArray& old, QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    const ProfileText text(old);
    const QByteArray eol = text.dominantEnding();
    const QByteArray entry = key.toByteArray() + '=' + value.toByteArray();
    const auto& lines = text.lines();
    QByteArray out = old;

    if (const auto header = text.findSection(section)) {
        if (const auto at = text.findKey(*header, key)) {
            const Line& l = lines[*at];
            return out.replace(l.valueBegin, l.valueEnd - l.valueBegin, value.toByteArray());
        }
        // After the section's last entry (or its header), before any blank lines that follow.
        size_t anchor = *header;
        for (size_t i = *header + 1; i < text.sectionEnd(*header); ++i)
            if (lines[i].kind == LineKind::Entry) anchor = i;
        const Line& l = lines[anchor];
        // A last line without an ending gets one; the new line then ends the file as it did.
        return l.terminated() ? out.insert(l.next, entry + eol) : out.insert(l.end, eol + entry);
    }

    const QByteArray block = '[' + section.toByteArray() + ']' + eol + entry;
    if (lines.empty() || lines.back().terminated()) return out + block + eol;
    return out + eol + block;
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
    std::optional<ProfileText> text;
    if (readProfileFile(path, bytes) == ReadResult::Read) {
        text.emplace(std::move(bytes));
        if (const auto header = text->findSection(trimmed(section)))
            if (const auto at = text->findKey(*header, trimmed(key)))
                result = unquoted(text->value(text->lines()[*at]));
    }
    return result.first(std::min<qsizetype>(result.size(), bufferSize - 1)).toByteArray();
}

bool WritePrivateProfileStringA(const QByteArray& section, const QByteArray& key, const QByteArray& value,
                                const QString& path) {
    const QByteArrayView s = trimmed(section), k = trimmed(key);
    if (!writable(s, k, value)) return false;
    QByteArray old;
    if (path.isEmpty() || readProfileFile(path, old) == ReadResult::Failed) return false;
    const QByteArray updated = withEntry(old, s, k, value);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(updated) != updated.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace bv
