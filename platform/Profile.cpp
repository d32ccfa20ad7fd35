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
            // Header after header: the next line's "[" is often the very next byte.
            const void* found = d[from] == '[' ? d + from : std::memchr(d + from, '[', size_t(n - from));
            if (!found) break;
            const qsizetype bracket = static_cast<const char*>(found) - d;
            qsizetype start = bracket;
            while (start > pos_ && isBlank(d[start - 1])) --start;
            if (start == pos_ || d[start - 1] == '\r' || d[start - 1] == '\n') {
                pos_ = start;  // the header's line: only blanks before its "["
                return next(l);
            }
            // A "[" inside a line: the rest of that line holds no header either.
            qsizetype noEquals = 0;
            from = lineEnd(bracket, noEquals) + 1;
        }
        pos_ = n;
        return false;
    }

    QByteArrayView name(const Line& l) const { return view(l.nameBegin, l.nameEnd); }

private:
    // The end of the line whose content goes on at from (its first CR or LF, or the end of the
    // file), and, when eq is -1, its first "=" at or after from in eq (-1 for none). Short lines are walked byte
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
            qsizetype close = first + 1;
            while (close < l.end && bytes_[close] != ']') ++close;
            setSpan(l.nameBegin, l.nameEnd, first + 1, close);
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
    qsizetype header = -1;      // where the section's header begins
    std::optional<Line> entry;  // the entry itself
    Line anchor;                // otherwise: the section's last entry, or its header
};

struct EntryName {
    QByteArrayView section, key;
};

// The places of several entries, found in one pass over the file.
std::vector<EntryPlace> findEntries(QByteArrayView bytes, std::span<const EntryName> names) {
    struct Search {
        NameMatcher section, key;
        bool inside = false, done = false;
    };
    std::vector<Search> searches;
    searches.reserve(names.size());
    for (const EntryName& n : names) searches.push_back({NameMatcher(n.section), NameMatcher(n.key)});
    std::vector<EntryPlace> places(names.size());
    size_t open = names.size(), inside = 0;
    LineScanner scan(bytes);
    Line l;
    // While no search is inside its section, only headers matter.
    while (open > 0 && (inside > 0 ? scan.next(l) : scan.nextSection(l))) {
        for (size_t i = 0; i < searches.size(); ++i) {
            Search& f = searches[i];
            EntryPlace& place = places[i];
            if (f.done) continue;
            if (l.kind == LineKind::Section) {
                if (f.inside) {  // the end of the first section of that name
                    f.inside = false;
                    f.done = true;
                    --inside;
                    --open;
                } else if (f.section.matches(scan.name(l))) {
                    f.inside = true;
                    ++inside;
                    place.sectionFound = true;
                    place.header = l.begin;
                    place.anchor = l;
                }
            } else if (f.inside && l.kind == LineKind::Entry) {
                if (f.key.matches(scan.name(l))) {
                    place.entry = l;
                    f.inside = false;
                    f.done = true;
                    --inside;
                    --open;
                } else {
                    place.anchor = l;
                }
            }
        }
    }
    return places;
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

QString growsTooLarge() {
    return QStringLiteral("it would grow larger than the %1 MiB a settings file may hold").arg(kMaxProfileBytes >> 20);
}

struct KeyValue {
    QByteArrayView key, value;
};

// The file with several entries set, each as if written after the ones before it, built in one
// pass over the old bytes and one copy of their slices. Every change lies at a place the pass
// found: a new value in an old entry, new entries after the last entry (or the header) of the
// first section of their name, new sections after the end. The endings of the new lines never
// change which ending most lines have, so it is the same for every entry.
class EntriesPlan {
public:
    explicit EntriesPlan(QByteArrayView old) : old_(old), size_(old.size()) {}

    // The entries that cannot be stored, or would make the file larger than the cap, are left
    // out; the first reason is kept.
    void set(std::span<const ProfileEntry> entries) {
        std::vector<EntryName> names;
        std::vector<QByteArrayView> values;
        for (const ProfileEntry& e : entries) {
            const QByteArrayView s = trimmed(e.section), k = trimmed(e.key);
            if (QString why = unwritableBecause(s, k, e.value); !why.isEmpty()) {
                refuse(why);
                continue;
            }
            names.push_back({s, k});
            values.push_back(e.value);
        }
        const std::vector<EntryPlace> places = findEntries(old_, names);
        for (size_t i = 0; i < names.size(); ++i) set(names[i], values[i], places[i]);
    }

    bool changed() const { return changed_; }
    const QString& failure() const { return failure_; }

    QByteArray bytes() const {
        struct Edit {
            qsizetype at, end;                 // the old bytes [at, end) give way to the new ones
            const SectionAdd* add = nullptr;   // new lines, or else
            QByteArrayView value;              // a new value
        };
        std::vector<Edit> edits;
        for (const ValueChange& c : changes_) edits.push_back({c.begin, c.end, nullptr, c.value});
        for (const SectionAdd& a : adds_) {
            const qsizetype at = a.anchor.terminated() ? a.anchor.next : a.anchor.end;
            edits.push_back({at, at, &a, {}});
        }
        // At one place a new value comes before new lines (an empty value at the end of a last line).
        std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
            return a.at != b.at ? a.at < b.at : !a.add && b.add;
        });
        QByteArray out;
        out.reserve(size_);
        // A line with an ending takes the new ones after it; the last line of a file without an
        // ending gets one, and the new lines then end the file as it did.
        const auto appendLines = [&](std::span<const KeyValue> lines, bool afterEnding) {
            for (const KeyValue& kv : lines) {
                if (!afterEnding) out.append(eol_);
                out.append(kv.key).append('=').append(kv.value);
                if (afterEnding) out.append(eol_);
            }
        };
        qsizetype from = 0;
        for (const Edit& e : edits) {
            out.append(old_.sliced(from, e.at - from));
            if (e.add) appendLines(e.add->lines, e.add->anchor.terminated());
            else out.append(e.value);
            from = e.end;
        }
        out.append(old_.sliced(from));
        const bool terminated = LineScanner(old_).empty() || old_.endsWith('\n') || old_.endsWith('\r');
        for (const NewSection& n : sections_) {
            if (!terminated) out.append(eol_);
            out.append('[').append(n.name).append(']').append(eol_);
            // The header's line has its ending already: its first entry follows directly.
            appendLines(std::span(n.lines).first(1), true);
            if (!terminated) out.chop(eol_.size());
            appendLines(std::span(n.lines).subspan(1), terminated);
        }
        return out;
    }

