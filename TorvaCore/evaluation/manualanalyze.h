#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class QIODevice;

// The appraiser's market analysis for the report: the analysis itself, its
// information sources and its conclusions. The analysis starts from a fixed
// outline of headings.
class KELMORAC_EXPORT ManualAnalyze
{
public:
    ManualAnalyze();
    virtual ~ManualAnalyze();

    virtual bool save(QIODevice& out) = 0;
    // The outline stands in for an empty analysis text.
    virtual QString& getText(QString& text) const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString& getSource(QString& source) const = 0;
    virtual void setSource(const QString& source) = 0;
    virtual QString& getResume(QString& resume) const = 0;
    virtual void setResume(const QString& resume) = 0;

    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;

protected:
    virtual QString& getTextDefault(QString& text) const;

    QString keyText;
    QString keySource;
    QString keyResume;
};
