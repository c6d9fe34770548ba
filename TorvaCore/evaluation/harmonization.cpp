/*
 * Turns the weights of the criteria rows into a per-cent share for each approach registered with
 * the Torvane object, and combines the approaches' costs by those shares into one reconciled cost.
 * The rows are owned here as heap objects and are rebuilt by initCriterion or load. They reach the
 * file only through save. Any query that touches approaches goes through TV(), so setTorvane must
 * be called before it. getTag maps tag names onto these results for the reports.
 */
#include "harmonization.h"

#include "catalog/approachcatalog.h"
#include "evaluation/criterion.h"
#include "catalog/criterioncatalog.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationstorage.h"
#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"
#include "evaluation/torvane.h"

#include <QByteArray>
#include <QIODevice>
#include <QRegularExpression>

// keyApproach maps each approach-weight tag name to its approach type; getTag looks names up
// there.
Harmonization::Harmonization(EvaluationStorage& storage)
    : storage(storage)
    , torvane(nullptr)
    , keyCost(QStringLiteral("СОГЛАСОВАННАЯ_СТОИМОСТЬ"))
    , keyAssumptions(QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ"))
{
    keyApproach.insert(QStringLiteral("ВЕС_ЗАТРАТНОГО_ПОДХОДА"), EXPENDIX);
    keyApproach.insert(QStringLiteral("ВЕС_СРАВНИТЕЛЬНОГО_ПОДХОДА"), ANALOGIXARE);
}

Harmonization::~Harmonization()
{
    // The list owns its rows, so they are deleted here and on every rebuild.
    clearCriterion();
}

void Harmonization::setTorvane(Torvane& tv)
{
    torvane = &tv;
}

bool Harmonization::isTorvane() const
{
    return torvane != nullptr;
}

Torvane& Harmonization::TV() const
{
    // Throws when setTorvane has not been called yet.
    if (!torvane)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *torvane;
}

EvaluationStorage& Harmonization::getStorage() const
{
    return storage;
}

void Harmonization::clearCriterion()
{
    qDeleteAll(criterion);
    criterion.clear();
}

// Gives one row per catalog entry. A row gets a weight only for the approaches registered at this
// moment; an approach registered later has no catalog weight on existing rows.
void Harmonization::initCriterion()
{
    clearCriterion();
    const CriterionCatalog& catalog = CriterionCatalog::getInstance();
    for (int i = 0; i < catalog.count(); ++i) {
        auto* row = new Criterion(getStorage());
        criterion.append(row);
        QString name;
        row->setName(catalog.getName(i, name));
        for (evaluationapproach_t type : ApproachCatalog::getInstance()) {
            if (TV().isApproach(type))
                row->setWeight(type, catalog.getWeight(i, type));
        }
    }
}

void Harmonization::load()
{
    clearCriterion();
    // Reads rows 0, 1, 2 … until loadFromStorage fails, so the rows must be numbered without gaps:
    // with rows 0, 1 and 3 in the tags, only two are loaded.
    for (int k = 0;; ++k) {
        auto* row = new Criterion(getStorage());
        criterion.append(row);
        if (!row->loadFromStorage(k)) {
            // The probe row that failed is not kept.
            criterion.removeLast();
            delete row;
            break;
        }
    }
}

// Writes the assumptions line first, then each row under its index, which is the numbering load
// reads back. Shares and cost are not written, since they are recomputed. Always reports success.
bool Harmonization::save(QIODevice& out)
{
    QByteArray line;
    QString text;
    getAssumptions(text);
    out.write(TagUtils::mkTagLine(keyAssumptions, text, line));
    for (int i = 0; i < criterion.size(); ++i)
        criterion.at(i)->save(out, i);
    return true;
}

int Harmonization::countCriterion() const
{
    return criterion.size();
}

Criterion& Harmonization::getCriterion(int i)
{
    if (i < 0 || i >= criterion.size())
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *criterion.at(i);
}

void Harmonization::addCriterion(int i)
{
    // i may equal the row count, which appends an empty row at the end.
    if (i < 0 || i > criterion.size())
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    criterion.insert(i, new Criterion(getStorage()));
}

void Harmonization::delCriterion(int i)
{
    if (i < 0 || i >= criterion.size())
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    delete criterion.takeAt(i);
}

Real& Harmonization::getApproachWeight(evaluationapproach_t type, Real& retval) const
{
    // Each weight is any 32-bit integer, from the file or the table; their
    // sums are kept in 64 bits, which only billions of rows could leave.
    // Being whole numbers, a total that is not 0 is at least 1 in size, so
    // the share stays finite however near the weights come to cancelling.
    qint64 total = 0;
    qint64 own = 0;
    for (evaluationapproach_t a : ApproachCatalog::getInstance()) {
        if (!TV().isApproach(a))
            continue;
        for (const Criterion* row : qAsConst(criterion)) {
            qint64 w = row->getWeight(a);
            // A weight of -1 counts as nothing.
            if (w == -1)
                w = 0;
            total += w;
            if (a == type)
                own += w;
        }
    }
    // Example: rows weighted 3 and 1 for EXPENDIX and 4 and -1 for ANALOGIXARE give a total of 8
    // and an own sum of 4 for EXPENDIX, so 50.0. Multiplying in long double keeps own * 100 from
    // leaving the 64-bit range.
    if (total != 0)
        retval = static_cast<double>(static_cast<long double>(own) * 100 / total);
    else
        retval.letNull();
    retval.precision(1);
    return retval;
}

// An unregistered approach has a null cost.
Money& Harmonization::getExpendix(evaluationapproach_t type, Money& retval) const
{
    if (TV().isApproach(type))
        return TV().getApproach(type).getCost(retval);
    retval.letNull();
    return retval;
}

QString& Harmonization::getApproachName(evaluationapproach_t type, QString& retval) const
{
    if (TV().isApproach(type))
        return TV().getApproach(type).getName(retval);
    retval.clear();
    return retval;
}

bool Harmonization::isApproach(evaluationapproach_t type)
{
    return TV().isApproach(type);
}

QString& Harmonization::getAssumptions(QString& retval) const
{
    getStorage().getTag(keyAssumptions, retval);
    return retval;
}

void Harmonization::setAssumptions(const QString& val)
{
    QString text = val;
    getStorage().setTag(keyAssumptions, text);
}

QString& Harmonization::getAssumptionParagraph(QString& retval, int n) const
{
    retval.clear();
    if (n < 0)
        return retval;
    // Paragraphs are separated by blank lines, which may hold spaces. Example: "A\n \nB" gives "A"
    // for n = 0 and "B" for n = 1. An n past the end gives an empty string.
    static const QRegularExpression blankLines(QStringLiteral("\\n[\\s\\n]*\\n"));
    QString text;
    getAssumptions(text);
    // Trimming first and skipping empty parts keep leading or trailing blank lines from making
    // empty paragraphs.
    const QStringList parts = text.trimmed().split(blankLines, Qt::SkipEmptyParts);
    if (n < parts.size())
        retval = parts.at(n);
    return retval;
}

Money& Harmonization::getCost(Money& retval) const
{
    // Without a registered approach there is nothing to reconcile, and
    // a zero here would print as a valuation of nothing.
    retval.letNull();
    Money sum;
    sum.let(0LL);
    // Near-cancelling weights make shares of any size, and the products with
    // them can leave the 64-bit range of an amount in kopecks; so can their
    // sum. Such a value cannot be stated and is null, as with a total of 0.
    const double kopecksLimit = 9e18;
    double kopecks = 0;
    bool any = false;
    for (evaluationapproach_t type : ApproachCatalog::getInstance()) {
        if (!TV().isApproach(type))
            continue;
        any = true;
        Real share;
        Money value;
        getApproachWeight(type, share);
        getExpendix(type, value);
        const Real part = share / Real(100);
        if (!value.isNull() && !part.isNull()) {
            // The product in kopecks is kept in double, next to the Money sum, so that an amount
            // too large is found before Money arithmetic is asked to hold it.
            const double product = value.getRubles() * 100 * part.getVal();
            kopecks += product;
            if (!(qAbs(product) <= kopecksLimit && qAbs(kopecks) <= kopecksLimit))
                return retval;
        }
        sum += value * part;
    }
    if (!any)
        return retval;
    // Example: costs of 100000 and 200000 rubles with shares of 50.0 each give 150000. The result
    // then goes through truncateCentsPart.
    retval = sum;
    return retval.truncateCentsPart();
}

// Checks run in a fixed order: exact names, then approach weights, then indexed criteria tags,
// then indexed assumption paragraphs. An indexed assumptions name whose index falls inside the row
// range is offered to that row first. The paragraph only answers when the row declines.
bool Harmonization::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    if (tag == keyCost) {
        Money cost;
        TagUtils::condProcessFlagMONEY(flags, getCost(cost), value);
        return true;
    }
    if (tag == keyAssumptions) {
        getAssumptions(value);
        return true;
    }
    auto approach = keyApproach.constFind(tag);
    if (approach != keyApproach.constEnd()) {
        Real share;
        TagUtils::processReal(getApproachWeight(approach.value(), share), value);
        return true;
    }
    if (getCriterionTableTag(tag, value, flags))
        return true;
    int idx = 0;
    QString base;
    if (TagUtils::extractIndex(tag, idx, base) && base == keyAssumptions) {
        getAssumptionParagraph(value, idx);
        return true;
    }
    return false;
}

bool Harmonization::getCriterionTableTag(const QString& tag, QString& value, tagflag_t flags) const
{
    int idx = 0;
    QString base;
    if (!TagUtils::extractIndex(tag, idx, base))
        return false;
    // An index outside the rows declines, so that getTag can try the name as an assumption
    // paragraph.
    if (idx < 0 || idx >= criterion.size())
        return false;
    return criterion.at(idx)->getTag(base, value, flags);
}