private:
    struct ValueChange {
        qsizetype begin, end;  // the old value
        QByteArrayView value;
    };
    struct SectionAdd {
        qsizetype header;
        Line anchor;
        std::vector<KeyValue> lines;
    };
    struct NewSection {
        QByteArrayView name;
        std::vector<KeyValue> lines;
    };

    void refuse(const QString& why) {
        if (failure_.isEmpty()) failure_ = why;
    }

    QByteArrayView eol() {
        if (eol_.isEmpty()) eol_ = dominantEnding(old_);
        return eol_;
    }

    // The size change, applied when the file stays within the cap.
    bool grow(qsizetype by) {
        if (size_ + by > kMaxProfileBytes) {
            refuse(growsTooLarge());
            return false;
        }
        size_ += by;
        changed_ = true;
        return true;
    }

    qsizetype lineSize(QByteArrayView key, QByteArrayView value) { return key.size() + 1 + value.size() + eol().size(); }

    // A value for a key among lines this plan adds: replaced, or a line added at the end.
    void setIn(std::vector<KeyValue>& lines, QByteArrayView key, QByteArrayView value) {
        const NameMatcher keyName(key);
        for (KeyValue& kv : lines) {
            if (keyName.matches(kv.key)) {
                if (grow(value.size() - kv.value.size())) kv.value = value;
                return;
            }
        }
        if (grow(lineSize(key, value))) lines.push_back({key, value});
    }

    void set(const EntryName& name, QByteArrayView value, const EntryPlace& place) {
        if (place.entry) {
            const Line& l = *place.entry;
            auto c = std::find_if(changes_.begin(), changes_.end(), [&](const ValueChange& v) { return v.begin == l.valueBegin; });
            const qsizetype now = c != changes_.end() ? c->value.size() : l.valueEnd - l.valueBegin;
            if (!grow(value.size() - now)) return;
            if (c != changes_.end()) c->value = value;
            else changes_.push_back({l.valueBegin, l.valueEnd, value});
        } else if (place.sectionFound) {
            auto a = std::find_if(adds_.begin(), adds_.end(), [&](const SectionAdd& s) { return s.header == place.header; });
            if (a == adds_.end()) {
                if (!grow(lineSize(name.key, value))) return;
                adds_.push_back({place.header, place.anchor, {{name.key, value}}});
            } else {
                setIn(a->lines, name.key, value);
            }
        } else {
            const NameMatcher sectionName(name.section);
            auto n = std::find_if(sections_.begin(), sections_.end(), [&](const NewSection& s) { return sectionName.matches(s.name); });
            if (n == sections_.end()) {
                if (!grow(name.section.size() + 2 + eol().size() + lineSize(name.key, value))) return;
                sections_.push_back({name.section, {{name.key, value}}});
            } else {
                setIn(n->lines, name.key, value);
            }
        }
    }

    QByteArrayView old_;
    qsizetype size_;
    QByteArrayView eol_;
    bool changed_ = false;
    QString failure_;
    std::vector<ValueChange> changes_;
    std::vector<SectionAdd> adds_;
    std::vector<NewSection> sections_;
};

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
        const EntryName name{trimmed(section), trimmed(key)};
        const EntryPlace place = findEntries(bytes, {&name, 1}).front();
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
    EntriesPlan plan(bytes);
    plan.set(entries);
    failure = plan.failure();
    if (!plan.changed()) return failure;
    bytes = plan.bytes();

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
