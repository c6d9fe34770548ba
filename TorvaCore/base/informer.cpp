/*
 * Implements the process-wide registry as a map from each result code to the codes it lacks, each
 * with an optional message and a status, plus a fixed table of standard messages filled at
 * construction. Engines call setMissing and clearMissing while computing. Pages call getIcon to
 * mark a value and getDependMessages to list the reasons; a dependency recorded with no message
 * falls back to its standard text. The single instance is created on the first getInstance call
 * and is never deleted.
 */
#include "informer.h"

#include <QColor>

Informer* Informer::getInstance()
{
    // The function-local static is initialized once, on the first call; the object has no parent
    // and is never freed.
    static Informer* instance = new Informer();
    return instance;
}

Informer::Informer()
    : QObject(nullptr)
{
    // Codes with no entry here, such as NONE, FULL_COST_CHILTON_EXP and
    // COST_APPROACH_OBS_DEPRECATION through COST_APPROACH_OBS_ACCIDENT, fall back to the numbered
    // generic text in getStdMessage.
    std[AGREEMENT_DATE] = QStringLiteral("Не указана дата договора на оценку");
    std[VEHICLE_BUILD_DATE] = QStringLiteral("Не указана дата производства ТС");
    std[VEHICLE_DEPRECATION] = QStringLiteral("Не указан общий износ ТС");

    std[MOVEQ] = QStringLiteral("Не получилось рассчитать затраты на переоборудование");
    std[MOVEQ_COST] = QStringLiteral("В таблице переоборудования не указана цена детали(ей)");
    std[MOVEQ_WORK] = QStringLiteral("В таблице переоборудования не указана стоимость работ(ы)");
    std[MOVEQ_REPLACE] = QStringLiteral("В таблице переоборудования не указана цена замененной детали(ей)");
    std[MOVEQ_DEPRECATION] = QStringLiteral("В таблице переоборудования не указан износ установленной детали(ей)");
    std[ADDEQ] = QStringLiteral("Не получилось рассчитать затраты на доукомплектацию");
    std[DELEQ] = QStringLiteral("Не получилось рассчитать затраты на разукомплектацию");
    std[EQ_COST] = QStringLiteral("В таблице не указана цена детали(ей)");
    std[EQ_WORK] = QStringLiteral("В таблице не указана стоимость работ(ы)");
    std[EQ_DEPRECATION] = QStringLiteral("В таблице не указан износ детали(ей)");

    std[FULL_COST] = QStringLiteral("Не получилось рассчитать полную стоимость");
    std[FULL_COST_METHOD] = QStringLiteral("Не выбран метод расчета полной стоимости");
    std[FULL_COST_SALE_COST] = QStringLiteral("Не указана начальная стоимость");
    std[FULL_COST_SALE_ANALOGCUR] = QStringLiteral("Не указана текущая стоимость аналога");
    std[FULL_COST_SALE_ANALOG] = QStringLiteral("Не указана начальная стоимость аналога");
    std[FULL_COST_PRICE] = QStringLiteral("Не указана стоимость по прайсу");
    std[FULL_COST_IDX_VAL] = QStringLiteral("Не указан базисный индекс");
    std[FULL_COST_IDX_COST] = QStringLiteral("Не указана стоимость на дату в прошлом");
    std[FULL_COST_CHILTON_VAL] = QStringLiteral("Не выбран коэффициент торможения");
    std[FULL_COST_CHILTON_ANALOG] = QStringLiteral("Не указана стоимость аналога");

    std[REPARE_COST] = QStringLiteral("Не указана стоимость восстановительного ремонта");

    std[COST_APPROACH] = QStringLiteral("Не удалось рассчитать стоимость по затратному подходу");
    std[COST_APPROACH_ANALOG] = QStringLiteral("Не удалось рассчитать стоимость аналога");
    std[COST_APPROACH_MARKET] = QStringLiteral("Не удалось рассчитать рыночную стоимость ТС");
    std[COST_APPROACH_MARKET_DET] = QStringLiteral("Не удалось рассчитать физический износ");
    std[COST_APPROACH_TIRE] = QStringLiteral("Не удалось рассчитать стоимость замены шин");
    std[COST_APPROACH_TIRE_AGE] = QStringLiteral("Не удалось рассчитать возраст шин");
    std[COST_APPROACH_TIRE_COUNT] = QStringLiteral("Не указано число шин");
    std[COST_APPROACH_TIRE_DEPRECATION] = QStringLiteral("Не указан износ шин");
    std[COST_APPROACH_TIRE_DEPRECATION_MAX] = QStringLiteral("Не удалось рассчитать максимальный износ шин");
    std[COST_APPROACH_BATTERY] = QStringLiteral("Не удалось рассчитать стоимость замены АКБ");
    std[COST_APPROACH_BATTERY_DEPRECATION] = QStringLiteral("Не указан износ АКБ");
    std[COST_APPROACH_BATTERY_DET] = QStringLiteral("Не удалось рассчитать физический износ АКБ");
    std[COST_APPROACH_BATTERY_ANALOG] = QStringLiteral("Не указана стоимость аналога АКБ");
    std[COST_APPROACH_OBSOLESCENCE] = QStringLiteral("Не удалось рассчитать совокупный внешний износ");
    std[COST_APPROACH_OBS_OWNER] =
        QStringLiteral("Не получилось рассчитать внешний износ, учитывающий число владельцев");

    std[COMP_APPROACH] = QStringLiteral("Не удалось рассчитать стоимость по сравнительному подходу");
    std[COMP_APPROACH_ANALOG] = QStringLiteral("Не удалось рассчитать стоимость аналога");
    std[COMP_APPROACH_APPROX] = QStringLiteral("Не удалось выбрать метод аппроксимации");
}

