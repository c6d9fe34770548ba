#include "evaluationstorage.h"

EvaluationStorage::EvaluationStorage() = default;

EvaluationStorage::~EvaluationStorage() = default;

bool EvaluationStorage::load(const QString& fileName)
{
    clear();
    const bool ok = doLoad(fileName);
    if (ok)
        filename = fileName;
    return ok;
}

bool EvaluationStorage::save(const QString& fileName)
{
    const bool ok = doSave(fileName);
    if (ok)
        filename = fileName;
    return ok;
}

bool EvaluationStorage::save()
{
    return save(filename);
}

const QString& EvaluationStorage::getFileName() const
{
    return filename;
}

void EvaluationStorage::setNew()
{
    filename.clear();
}
