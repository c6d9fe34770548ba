/*
 * Keeps the valuation terms as name=value tags in the evaluation's tag storage, under the key
 * names the base class set. The finish date and the term are derived from each other.
 * getFinishDate prefers the stored date and otherwise parses the term text. getDays(QString)
 * prefers a stored finish date and otherwise returns the stored term. The day count runs from the
 * agreement record's date to that finish date.
 */
#include "evaluationjobontag.h"

#include "evaluation/agreement.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QDate>
#include <QIODevice>
#include <QRegularExpression>

// The storage is held by reference and must outlive the job; the tag storage creates its job over
// itself and deletes it on clear.
EvaluationJobOnTag::EvaluationJobOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
}

EvaluationJobOnTag::~EvaluationJobOnTag() = default;

bool EvaluationJobOnTag::save(QIODevice& out)
{
    // The job's lines in the order the evaluation file holds them. The term
    // and the finish date are saved as derived from each other.
    static const TagField::Of<EvaluationJobOnTag> fields[] = {
        { &EvaluationJobOnTag::keyGoal, TagKind::Text },
        { &EvaluationJobOnTag::keyUsage, TagKind::Text },
        { &EvaluationJobOnTag::keyResultLimits, TagKind::Text },
        { &EvaluationJobOnTag::keyInputLimits, TagKind::Text },
        { &EvaluationJobOnTag::keyDays, TagKind::Text,
            [](const EvaluationJobOnTag& job, QString& v) -> QString& { return job.getDays(v); } },
        { &EvaluationJobOnTag::keyDate, TagKind::Date },
        { &EvaluationJobOnTag::keyReport, TagKind::Date },
        { &EvaluationJobOnTag::keyFinish, TagKind::Date,
            [](const EvaluationJobOnTag& job, QString& v) -> QString& {
                // The saved finish date is the derived one, so a file holding only a term text
                // gains an explicit finish date on its next save.
                QDate date;
                return TagUtils::processDate(job.getFinishDate(date), v);
            } },
    };
    TagField::save(storage, *this, fields, out);
    return true;
}

QString& EvaluationJobOnTag::getGoal(QString& goal) const
{
    // A tag the storage lacks comes back as a null string.
    storage.getTag(keyGoal, goal);
    return goal;
}

void EvaluationJobOnTag::setGoal(const QString& goal)
{
    storage.setTag(keyGoal, goal);
}

QString& EvaluationJobOnTag::getUsage(QString& usage) const
{
    storage.getTag(keyUsage, usage);
    return usage;
}

void EvaluationJobOnTag::setUsage(const QString& usage)
{
    storage.setTag(keyUsage, usage);
}

QString& EvaluationJobOnTag::getResultLimits(QString& limits) const
{
    storage.getTag(keyResultLimits, limits);
    return limits;
}

void EvaluationJobOnTag::setResultLimits(const QString& limits)
{
    storage.setTag(keyResultLimits, limits);
}

QString& EvaluationJobOnTag::getInputLimits(QString& limits) const
{
    storage.getTag(keyInputLimits, limits);
    return limits;
}

void EvaluationJobOnTag::setInputLimits(const QString& limits)
{
    storage.setTag(keyInputLimits, limits);
}

int EvaluationJobOnTag::getDays() const
{
    QDate finish;
    QDate start;
    // If either date is missing, the result is -1 rather than a count from a null date. A finish
    // date before the agreement date gives a negative count.
    if (!getFinishDate(finish).isValid() || !agreementDate(start).isValid())
        return -1;
    return static_cast<int>(start.daysTo(finish));
}

QString& EvaluationJobOnTag::getDays(QString& term) const
{
    QDate finish;
    // A stored finish date wins, and the term becomes the word до followed by that date in
    // dd.MM.yyyy form. Otherwise the term text is returned exactly as stored.
    if (storage.getTag(keyFinish, finish).isValid())
        term = QStringLiteral("до %1").arg(finish.toString(QStringLiteral("dd.MM.yyyy")));
    else
        storage.getTag(keyDays, term);
    return term;
}

QDate& EvaluationJobOnTag::getDate(QDate& date) const
{
    storage.getTag(keyDate, date);
    return date;
}

void EvaluationJobOnTag::setDate(const QDate& date)
{
    storage.setTag(keyDate, date);
}

QDate& EvaluationJobOnTag::getReportDate(QDate& date) const
{
    storage.getTag(keyReport, date);
    return date;
}

void EvaluationJobOnTag::setReportDate(const QDate& date)
{
    storage.setTag(keyReport, date);
}

QDate& EvaluationJobOnTag::getFinishDate(QDate& date) const
{
    // Only an invalid stored date falls back to the term text.
    if (storage.getTag(keyFinish, date).isValid())
        return date;
    return parseFinishDateFromDays(date);
}

void EvaluationJobOnTag::setFinishDate(const QDate& date)
{
    storage.setTag(keyFinish, date);
}

QDate& EvaluationJobOnTag::parseFinishDateFromDays(QDate& date) const
{
    // Tried first, so a term that names a date is read as that date, whatever digits precede it.
    static const QRegularExpression datePattern(QStringLiteral("[0-9]{2}\\.[0-9]{2}\\.[0-9]{4}"));
    static const QRegularExpression daysPattern(QStringLiteral("[0-9]{2}"));

    QString term;
    storage.getTag(keyDays, term);

    const QRegularExpressionMatch dateMatch = datePattern.match(term);
    if (dateMatch.hasMatch()) {
        // A match that is not a real calendar day, such as 31.02, yields an invalid date.
        date = QDate::fromString(dateMatch.captured(), QStringLiteral("dd.MM.yyyy"));
        return date;
    }
    const QRegularExpressionMatch daysMatch = daysPattern.match(term);
    // A term like "30 дней" adds 30 days to the agreement date. If neither pattern matches, date
    // stays as the caller passed it in.
    if (daysMatch.hasMatch()) {
        QDate start;
        if (agreementDate(start).isValid())
            date = start.addDays(daysMatch.captured().toInt());
        else
            date = QDate();
    }
    return date;
}

QDate& EvaluationJobOnTag::agreementDate(QDate& date) const
{
    // The storage makes the agreement record on first request, so reading the term can create it.
    return storage.getAgreement().getDate(date);
}
