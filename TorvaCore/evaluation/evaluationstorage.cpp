/*
 * Handles the shared file bookkeeping of an evaluation store. load and save clear the last error,
 * run the subclass's doLoad or doSave, and take over the file name only on success.
 */
#include "evaluationstorage.h"

EvaluationStorage::EvaluationStorage() = default;

EvaluationStorage::~EvaluationStorage() = default;

bool EvaluationStorage::load(const QString& fileName)
{
    clear();
    fileError.clear();
    const bool ok = doLoad(fileName);
    if (ok)
        filename = fileName;
    return ok;
}

bool EvaluationStorage::save(const QString& fileName)
{
    fileError.clear();
    const bool ok = doSave(fileName);
    if (ok)
        filename = fileName;
    return ok;
}

bool EvaluationStorage::save()
{
    // For a new evaluation, doSave receives an empty name.
    return save(filename);
}

const QString& EvaluationStorage::getFileName() const
{
    return filename;
}

const QString& EvaluationStorage::getFileError() const
{
    return fileError;
}

void EvaluationStorage::setFileError(const QString& reason)
{
    fileError = reason;
}

void EvaluationStorage::setNew()
{
    filename.clear();
}
