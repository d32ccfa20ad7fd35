// The entry of every test executable: one QApplication, and each test case in a fresh
// temporary current directory (where the snapshot and the settings file of a run live).
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FreshDirectory : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        QDir::setCurrent(dir_->path());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        QDir::setCurrent(QDir::tempPath());
        // Read-only folders made by a test would stop the removal.
        QDir(dir_->path()).setPath(dir_->path());
        system(("chmod -R u+rwx '" + dir_->path().toStdString() + "' 2>/dev/null").c_str());
        dir_.reset();
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDirectory);
    return RUN_ALL_TESTS();
}
