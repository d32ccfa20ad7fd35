// Where the shared public test files are; tests that need them skip when they are absent.
#pragma once
#include <QString>

namespace bvtest {

// The shared test-data folder (../shared/testdata beside the project), or empty when absent.
QString testDataDir();
// The project's source folder.
QString sourceDir();

}  // namespace bvtest

#define BV_REQUIRE_TESTDATA()                                                                       \
    do {                                                                                            \
        if (bvtest::testDataDir().isEmpty()) GTEST_SKIP() << "shared test data not found (../shared/testdata)"; \
    } while (0)
