/*
 * Keeps one row of the reconciliation table in memory and maps it to and from the evaluation's tag
 * store. All keys share one prefix. Each row has a marker tag and a name tag, each with the row
 * index appended, and for each approach a weight tag built from the weight base, the approach's
 * tag name and the row index. save writes the marker, the name and each weight whose approach is
 * registered. loadFromStorage reads the row back only when its marker tag is found. Weights of
 * unregistered approaches are skipped both ways.
 */
#include "criterion.h"

#include "catalog/approachcatalog.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationstorage.h"
#include "base/tagutils.h"

#include <QByteArray>
#include <QIODevice>

namespace {

const char* const tablePrefix = "ТАБЛИЦА_КРИТЕРИЕВ_";

} // namespace

Criterion::Criterion(EvaluationStorage& storage)
    : criteriaStorage(storage)
{
    const QString prefix = QString::fromUtf8(tablePrefix);
    keyLine = prefix + QStringLiteral("СТРОКА");
    keyName = prefix + QStringLiteral("НАИМЕНОВАНИЕ");
    // Taken from the static weightTagBase, so code without a Criterion object builds the same
    // weight prefix.
    keyWeight = weightTagBase();
}

QString Criterion::weightTagBase()
{
    return QString::fromUtf8(tablePrefix) + QStringLiteral("ВЕС");
}

Criterion::~Criterion() = default;

QString& Criterion::getName(QString& retval) const
{
    retval = name;
    return retval;
}

void Criterion::setName(const QString& val)
{
    name = val;
}

int Criterion::getWeight(evaluationapproach_t type) const
{
    // -1 stands for a missing weight, so a stored weight of -1 cannot be told apart from none.
    return weight.value(type, -1);
}

void Criterion::setWeight(evaluationapproach_t type, int val)
{
    weight[type] = val;
}

EvaluationStorage& Criterion::getStorage() const
{
    return criteriaStorage;
}

QString& Criterion::mkTag(evaluationapproach_t type, QString& retval) const
{
    retval = QString();
    // Returns a null string for an approach that is not registered; callers test this with isNull.
    if (!getStorage().isApproach(type))
        return retval;
    QString tagName;
    getStorage().getApproach(type).getTagName(tagName);
    // For an approach whose tag name is X, this is the weight base, "_" and X; the row overload
    // then appends the index.
    retval = keyWeight + QLatin1Char('_') + tagName;
    return retval;
}

QString& Criterion::mkTag(evaluationapproach_t type, int row, QString& retval) const
{
    QString base;
    if (mkTag(type, base).isNull()) {
        retval = QString();
        return retval;
    }
    return TagUtils::appendIndex(base, row, retval);
}

bool Criterion::save(QIODevice& out, int row)
{
    QByteArray line;
    QString tag;

    TagUtils::appendIndex(keyLine, row, tag);
    // The marker line comes first; on load its presence alone decides whether the row exists.
    out.write(TagUtils::mkTagLine(tag, true, line));

    TagUtils::appendIndex(keyName, row, tag);
    QString text = name;
    out.write(TagUtils::mkTagLine(tag, text, line));

    // Only weights that were set are written. An approach without an entry leaves no line, and
    // loading then keeps -1 for it.
    for (auto it = weight.constBegin(); it != weight.constEnd(); ++it) {
        if (mkTag(it.key(), row, tag).isNull())
            continue;
        out.write(TagUtils::mkTagLine(tag, it.value(), line));
    }
    // Write results are not checked; this always returns true.
    return true;
}

bool Criterion::loadFromStorage(int row)
{
    QString tag;
    bool exists = false;
    getStorage().getTag(TagUtils::appendIndex(keyLine, row, tag), exists);
    // Without the marker, the name and the weights stay as they were.
    if (!exists)
        return false;

    getStorage().getTag(TagUtils::appendIndex(keyName, row, tag), name);

    // Walks every approach in the catalog, not just weights already held, so a new object picks up
    // every stored weight whose approach is registered.
    for (evaluationapproach_t type : ApproachCatalog::getInstance()) {
        if (mkTag(type, row, tag).isNull())
            continue;
        int val = -1;
        getStorage().getTag(tag, val);
        // val starts at -1, so a missing tag adds nothing, and an entry already held for that
        // approach is kept rather than cleared.
        if (val != -1)
            weight[type] = val;
    }
    return true;
}

bool Criterion::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    if (tag == keyName) {
        value = name;
        return true;
    }
    return getApproachWeightTag(tag, value, flags);
}

bool Criterion::getApproachWeightTag(const QString& tag, QString& value, tagflag_t /*flags*/) const
{
    QString weightTag;
    for (auto it = weight.constBegin(); it != weight.constEnd(); ++it) {
        // Rebuilds each held weight's tag without a row index and compares it with the requested
        // tag; the first match is formatted by processInt, and the flags are ignored.
        if (mkTag(it.key(), weightTag).isNull() || weightTag != tag)
            continue;
        TagUtils::processInt(it.value(), value);
        return true;
    }
    return false;
}
