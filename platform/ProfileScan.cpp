// Finding entries in the bytes of a profile file.
#include "ProfileScan.h"

#include <QList>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace bv::profile {

QByteArrayView trimmed(QByteArrayView v) {
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b])) ++b;
    while (e > b && isBlank(v[e - 1])) --e;
    return v.sliced(b, e - b);
}

namespace {

bool isAscii(QByteArrayView v) {
    return std::all_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// One name asked for, compared with the names met in the file as sameName compares them. The
// asked name is decoded and folded once; a candidate is folded code point by code point without
// allocating, and only one that passes is decoded in full.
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
        if (ascii_) {
            // Case folding maps one character to one, and no ASCII letter has a non-ASCII
            // fold of fewer than two bytes: a candidate that can match is as long or longer,
            // and one just as long is ASCII too.
            if (candidate.size() == name_.size()) return candidate.compare(name_, Qt::CaseInsensitive) == 0;
            if (candidate.size() < name_.size() || isAscii(candidate)) return false;
        } else if (candidate == name_) {
            return true;
        }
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

}  // namespace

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

bool sameName(QByteArrayView asked, QByteArrayView candidate) { return NameMatcher(asked).matches(candidate); }

bool hasNoLines(QByteArrayView bytes) { return LineScanner(bytes).empty(); }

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

}  // namespace bv::profile
