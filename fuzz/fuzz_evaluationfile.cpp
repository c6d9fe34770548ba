#include "evaluation/evaluationtagstorage.h"
#include "base/real.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPixmap>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>

namespace {

// The reader's steps are protected: the program reaches them only through a
// file name, which would make every run touch the disk.
class FuzzedStorage : public EvaluationTagStorage
{
public:
    void readContainerFrom(QIODevice& in)
    {
        clear();
        readContainer(in);
    }

    void readTagListFrom(QIODevice& in)
    {
        clear();
        loadTags(in);
    }

    void readPictureFrom(QIODevice& in)
    {
        clear();
        QString name = QStringLiteral("photo/photo1.jpg");
        loadPhoto(0, name, in);
    }

    // A load keeps the photographs' data only; what the program shows and
    // reads afterwards is decoded and parsed here.
    void useWhatWasRead()
    {
        QPixmap picture;
        for (int i = 0; i < getPhotoCount(); ++i)
            getPhoto(i, picture);
        Real number;
        getTag(QStringLiteral("МОЩНОСТЬ_КВТ"), number);
        getEquipment();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plug-in keeps its screen for the life of the process;
    // that is not a leak of the reader.
    __lsan_disable();
    static QGuiApplication app(*argc, *argv);
    __lsan_enable();
    return 0;
}

// The first byte picks the part of the reader: the whole container, the tag
// list alone (deflated entries hide it from the mutator) or one picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzedStorage storage;
    if (size < 1)
        return 0;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1),
                                               static_cast<int>(size - 1));
    QBuffer in(&bytes);
    switch (data[0] % 3) {
    case 0:
        in.open(QIODevice::ReadOnly);
        storage.readContainerFrom(in);
        break;
    case 1:
        storage.readTagListFrom(in);
        break;
    default:
        storage.readPictureFrom(in);
        break;
    }
    storage.useWhatWasRead();
    return 0;
}
