#pragma once

#include "base/money.h"
#include "base/real.h"

#include <QPixmap>
#include <QString>

class Sample;

// A trend curve of corrected price over age, fitted by least squares in its
// own linearised coordinates. The curve keeps the picture the comparative
// plug-in renders of it, for reports to take.
class Approximation
{
public:
    enum approximation_t { LINEAR = 0, LOG = 1, EXP = 2, POW = 3 };
    enum equationform_t { PLAIN = 0, HTML = 1 };

    Approximation();
    virtual ~Approximation();

    virtual approximation_t getType() const = 0;
    virtual QString& getName(QString& out) const = 0;
    virtual QString& getEquation(QString& out, equationform_t form) const = 0;
    // Null when the age or a coefficient is null, or the price is no amount.
    virtual Money& getCost(const Real& age, Money& out) const = 0;
    virtual Real& getMaxAge(Real& out) const;
    virtual Real& getMinAge(Real& out) const;
    virtual Money& getMaxCost(Money& out) const;
    virtual Money& getMinCost(Money& out) const;
    virtual void calc() = 0;
    // The linearised coordinates; a value without one (a null one, or the
    // logarithm of a value that is not positive) is null.
    virtual Real getX(const Real& age) const;
    virtual Real getY(const Real& price) const;

    void useSample(const Sample& sample);
    Real& getR2(Real& out) const;
    QPixmap& getGraph();
    const Sample& sample() const;
    bool isSample() const;
    void clearRange();
    void expandRange(const Real& age);

protected:
    // A complete Qt rich-text document with the equation as its paragraph.
    static QString htmlDocument(const QString& paragraph);
    static const QString superscriptStart;
    static const QString superscriptEnd;

private:
    Q_DISABLE_COPY(Approximation)

    const Sample* __sample;
    Real xMax;
    Real xMin;
    QPixmap graph;
};
