/*
 * Stores named values in a name-ordered map that subclasses fill through add.
 */
#include "simplevalcatalog.h"

SimpleValCatalog::SimpleValCatalog() = default;

SimpleValCatalog::~SimpleValCatalog() = default;

bool SimpleValCatalog::add(QString name, QVariant value)
{
    // insert replaces the value of an existing name, so the last add of a name wins, and add
    // reports true in every case.
    list.insert(name, value);
    return true;
}

QVariant SimpleValCatalog::getValue(QString name) const
{
    return list.value(name);
}

QString SimpleValCatalog::searchName(QVariant value) const
{
    for (auto it = list.constBegin(); it != list.constEnd(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return QString();
}

QStringList SimpleValCatalog::getNames() const
{
    return list.keys();
}
