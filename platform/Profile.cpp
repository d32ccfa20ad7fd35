// Placeholder: replaced by the full profile-file implementation.
#include "Profile.h"

namespace bv {

QByteArray GetPrivateProfileStringA(const QByteArray&, const QByteArray&, const QByteArray& dflt, int bufferSize,
                                    const QString&) {
    return dflt.left(bufferSize - 1);
}

bool WritePrivateProfileStringA(const QByteArray&, const QByteArray&, const QByteArray&, const QString&) {
    return false;
}

}  // namespace bv
