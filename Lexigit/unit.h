#pragma once

#include "lexigit_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// One unit of measure (kopeck, ruble) with every word that spells an amount
// of it: the digit rows, the group words by form and level, and its own name
// by form.
class LEXIGIT_EXPORT Unit
{
public:
    Unit();

    // 0 feminine, 1 masculine; reading an unset gender is a broken invariant.
    int sex() const;
    void setSex(int sex);

    // The digit row that spells 1 and 2 in the group of level lvl.
    int sexMap(int lvl) const;
    void setSexMap(const QList<int>& sexMap);

    bool isName(int i) const;
    QString name(int i) const;
    void setName(const QStringList& name);

    bool isDiv(int lvl) const;
    int div(int lvl) const;
    void setDiv(const QList<int>& div);

    QString digit(int row, int n) const;
    void addDigits(const QStringList& digits);

    bool isPost(int f, int lvl) const;
    QString post(int f, int lvl) const;
    void addPost(const QStringList& post);

private:
    int _sex;
    QList<int> _sexMap;
    QStringList _name;
    QList<int> _div;
    QList<QStringList> _digits;
    QList<QStringList> _post;
};
