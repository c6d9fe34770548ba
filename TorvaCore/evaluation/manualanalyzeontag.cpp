/*
 * Keeps the market analysis as three tags in the evaluation's tag storage. The getters and setters
 * read and write those tags directly, and save writes them out as tag lines in file order. A text
 * is never held here; each read goes to the storage.
 */
#include "manualanalyzeontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QIODevice>

ManualAnalyzeOnTag::ManualAnalyzeOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
}

ManualAnalyzeOnTag::~ManualAnalyzeOnTag() = default;

bool ManualAnalyzeOnTag::save(QIODevice& out)
{
    // The analysis's lines in the order the evaluation file holds them; an
    // empty text is saved as the default one.
    static const TagField::Of<ManualAnalyzeOnTag> fields[] = {
        { &ManualAnalyzeOnTag::keyText, TagKind::Text,
            [](const ManualAnalyzeOnTag& r, QString& v) -> QString& { return r.getText(v); } },
        { &ManualAnalyzeOnTag::keySource, TagKind::Text },
        { &ManualAnalyzeOnTag::keyResume, TagKind::Text },
    };
    TagField::save(storage, *this, fields, out);
    return true;
}

QString& ManualAnalyzeOnTag::getText(QString& text) const
{
    // A stored empty text reads back as the outline. A text the user clears therefore shows the
    // headings again.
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
