// Finding entries in the bytes of a profile file: one pass over its lines that keeps only the
// places asked for, with the window system's rules for names (case-blind, blanks trimmed,
// comments, the first section and the first key of a name count).
#pragma once
#include <QByteArrayView>
#include <optional>
#include <span>
#include <vector>

namespace bv::profile {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
QByteArrayView trimmed(QByteArrayView v);

// Whether a name in the file is the name asked for: without regard to case, non-ASCII letters
// folded too when both are valid UTF-8; names with broken sequences match only byte for byte.
bool sameName(QByteArrayView asked, QByteArrayView candidate);

enum class LineKind { Blank, Comment, Section, Entry, Other };

// One line of the file, as offsets into its bytes. For a section the name is the section's;
// for an entry it is the key, and the value is the text after the first "=", blanks trimmed.
struct Line {
    qsizetype begin = 0, end = 0, next = 0;  // content, and the start of the next line
    LineKind kind = LineKind::Blank;
    qsizetype nameBegin = 0, nameEnd = 0, valueBegin = 0, valueEnd = 0;

    bool terminated() const { return next > end; }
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
std::vector<EntryPlace> findEntries(QByteArrayView bytes, std::span<const EntryName> names);

// Whether the file has no line at all (nothing, or only a byte-order mark).
bool hasNoLines(QByteArrayView bytes);

// The line ending most lines use; LF when the file has none (and for new files).
QByteArrayView dominantEnding(QByteArrayView bytes);

}  // namespace bv::profile
