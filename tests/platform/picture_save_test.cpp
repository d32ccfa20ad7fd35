// SavePicture and the 24-bit bitmap writer: the file streamed a block of rows at a time holds
// exactly the bytes of the whole-file encoding, a write that fails names the system's reason,
// a folder that forbids new files still lets a writable map be rewritten, and a save through a
// link, over a file with its own rights, or from several threads at once does what it should.
#include "platform/Bmp.h"
#include "platform/PictureFiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace bv;

namespace {

QImage randomImage(int w, int h, quint32 seed, QImage::Format format = QImage::Format_RGB32) {
    QImage img(w, h, QImage::Format_ARGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, rng.generate());
    return img.convertToFormat(format);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The whole file built at once, the plain way: the picture as RGB32, then the header, then
// every row bottom-up as blue, green, red with zero padding to four bytes.
QByteArray wholeFile(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const int stride = (w * 3 + 3) & ~3;
    QByteArray out(54 + stride * h, '\0');
    char* b = out.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(out.size()), b + 2);
    qToLittleEndian<quint32>(54, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<quint32>(quint32(w), b + 18);
    qToLittleEndian<quint32>(quint32(h), b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(24, b + 28);
    qToLittleEndian<quint32>(quint32(stride * h), b + 34);
    qToLittleEndian<quint32>(3780, b + 38);
    qToLittleEndian<quint32>(3780, b + 42);
    for (int y = 0; y < h; ++y) {
        char* d = b + 54 + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            d[3 * x] = char(qBlue(p));
            d[3 * x + 1] = char(qGreen(p));
            d[3 * x + 2] = char(qRed(p));
        }
    }
    return out;
}

}  // namespace

TEST(PictureSave, StreamedFileIsTheWholeFileByteForByte) {
    const struct {
        int w, h;
    } sizes[] = {{0, 0}, {0, 5}, {5, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 7}, {9, 1}, {37, 23},
                 // Rows of 1500 pixels fill a block in a few dozen; 1001 of them end in a short block.
                 {1500, 1001}, {1, 70000}};
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB888, QImage::Format_Indexed8, QImage::Format_RGB16};
    for (const auto& s : sizes)
        for (QImage::Format f : formats) {
            SCOPED_TRACE(testing::Message() << s.w << " x " << s.h << " format " << int(f));
            const QImage img = randomImage(s.w, s.h, quint32(s.w * 31 + s.h), f);
            const QByteArray expected = wholeFile(img);
            EXPECT_EQ(encodeBmp24(img), expected);
            QByteArray streamed;
            int blocks = 0;
            qsizetype largest = 0;
            EXPECT_TRUE(streamBmp24(img, [&](const char* bytes, qsizetype n) {
                streamed.append(bytes, n);
                ++blocks;
                largest = std::max(largest, n);
                return true;
            }));
            EXPECT_EQ(streamed, expected);
            EXPECT_EQ(bmp24FileSize(s.w, s.h), expected.size());
            // Never the whole of a large picture at once.
            if (expected.size() > 1024 * 1024) {
                EXPECT_GT(blocks, 4);
                EXPECT_LT(largest, 1024 * 1024);
            }
        }
}

TEST(PictureSave, SavedFileIsTheWholeFile) {
    const QImage img = randomImage(1500, 700, 5);
    ASSERT_EQ(SavePicture(Picture(img), "map.bmp"), QString());
    EXPECT_EQ(readFile("map.bmp"), wholeFile(img));
    ASSERT_EQ(SavePicture(Picture(img), "scratch.bmp", SaveDurability::Scratch), QString());
    EXPECT_EQ(readFile("scratch.bmp"), wholeFile(img));
    // Nothing but the two files: no part of a save is left beside them.
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"map.bmp", "scratch.bmp"}));
}

