#include "manualanalyzeontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

#include <QIODevice>

ManualAnalyzeOnTag::ManualAnalyzeOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
}

ManualAnalyzeOnTag::~ManualAnalyzeOnTag() = default;

bool ManualAnalyzeOnTag::save(QIODevice& out)
{
    QByteArray line;
    QString text;
    out.write(TagUtils::mkTagLine(keyText, getText(text), line));
    out.write(TagUtils::mkTagLine(keySource, getSource(text), line));
    out.write(TagUtils::mkTagLine(keyResume, getResume(text), line));
    return true;
}

QString& ManualAnalyzeOnTag::getText(QString& text) const
{
    if (storage.getTag(keyText, text).isEmpty())
        getTextDefault(text);
    return text;
}

void ManualAnalyzeOnTag::setText(const QString& text)
{
    storage.setTag(keyText, text);
}

QString& ManualAnalyzeOnTag::getSource(QString& source) const
{
    storage.getTag(keySource, source);
    return source;
}

void ManualAnalyzeOnTag::setSource(const QString& source)
{
    storage.setTag(keySource, source);
}

QString& ManualAnalyzeOnTag::getResume(QString& resume) const
{
    storage.getTag(keyResume, resume);
    return resume;
}

void ManualAnalyzeOnTag::setResume(const QString& resume)
{
    storage.setTag(keyResume, resume);
}
