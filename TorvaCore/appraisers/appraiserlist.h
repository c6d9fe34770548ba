#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class AgreeAppraiser;
class QIODevice;

// The appraisers engaged in an evaluation, by list index from 1.
class KELMORAC_EXPORT AppraiserList {
public:
    AppraiserList();
    virtual ~AppraiserList();

    virtual int count() const = 0;
    virtual AgreeAppraiser* getAppraiser(int index) = 0;
    virtual AgreeAppraiser* createAppraiser(int index) = 0;
    virtual bool removeAppraiser(int index) = 0;
    virtual bool reindexAppraiser(int oldIndex, int newIndex) = 0;
    // Writes the engaged appraisers the list holds, in list order and
    // numbered from 1, whatever gaps a removal left in the indexes.
    virtual bool save(QIODevice& out) = 0;

    // Answers a report tag whose index is a report index: 1 to 3 name the
    // engaged appraisers of the appraiser kind, 4 and above the specialists.
    bool getTag(const QString& tag, QString& value, tagflag_t flags);
    bool isModified() const;
    void setModified(bool value);

protected:
    AgreeAppraiser* getAppraiserForTag(int reportIndex);

    bool modified;
};
