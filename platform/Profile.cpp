// Profile (INI) files: our own reader and writer with the window system's known behaviour.
// The file is taken as bytes (UTF-8 here) and scanned once, keeping only the few places a read
// or write needs (nothing per line); a write builds the new file from slices of the old one,
// changes only the bytes of the entries it sets and goes through QSaveFile, so the old file
// stays whole when anything fails.
#include "Profile.h"
#include "ProfileScan.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace bv {
namespace {

using namespace profile;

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
        const bool terminated = hasNoLines(old_) || old_.endsWith('\n') || old_.endsWith('\r');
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
        for (KeyValue& kv : lines) {
            if (sameName(key, kv.key)) {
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
            auto n = std::find_if(sections_.begin(), sections_.end(), [&](const NewSection& s) { return sameName(name.section, s.name); });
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
