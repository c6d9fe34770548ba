/*
 * Holds what every curve shares: a pointer to the sample, the age range of its points and the
 * graph pixmap. useSample stores the address and refits at once, so the sample must outlive its
 * use here. The subclasses fill the range through expandRange while they fit. getR2 compares the
 * fitted and the observed prices in the curve's y coordinate.
 */
#include "approximation.h"

#include "sample.h"

#include "base/torvaexception.h"

const QString Approximation::superscriptStart = QStringLiteral("<span style=\"vertical-align:super; font-size:12pt;\">");
const QString Approximation::superscriptEnd = QStringLiteral("</span>");

Approximation::Approximation()
    : __sample(nullptr)
    , graph(1, 1)
{
}

Approximation::~Approximation() = default;

Real& Approximation::getMaxAge(Real& out) const
{
    out = xMax;
    return out;
}

Real& Approximation::getMinAge(Real& out) const
{
    out = xMin;
    return out;
}

Money& Approximation::getMaxCost(Money& out) const
{
    Money atMin;
    Money atMax;
    // Only the two ends of the age range are tried. Each of the four curve shapes here changes
    // monotonically with age, so the extremes lie at those ends.
    getCost(xMin, atMin);
    getCost(xMax, atMax);
    out = atMin > atMax ? atMin : atMax;
    return out;
}

Money& Approximation::getMinCost(Money& out) const
{
    Money atMin;
    Money atMax;
    getCost(xMin, atMin);
    getCost(xMax, atMax);
    out = atMin < atMax ? atMin : atMax;
    return out;
}

Real Approximation::getX(const Real& age) const
{
    return age;
}

Real Approximation::getY(const Real& price) const
{
    return price;
}

void Approximation::useSample(const Sample& sample)
{
    __sample = &sample;
    calc();
}

// Measured in the curve's own price coordinates, on fitted prices that have
// passed through amounts.
Real& Approximation::getR2(Real& out) const
{
    out = Real();
    if (!isSample() || sample().size() < 2)
        return out;
    Real sum(0.0);
    // A single price without a y coordinate makes the sum null, so the mean and the result stay
    // null.
    for (auto it = sample().begin(); it != sample().end(); ++it)
        sum += getY(Real(it->second.getRubles()));
    const Real m = sum / Real(sample().size());
    if (m.isNull())
        return out;
    Real ssReg(0.0);
    Real ssTot(0.0);
    Money fitted;
    for (auto it = sample().begin(); it != sample().end(); ++it) {
        if (getCost(it->first, fitted).isNull())
            return out;
        const Real reg = getY(Real(fitted.getRubles())) - m;
        const Real tot = getY(Real(it->second.getRubles())) - m;
        ssReg += reg * reg;
        // Example: observed y values 1 and 3 have a mean of 2, and fitted values 1.5 and 2.5 give
        // ssReg = 0.5 and ssTot = 2, so R² = 0.25.
        ssTot += tot * tot;
    }
    // Equal observed y values give ssTot = 0, so no ratio is taken.
    if (ssReg.isNull() || ssTot.isNull() || ssTot.isZERO())
        return out;
    out = ssReg / ssTot;
    out.precision(5);
    return out;
}

QPixmap& Approximation::getGraph()
{
    return graph;
}

const Sample& Approximation::sample() const
{
    if (!__sample)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *__sample;
}

bool Approximation::isSample() const
{
    return __sample != nullptr;
}

void Approximation::clearRange()
{
    xMax.letNull();
    xMin.letNull();
}

void Approximation::expandRange(const Real& age)
{
    if (age.isNull())
        return;
    // The first non-null age sets both ends of the range.
    if (xMax.isNull() || age > xMax)
        xMax = age;
    if (xMin.isNull() || age < xMin)
        xMin = age;
}

QString Approximation::htmlDocument(const QString& paragraph)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-family:'Sans'; font-size:10pt; font-weight:400; font-style:normal;\">\n"
               "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
               "-qt-block-indent:0; text-indent:0px;\">")
        + paragraph + QStringLiteral("</p></body></html>");
}
