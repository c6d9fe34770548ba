/*
 * Turns a tag name into the text of the matching valuation term. getTag compares the name with
 * each key the constructor set, and fills value through the pure virtual getters that a subclass
 * supplies.
 */
#include "evaluationjob.h"

#include "base/tagutils.h"

#include <QDate>

EvaluationJob::EvaluationJob()
    : keyGoal(QStringLiteral("ЦЕЛЬ_ОЦЕНКИ"))
    , keyUsage(QStringLiteral("ИСПОЛЬЗОВАНИЕ_РЕЗУЛЬТАТОВ_ОЦЕНКИ"))
    , keyResultLimits(QStringLiteral("ОГРАНИЧЕНИЯ_РЕЗУЛЬТАТОВ_ОЦЕНКИ"))
    , keyInputLimits(QStringLiteral("ДОПУЩЕНИЯ_И_ОГРАНИЧЕНИЯ"))
    , keyDays(QStringLiteral("СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ"))
    , keyDaysNum(QStringLiteral("СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ_ДНЕЙ"))
    , keyDate(QStringLiteral("ДАТА_ОЦЕНКИ"))
    , keyReport(QStringLiteral("ДАТА_ОТЧЕТА"))
    , keyFinish(QStringLiteral("ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ"))
{
}

EvaluationJob::~EvaluationJob() = default;

bool EvaluationJob::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    QDate date;
    // An unknown name leaves value untouched and returns false. The term has two tags: keyDays
    // gives its text, and keyDaysNum gives the int overload of getDays, which is -1 while either
    // date is unknown.
    if (tag == keyGoal)
        getGoal(value);
    else if (tag == keyUsage)
        getUsage(value);
    else if (tag == keyResultLimits)
        getResultLimits(value);
    else if (tag == keyInputLimits)
        getInputLimits(value);
    else if (tag == keyDays)
        getDays(value);
    else if (tag == keyDate)
        TagUtils::condProcessFlagDATE(flags, getDate(date), value);
    else if (tag == keyReport)
        TagUtils::condProcessFlagDATE(flags, getReportDate(date), value);
    else if (tag == keyFinish)
        TagUtils::condProcessFlagDATE(flags, getFinishDate(date), value);
    else if (tag == keyDaysNum)
        TagUtils::processInt(getDays(), value);
    else
        return false;
    // Returns true for every known key, even when the getter found no stored text.
    return true;
}
