#pragma once

#include "kelmorac_export.h"

#include "base/constants.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class Money;
class Real;

// The one place that fixes the text of tag values: tag-store values,
// evaluation-file lines, report-tag flags, party and indexed tag names.
class KELMORAC_EXPORT TagUtils
{
public:
    TagUtils();

    // Evaluation-file lines. The text form escapes `val` in place, so the
    // caller's string holds the escaped text afterwards.
    static QByteArray& mkTagLine(const QString& tag, QString& val, QByteArray& retval);
    static QByteArray& mkTagLine(const QString& tag, const QDate& val, QByteArray& retval);
    static QByteArray& mkTagLine(const QString& tag, const Money& val, QByteArray& retval);
    static QByteArray& mkTagLine(const QString& tag, const Real& val, QByteArray& retval);
    static QByteArray& mkTagLine(const QString& tag, bool val, QByteArray& retval);
    static QByteArray& mkTagLine(const QString& tag, int val, QByteArray& retval);

    static QString& processBool(bool val, QString& retval);
    static QString& processDate(const QDate& val, QString& retval);
    // -1 is the absent integer and gives an empty text.
    static QString& processInt(int val, QString& retval);
    static QString& processReal(const Real& val, QString& retval);
    static QString& processMoney(const Money& val, QString& retval);

    static bool parseBool(QString val, bool* ok);
    static QDate& parseDate(QString val, bool* ok, QDate& retval);
    static int parseInt(QString val, bool* ok);
    static Real& parseReal(QString val, bool* ok, Real& retval);
    // `ok` may be null.
    static Money& parseMoney(QString val, bool* ok, Money& retval);

    static QString& processFlagSHORT(QString& retval);
    static QString& processFlagABBREVIATION(QString& retval);
    static QString& processFlagYEAR(const QDate& val, QString& retval);
    static QString& processFlagSUMM_IN_WORDS(const Money& val, QString& retval);
    static QString& condProcessFlagSHORT(tagflag_t flag, QString& retval);
    static QString& condProcessFlagABBREVIATION(tagflag_t flag, QString& retval);
    static QString& condProcessFlagDATE(tagflag_t flag, const QDate& val, QString& retval);
    static QString& condProcessFlagMONEY(tagflag_t flag, const Money& val, QString& retval);

    static QString& mkRole(customertype_t ct, customerrole_t cr, QString& retval);
    static QString& appendIndex(const QString& srcTag, int idx, QString& destTag);
    // Splits at the last underscore before the trailing digits; false leaves
    // idx and destTag untouched unless only the number failed to convert.
    static bool extractIndex(const QString& srcTag, int& idx, QString& destTag);
    static QString& toXmlValue(QString& retval);
};
