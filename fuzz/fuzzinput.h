#pragma once

#include "evaluationanalogix.h"
#include "evaluationexpendix.h"

#include "base/money.h"
#include "base/real.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"

#include <QBuffer>
#include <QByteArray>
#include <QPixmap>

// One input of the evaluation-file fuzzer, as the fuzz target and the
// regression test both run it: the first byte picks the part of the reader,
// the whole container, the tag list alone (deflated entries hide it from the
// mutator) or one picture, and the rest is what that part reads. Both
// approaches are registered, as the program's plug-ins do, so a file's cost
// and comparative sections are read through their engines.
class FuzzInput : public EvaluationTagStorage
{
public:
    FuzzInput()
        : tv(*this)
        , cost(tv)
        , comparative(tv)
    {
        tv.registerApproach(EXPENDIX, cost);
        tv.registerApproach(ANALOGIXARE, comparative);
    }

    ~FuzzInput() override
    {
        tv.unregisterApproach(ANALOGIXARE);
        tv.unregisterApproach(EXPENDIX);
    }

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
            if (readContainer(in))
                opened();
            break;
        case 1:
            if (loadTags(in))
                opened();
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
    // What an open does after the container was read.
    void opened()
    {
        loadApproaches();
        tv.getHarmonization().load();
    }

    // A load keeps the photographs' data only; what the program shows and
    // reads afterwards is decoded and parsed here: the approaches' figures
    // and the sections they write back.
    void useWhatWasRead()
    {
        QPixmap picture;
        for (int i = 0; i < getPhotoCount(); ++i)
            getPhoto(i, picture);
        Real number;
        getTag(QStringLiteral("МОЩНОСТЬ_КВТ"), number);
        getEquipment();
        Money money;
        for (EvaluationApproach* approach : { static_cast<EvaluationApproach*>(&cost),
                 static_cast<EvaluationApproach*>(&comparative) }) {
            approach->getAnalogFullCost(money);
            QBuffer section;
            section.open(QIODevice::WriteOnly);
            approach->save(section);
        }
        // Asks each approach for its value.
        tv.getHarmonization().getCost(money);
    }

    Torvane tv;
    EvaluationExpendix cost;
    EvaluationAnalogix comparative;
};
