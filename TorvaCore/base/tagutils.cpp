/*
 * Formats and parses the text of tag values: escaped UTF-8 "tag=value" lines, dates as dd.MM.yyyy,
 * two fixed boolean words, -1 as an empty integer, and money in its simple digital form. Report
 * flags can shorten, abbreviate, round or spell out a value. Each method writes into a caller's
 * buffer and returns it, so calls nest; the typed mkTagLine overloads first format the value and
 * then escape it through the text overload. Role and index helpers build tag names and split them
 * apart.
 */
#include "tagutils.h"

#include <Lexigit/currencyaswords.h>
#include "base/money.h"
#include "base/real.h"

#include <QRegExp>
#include <QStringList>

namespace {

const QString dateFormat = QStringLiteral("dd.MM.yyyy");

void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

TagUtils::TagUtils() = default;

QByteArray& TagUtils::mkTagLine(const QString& tag, QString& val, QByteArray& retval)
{
    // Backslashes are doubled before newlines are escaped; in the other order the backslash of
    // each "\n" made here would be doubled as well. A literal backslash followed by n thus becomes
    // "\\n" and a real newline becomes "\n", so the two stay distinct.
    val.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    val.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    val.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    // The trailing newline ends the record, which is why no raw line break may remain in val.
    retval = (tag + QLatin1Char('=') + val + QLatin1Char('\n')).toUtf8();
    return retval;
}

QByteArray& TagUtils::mkTagLine(const QString& tag, const QDate& val, QByteArray& retval)
{
    QString text;
    return mkTagLine(tag, processDate(val, text), retval);
}

QByteArray& TagUtils::mkTagLine(const QString& tag, const Money& val, QByteArray& retval)
{
    QString text;
    return mkTagLine(tag, processMoney(val, text), retval);
}

// The file keeps reals in the C form, so that a file reads back the same on
// a machine with another locale.
QByteArray& TagUtils::mkTagLine(const QString& tag, const Real& val, QByteArray& retval)
{
    QString text;
    return mkTagLine(tag, val.toString(text, false), retval);
}

QByteArray& TagUtils::mkTagLine(const QString& tag, bool val, QByteArray& retval)
{
    QString text;
    return mkTagLine(tag, processBool(val, text), retval);
}

QByteArray& TagUtils::mkTagLine(const QString& tag, int val, QByteArray& retval)
{
    QString text;
    return mkTagLine(tag, processInt(val, text), retval);
}

QString& TagUtils::processBool(bool val, QString& retval)
{
    retval = val ? QStringLiteral("Да") : QStringLiteral("Нет");
    return retval;
}

QString& TagUtils::processDate(const QDate& val, QString& retval)
{
    retval = val.isValid() ? val.toString(dateFormat) : QString();
    return retval;
}

QString& TagUtils::processInt(int val, QString& retval)
{
    retval = val == -1 ? QString() : QString::number(val);
    return retval;
}

QString& TagUtils::processReal(const Real& val, QString& retval)
{
    return val.toString(retval, true);
}

QString& TagUtils::processMoney(const Money& val, QString& retval)
{
    return val.toString(retval, Money::SIMPLEDIGITAL);
}

bool TagUtils::parseBool(QString val, bool* ok)
{
    const QString lower = val.toLower();
    // Matching works on the lowered text. A word outside the four returns false with ok false,
    // while a false word returns false with ok true.
    if (lower == QLatin1String("true") || lower == QStringLiteral("да")) {
        setOk(ok, true);
        return true;
    }
    setOk(ok, lower == QLatin1String("false") || lower == QStringLiteral("нет"));
    return false;
}

QDate& TagUtils::parseDate(QString val, bool* ok, QDate& retval)
{
    retval = QDate::fromString(val, dateFormat);
    setOk(ok, retval.isValid());
    return retval;
}

int TagUtils::parseInt(QString val, bool* ok)
{
    bool parsed = false;
    const int result = val.toInt(&parsed);
    setOk(ok, parsed);
    // Failure returns -1, the same value as the absent integer, so a caller can tell the two apart
    // only through ok.
    return parsed ? result : -1;
}

Real& TagUtils::parseReal(QString val, bool* ok, Real& retval)
{
    return retval.fromString(val, ok);
}

Money& TagUtils::parseMoney(QString val, bool* ok, Money& retval)
{
    return Money::fromString(retval, val, Money::SIMPLEDIGITAL, ok);
}

QString& TagUtils::processFlagSHORT(QString& retval)
{
    // Keeps the first character and adds a point: "word" becomes "w.". A text of zero or one
    // character is left as it is.
    if (retval.size() >= 2)
        retval = retval.left(1) + QLatin1Char('.');
    return retval;
}

// Short words ("с", "и") are not part of the abbreviation; only words of four
// or more letters count.
QString& TagUtils::processFlagABBREVIATION(QString& retval)
{
    // Keeping empty parts lets doubled spaces yield empty words, which the length test then drops;
    // "limited liability company" gives "LLC".
    const QStringList words = retval.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    QString initials;
    for (const QString& word : words) {
        if (word.size() >= 4)
            initials += word.at(0).toUpper();
    }
    retval = initials;
    return retval;
}

QString& TagUtils::processFlagYEAR(const QDate& val, QString& retval)
{
    retval = val.isValid() ? val.toString(QStringLiteral("yyyy")) : QString();
    return retval;
}

QString& TagUtils::processFlagSUMM_IN_WORDS(const Money& val, QString& retval)
{
    if (val.isNull()) {
        retval.clear();
        return retval;
    }
    // Building the converter's tables costs far more than spelling one
    // amount; it keeps nothing between calls, so one serves every report.
    static CurrencyAsWords words;
    words.convert(val.getRubles(), retval);
    return retval;
}

QString& TagUtils::condProcessFlagSHORT(tagflag_t flag, QString& retval)
{
    // SHORT applies only when its bit is set in flag; otherwise retval comes back untouched.
    if (flag & SHORT)
        processFlagSHORT(retval);
    return retval;
}

QString& TagUtils::condProcessFlagABBREVIATION(tagflag_t flag, QString& retval)
{
    if (flag & ABBREVIATION)
        processFlagABBREVIATION(retval);
    return retval;
}

QString& TagUtils::condProcessFlagDATE(tagflag_t flag, const QDate& val, QString& retval)
{
    // YEAR writes the four-digit year alone; without it the full dd.MM.yyyy date is written. An
    // invalid date gives empty text either way.
    return flag & YEAR ? processFlagYEAR(val, retval) : processDate(val, retval);
}

// The three rounding flags all mean the report rounding; rounding and words
// combine, so the words spell the rounded amount.
QString& TagUtils::condProcessFlagMONEY(tagflag_t flag, const Money& val, QString& retval)
{
    // A null amount gives empty text before any rounding, so roundSmart never sees it.
    if (val.isNull()) {
        retval.clear();
        return retval;
    }
    // Works on a copy, so the caller's amount stays unrounded.
    Money shown = val;
    if (flag & (ROUND10 | ROUND100 | ROUND1000))
        shown.roundSmart();
    if (flag & SUMM_IN_WORDS)
        return processFlagSUMM_IN_WORDS(shown, retval);
    return shown.toString(retval, Money::SIMPLEDIGITAL);
}

QString& TagUtils::mkRole(customertype_t ct, customerrole_t cr, QString& retval)
{
    // The type suffix is written first and the role is put before it, except the appraisal role,
    // which follows it: PEOPLE and CUSTOMER give "_ЗАКАЗЧИКА_ФЛ". A type outside the three cases
    // leaves only the role part.
    retval.clear();
    switch (ct) {
    case ORG:
        retval = QStringLiteral("_ЮЛ");
        break;
    case PEOPLE:
        retval = QStringLiteral("_ФЛ");
        break;
    case BUSINESSMAN:
        retval = QStringLiteral("_ИП");
        break;
    }
    switch (cr) {
    case CUSTOMER:
        retval.prepend(QStringLiteral("_ЗАКАЗЧИКА"));
        break;
    case VEHICLEOWNER:
        retval.prepend(QStringLiteral("_СОБСТВЕННИКА"));
        break;
    case APPRAISALCOMPANY:
        retval.append(QStringLiteral("_ОЦЕН_КОМП"));
        break;
    }
    return retval;
}

QString& TagUtils::appendIndex(const QString& srcTag, int idx, QString& destTag)
{
    // A source tag "NAME" with index 3 gives "NAME_3".
    destTag = srcTag + QLatin1Char('_') + QString::number(idx);
    return destTag;
}

bool TagUtils::extractIndex(const QString& srcTag, int& idx, QString& destTag)
{
    // The greedy first group means "A_1_23" yields "A_1" and 23, while "_5" does not match because
    // at least one character must come before the underscore.
    QRegExp pattern(QStringLiteral("^(.+)_(\\d+)$"));
    if (pattern.indexIn(srcTag) < 0)
        return false;
    destTag = pattern.cap(1);
    bool ok = false;
    idx = pattern.cap(2).toInt(&ok);
    return ok;
}

QString& TagUtils::toXmlValue(QString& retval)
{
    // Ampersands are replaced first so that the entities added afterwards are not escaped again:
    // "<" ends as "&lt;", not "&amp;lt;".
    retval.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    retval.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    retval.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    retval.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    retval.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return retval;
}
