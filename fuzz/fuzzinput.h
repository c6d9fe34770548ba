#pragma once

#include "base/real.h"
#include "evaluation/evaluationtagstorage.h"

#include <QBuffer>
#include <QByteArray>
#include <QPixmap>

// One input of the evaluation-file fuzzer, as the fuzz target and the
// regression test both run it: the first byte picks the part of the reader,
// the whole container, the tag list alone (deflated entries hide it from the
// mutator) or one picture, and the rest is what that part reads.
class FuzzInput : public EvaluationTagStorage
{
public:
    void read(const QByteArray& input)
    {
        if (input.isEmpty())
            return;
        QByteArray bytes = input.mid(1);
        QBuffer in(&bytes);
        clear();
        switch (static_cast<unsigned char>(input.at(0)) % 3) {
        case 0:
            in.open(QIODevice::ReadOnly);
            readContainer(in);
            break;
        case 1:
            loadTags(in);
            break;
        default: {
            QString name = QStringLiteral("photo/photo1.jpg");
            loadPhoto(0, name, in);
            break;
        }
        }
        useWhatWasRead();
    }

private:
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
