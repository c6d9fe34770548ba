#pragma once

#include "kelmorac_export.h"

#include "base/constants.h"
#include "base/money.h"

#include <QString>

class QIODevice;
class QPixmap;

// A valuation approach as the evaluation sees it. The plug-ins own the
// objects; the evaluation only keeps pointers to the registered ones.
class KELMORAC_EXPORT EvaluationApproach
{
public:
    virtual ~EvaluationApproach();

    // Answers a report tag (upper-cased name) the approach knows; false
    // passes the tag on to the next approach.
    virtual bool getTag(const QString& tag, QString& value, tagflag_t flags) = 0;
    // Writes the approach's inputs as tag lines; the result is not checked.
    virtual bool save(QIODevice& out) = 0;
    // The store was cleared: forget the previous evaluation.
    virtual void clear() = 0;
    // A file has been read and all its tags are in the store.
    virtual void loadFromStorage() = 0;
    virtual QString& getName(QString& name) = 0;
    // The tag prefix without the underscore.
    virtual QString& getTagName(QString& name) = 0;
    // The replacement cost of a new analog vehicle.
    virtual Money& getAnalogFullCost(Money& cost) = 0;
    // Null when the approach cannot arrive at a value.
    virtual Money& getCost(Money& cost) = 0;
    virtual int countGraph() = 0;
    virtual bool getGraph(int index, QPixmap& picture) = 0;
};
