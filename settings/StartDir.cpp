/*
 * Holds the one start folder of the process in a function-local static, created on first use.
 */
#include "StartDir.h"

namespace bv {
namespace {

QString& storedStartDir() {
    static QString folder;
    return folder;
}

}  // namespace

QString startDir() { return storedStartDir(); }

void setStartDir(const QString& folder) { storedStartDir() = folder; }

}  // namespace bv
