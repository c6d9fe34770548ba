#pragma once

#include "base/constants.h"

#include <QString>

class EvaluationExpendix;
class EvaluationStorage;
class QIODevice;
class Real;

// The external wear of the vehicle in per cent: the sum of fixed parts for
// the end of production, spare parts no longer made, an accident and many
// owners.
class Obsolescence {
public:
    explicit Obsolescence(EvaluationExpendix& owner);

    void clear();
    EvaluationStorage& getStorage() const;

    // Always true under the price-list method.
    bool getIsSpares() const;
    void setIsSpares(bool val);
    bool getIsAccedent() const;
    void setIsAccedent(bool val);
    int getOwnerCount() const;
    void setOwnerCount(int val);
    bool isDeprecated() const;
    void setIsDeprecated(bool val);
    int getDeprecatedAge() const;
    void setDeprecatedAge(int val);

    Real& getDeprecation(Real& retval) const;
    Real& getSpares(Real& retval) const;
    Real& getAccident(Real& retval) const;
    Real& getOwner(Real& retval) const;
    Real& getObsolescence(Real& retval) const;

    bool getTag(const QString& tag, QString& out, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    EvaluationExpendix& owner;
    // Its letter before "ТИ" is the Latin C, and files keep it so.
    const QString keyIsSpares;
    const QString keyIsAccedent;
    const QString keyOwnerCount;
    const QString keyIsDeprecated;
    const QString keyDeprecatedAge;
    const QString keyIsNotDeprecated;
    const QString keyDep;
    const QString keySpares;
    const QString keyAccident;
    const QString keyOwner;
    const QString keyObs;
};
