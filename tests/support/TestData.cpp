/*
 * Finds the test-data folder, taking a non-empty environment variable over the path beside the
 * source tree, with an empty string for a non-folder.
 */
#include "TestData.h"
#include <QDir>
#include <QFileInfo>

namespace bvtest {

QString sourceDir() { return QStringLiteral(BRIMVAULT_SOURCE_DIR); }

QString testDataDir() {
    const QByteArray env = qgetenv("BRIMVAULT_TESTDATA");
    QString dir = env.isEmpty() ? sourceDir() + QStringLiteral("/../shared/testdata") : QString::fromLocal8Bit(env);
    QFileInfo fi(dir);
    return fi.isDir() ? fi.canonicalFilePath() : QString();
}

}  // namespace bvtest
