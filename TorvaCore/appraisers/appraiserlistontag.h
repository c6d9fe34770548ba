/*
 * Tag-store implementation of AppraiserList: it owns AgreeAppraiserOnTag entries in a map keyed by
 * index and reads their count from the storage when constructed.
 */
#pragma once

#include "appraisers/appraiserlist.h"
#include "kelmorac_export.h"

#include <QMap>

class EvaluationTagStorage;

// The engaged appraisers of the evaluation's tag store; owns its entries.
class KELMORAC_EXPORT AppraiserListOnTag : public AppraiserList {
public:
    explicit AppraiserListOnTag(EvaluationTagStorage& storage);
    ~AppraiserListOnTag() override;

    int count() const override;
    AgreeAppraiser* getAppraiser(int index) override;
    AgreeAppraiser* createAppraiser(int index) override;
    bool removeAppraiser(int index) override;
    bool reindexAppraiser(int oldIndex, int newIndex) override;
    bool save(QIODevice& out) override;

protected:
    int countInStorage() const;
    bool load();

private:
    EvaluationTagStorage& storage;
    // Keys are list indexes from 1; ascending key order is the order in which save writes the
    // entries.
    QMap<int, AgreeAppraiser*> alist;
};
