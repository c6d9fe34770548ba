#pragma once

#include "base/real.h"
#include "catalog/simplecatalog.h"

#include <QMap>
#include <QString>

// The kinds of transport of Chilton's method: per kind the name and unit of
// its functional characteristic, its usual range and the exponent.
class ChiltonCatalog : public SimpleCatalog {
    Q_OBJECT

public:
    struct item_t {
        Real maxVal;
        Real minVal;
        Real expVal;
        QString unit;
        QString function;
    };

    static ChiltonCatalog* getInstance();

    // False, with an empty text or a null value, for an unknown kind.
    bool getFunction(int id, QString& retval) const;
    bool getUnit(int id, QString& retval) const;
    bool getMinVal(int id, Real& retval) const;
    bool getMaxVal(int id, Real& retval) const;
    bool getExpVal(int id, Real& retval) const;

    void load() override;
    // Only the download writes the table.
    void save() override;

private:
    ChiltonCatalog();
    ~ChiltonCatalog() override;

    QMap<int, item_t> data;
};
