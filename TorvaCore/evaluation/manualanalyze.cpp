/*
 * Answers the three market-analysis tag names by the getters a subclass supplies, and gives the
 * fixed outline that stands in for an empty analysis.
 */
#include "manualanalyze.h"

ManualAnalyze::ManualAnalyze()
    : keyText(QStringLiteral("АНАЛИЗ_РЫНКА"))
    , keySource(QStringLiteral("ПЕРЕЧЕНЬ_ИСТОЧНИКОВ"))
    , keyResume(QStringLiteral("ВЫВОДЫ_ПО_АНАЛИЗУ"))
{
}

ManualAnalyze::~ManualAnalyze() = default;

// Flags are ignored. An unknown name returns false, so that the caller can offer it elsewhere.
bool ManualAnalyze::getTag(const QString& tag, QString& value, tagflag_t) const
{
    if (tag == keyText)
        getText(value);
    else if (tag == keySource)
        getSource(value);
    else if (tag == keyResume)
        getResume(value);
    else
        return false;
    return true;
}

QString& ManualAnalyze::getTextDefault(QString& text) const
{
    // Four headings, one per line, each ending with a colon for the appraiser to fill in.
    text = QStringLiteral(
        "Анализ рынка объекта оценки:\n"
        "Анализ других внешних факторов, не относящихся непосредственно к объекту оценки, но "
        "влияющих на его стоимость:\n"
        "Информация по всем ценообразующим факторам, использующимся при определении стоимости:\n"
        "Описание значений или диапазонов значений ценообразующих факторов:");
    return text;
}
