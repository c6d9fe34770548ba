#pragma once

#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationstorage.h"
#include "base/money.h"
#include "base/tagutils.h"

#include <QIODevice>
#include <QMap>
#include <QPixmap>
#include <QStringList>

// An approach as a plug-in would register it: it answers the report tags it
// is given, writes the stored values of the tags it owns and counts how
// often the evaluation calls it.
class FakeApproach : public EvaluationApproach
{
public:
    FakeApproach(const QString& tagName, const QString& name)
        : tagName(tagName)
        , name(name)
    {
    }

    bool getTag(const QString& tag, QString& value, tagflag_t flags) override
    {
        asked << tag;
        lastFlags = flags;
        if (!answers.contains(tag))
            return false;
        value = answers.value(tag);
        return true;
    }

    bool save(QIODevice& out) override
    {
        ++saves;
        if (!store)
            return true;
        QByteArray line;
        for (const QString& tag : qAsConst(own)) {
            QString value;
            store->getTag(tag, value);
            out.write(TagUtils::mkTagLine(tag, value, line));
        }
        return true;
    }

    void clear() override { ++clears; }
    void loadFromStorage() override { ++loads; }
    QString& getName(QString& retval) override { return retval = name; }
    QString& getTagName(QString& retval) override { return retval = tagName; }
    Money& getAnalogFullCost(Money& retval) override { return retval = analogCost; }
    Money& getCost(Money& retval) override { return retval = cost; }
    int countGraph() override { return 0; }
    bool getGraph(int, QPixmap&) override { return false; }

    QString tagName;
    QString name;
    QMap<QString, QString> answers;
    QStringList asked;
    tagflag_t lastFlags = NONE;
    Money cost;
    Money analogCost;
    // Tags written from `store` on save.
    EvaluationStorage* store = nullptr;
    QStringList own;
    int saves = 0;
    int clears = 0;
    int loads = 0;
};