TEST(PictureSave, StreamStopsAtTheFirstRefusedBlock) {
    const QImage img = randomImage(2000, 800, 3);
    int calls = 0;
    EXPECT_FALSE(streamBmp24(img, [&](const char*, qsizetype) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

// /dev/full takes no byte: every write fails with ENOSPC, as on a full disk.
TEST(PictureSave, WritingToAFullDiskGivesTheSystemsReason) {
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0) GTEST_SKIP() << "no /dev/full here";
    const int error = writeBmp24(randomImage(300, 200, 1), fd);
    ::close(fd);
    EXPECT_EQ(error, ENOSPC);
    EXPECT_EQ(qt_error_string(error), QStringLiteral("No space left on device"));
}

TEST(PictureSave, WritingToAFileGivesTheWholeFile) {
    const QImage img = randomImage(640, 480, 8);
    const int fd = ::open("direct.bmp", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(writeBmp24(img, fd), 0);
    ::close(fd);
    EXPECT_EQ(readFile("direct.bmp"), wholeFile(img));
}

// The folder forbids new files (no temporary file can be made beside the map), but the map
// itself may be written: it is rewritten in place, whole, with no file left over.
TEST(PictureSave, FolderThatForbidsNewFilesStillLetsAWritableMapBeSaved) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: folder rights do not stop root's writes";
    const QImage first = randomImage(40, 30, 1), second = randomImage(33, 17, 2), third = randomImage(50, 40, 3);
    QDir().mkdir("shared");
    ASSERT_EQ(SavePicture(Picture(first), "shared/map.bmp"), QString());
    struct stat before{};
    ASSERT_EQ(::stat("shared/map.bmp", &before), 0);
    QFile::setPermissions("shared", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const QImage& next : {second, third}) {  // a smaller file, then a larger one
        for (SaveDurability d : {SaveDurability::Durable, SaveDurability::Scratch}) {
            EXPECT_EQ(SavePicture(Picture(next), "shared/map.bmp", d), QString());
            EXPECT_EQ(readFile("shared/map.bmp"), wholeFile(next));
        }
    }
    struct stat after{};
    ASSERT_EQ(::stat("shared/map.bmp", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written in place, not replaced";
    EXPECT_EQ(QDir("shared").entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"map.bmp"});
    // A new file still cannot be made there, and the message says why.
    const QString error = SavePicture(Picture(first), "shared/new.bmp");
    EXPECT_TRUE(error.contains("shared/new.bmp")) << error.toStdString();
    EXPECT_TRUE(error.contains("Permission denied")) << error.toStdString();
    EXPECT_FALSE(QFile::exists("shared/new.bmp"));
}

TEST(PictureSave, ReplacedFileKeepsItsRights) {
    ASSERT_EQ(SavePicture(Picture(randomImage(5, 5, 1)), "map.bmp"), QString());
    ASSERT_EQ(::chmod("map.bmp", 0640), 0);
    ASSERT_EQ(SavePicture(Picture(randomImage(6, 6, 2)), "map.bmp"), QString());
    struct stat st{};
    ASSERT_EQ(::stat("map.bmp", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A new file gets what the user's file mask allows, as any new file does.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(SavePicture(Picture(randomImage(6, 6, 2)), "new.bmp"), QString());
    ASSERT_EQ(::stat("new.bmp", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

TEST(PictureSave, SaveThroughALinkReplacesTheFileItNames) {
    QDir().mkdir("maps");
    ASSERT_EQ(SavePicture(Picture(randomImage(5, 5, 1)), "maps/real.bmp"), QString());
    ASSERT_TRUE(QFile::link("maps/real.bmp", "link.bmp"));
    const QImage next = randomImage(7, 3, 4);
    ASSERT_EQ(SavePicture(Picture(next), "link.bmp"), QString());
    EXPECT_TRUE(QFileInfo("link.bmp").isSymLink());
    EXPECT_EQ(readFile("maps/real.bmp"), wholeFile(next));
}

// Something that is not a file (a pipe here) is neither replaced nor opened, which would wait
// for a reader for ever.
TEST(PictureSave, PlaceThatIsNotAFileIsRefused) {
    ASSERT_EQ(::mkfifo("pipe.bmp", 0644), 0);
    const QString error = SavePicture(Picture(randomImage(5, 5, 1)), "pipe.bmp");
    EXPECT_TRUE(error.contains("pipe.bmp")) << error.toStdString();
    EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
    struct stat st{};
    ASSERT_EQ(::lstat("pipe.bmp", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The undo snapshot is saved off the main thread: saves on several threads at once each write
// their own file whole.
TEST(PictureSave, SavesOnSeveralThreadsAtOnceEachWriteTheirFile) {
    std::vector<QImage> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(randomImage(400 + i, 300, quint32(i)));
    std::vector<QString> errors(pictures.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < pictures.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3 && errors[i].isEmpty(); ++round)
                errors[i] = SavePicture(Picture(pictures[i]), QStringLiteral("t%1.bmp").arg(i), SaveDurability::Scratch);
        });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(errors[i], QString());
        EXPECT_EQ(readFile(QStringLiteral("t%1.bmp").arg(i)), wholeFile(pictures[i]));
    }
}
