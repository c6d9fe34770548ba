/*
 * Declares an equipment table that keeps its lines as a list of value records inside the object,
 * while holding the evaluation's tag storage only by reference. Every line-based accessor takes an
 * index, and isValidLine gives the accepted range for that index. The role tests compare the
 * inherited tableRole with REPLACE and REMOVE.
 */
#pragma once

#include "records/equipmenttable.h"
#include "base/money.h"
#include "base/real.h"

#include <QList>

class EvaluationTagStorage;

// Equipment table whose lines are read from the evaluation's tags once, on
// creation, and kept in memory; edits, report tags and saving work on the
// lines in memory only.
class KELMORAC_EXPORT EquipmentTableOnTag : public EquipmentTable
{
public:
    // One table line. isDeprecated starts false; each other field starts as its type's
    // default-constructed value.
    struct tableline_t {
        QString name;
        QString source;
        Money cost;
        QString rname;
        QString rsource;
        Money rcost;
        Money costOfWork;
        bool isDeprecated = false;
        Real deprecated;
    };

    // The storage is held by reference, so it must outlive this table.
    EquipmentTableOnTag(EvaluationTagStorage& storage, equipmentrole_t role);
    virtual ~EquipmentTableOnTag();

    bool save(QIODevice& out) override;
    int lineCount() const override;
    bool insertLine(int pos) override;
    bool removeLine(int line) override;
    QString& getName(int line, QString& retval) const override;
    void setName(int line, const QString& val) override;
    QString& getSource(int line, QString& retval) const override;
    void setSource(int line, const QString& val) override;
    Money& getCost(int line, Money& retval) const override;
    void setCost(int line, const Money& val) override;
    QString& getReplacedName(int line, QString& retval) const override;
    void setReplacedName(int line, const QString& val) override;
    QString& getReplacedSource(int line, QString& retval) const override;
    void setReplacedSource(int line, const QString& val) override;
    Money& getReplacedCost(int line, Money& retval) const override;
    void setReplacedCost(int line, const Money& val) override;
    Money& getCostOfWork(int line, Money& retval) const override;
    void setCostOfWork(int line, const Money& val) override;
    bool isDeprecated(int line, bool* valid) const override;
    void setIsDeprecated(int line, bool val) override;
    Real& getDeprecated(int line, Real& retval) const override;
    void setDeprecated(int line, const Real& val) override;

    EvaluationTagStorage& getStorage() const { return storage; }
    void loadFromStorage();
    // Accepts 0 up to size minus one. With three lines, 0, 1 and 2 pass, while -1 and 3 fail.
    bool isValidLine(int line) const { return line >= 0 && line < table.size(); }
    bool isReplace() const { return tableRole == REPLACE; }
    bool isRemove() const { return tableRole == REMOVE; }

private:
    QString keyLine;
    EvaluationTagStorage& storage;
    // The lines in order; its size bounds the line numbers that isValidLine accepts.
    QList<tableline_t> table;
};