void Informer::setMissing(info_t inf, info_t miss, QString msg, status_t st)
{
    // operator[] creates the outer entry for inf on demand, so the first record for a result also
    // marks it for getIcon.
    D[inf][miss] = item_t{msg, st};
}

void Informer::clearMissing(info_t inf)
{
    // Drops every dependency of inf at once; an unknown inf is a no-op.
    D.remove(inf);
}

void Informer::clearMissing(info_t inf, info_t miss)
{
    // find is used rather than operator[] so that clearing never creates an empty entry, which
    // getIcon would otherwise report as marked.
    auto it = D.find(inf);
    if (it == D.end())
        return;
    it->remove(miss);
    // An item stays marked only while it lacks something.
    if (it->isEmpty())
        D.erase(it);
}

void Informer::getDependMessages(info_t self, QStringList& retval) const
{
    // The list holds only this call's messages; a code with nothing recorded yields an empty list.
    retval.clear();
    const auto it = D.constFind(self);
    if (it == D.constEnd())
        return;
    for (auto dep = it->constBegin(); dep != it->constEnd(); ++dep) {
        // Example: setMissing(COST_APPROACH, COST_APPROACH_TIRE_COUNT, empty text, NULLVALUE)
        // makes this branch fail, so the standard tire-count message is appended instead.
        if (!dep->msg.isEmpty()) {
            retval.append(dep->msg);
        } else {
            QString text;
            retval.append(getStdMessage(dep.key(), text));
        }
    }
}

QPixmap& Informer::getIcon(info_t inf, QPixmap& retval) const
{
    // Any recorded dependency marks the value with a 10x10 red square, whatever its status.
    if (D.contains(inf)) {
        retval = QPixmap(10, 10);
        retval.fill(Qt::red);
    } else {
        retval = QPixmap();
    }
    return retval;
}

QString& Informer::getStdMessage(info_t inf, QString& retval) const
{
    const auto it = std.constFind(inf);
    if (it != std.constEnd())
        retval = *it;
    else
        retval = QStringLiteral("Отсутствует значение №%1").arg(static_cast<int>(inf));
    return retval;
}
