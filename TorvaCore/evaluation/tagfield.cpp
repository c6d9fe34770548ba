/*
 * Writes one tag line per field. It reads the field's current value from the storage, starting
 * from a default value of the field's kind, and formats the line with TagUtils.
 */
#include "tagfield.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QDate>
#include <QIODevice>

namespace {

// The value is taken by copy as the starting value that the storage's getTag is given for this
// kind.
template <typename T>
void writeLine(const EvaluationStorage& storage, const QString& name, T value, QIODevice& out)
{
    QByteArray line;
    storage.getTag(name, value);
    out.write(TagUtils::mkTagLine(name, value, line));
}

} // namespace

void TagField::save(
    const EvaluationStorage& storage, const QString& name, TagKind kind, QIODevice& out)
{
    switch (kind) {
    case TagKind::Text:
        writeLine(storage, name, QString(), out);
        break;
    case TagKind::Date:
        writeLine(storage, name, QDate(), out);
        break;
    case TagKind::Bool:
        writeLine(storage, name, false, out);
        break;
    case TagKind::Int:
        // Int fields start from -1, not 0.
        writeLine(storage, name, -1, out);
        break;
    case TagKind::Real:
        writeLine(storage, name, Real(), out);
        break;
    case TagKind::Money:
        writeLine(storage, name, Money(), out);
        break;
    }
}

// Writes the value given, without consulting the storage.
void TagField::writeText(const QString& name, QString& value, QIODevice& out)
{
    QByteArray line;
    out.write(TagUtils::mkTagLine(name, value, line));
}
