/*
 * A ManualAnalyze that keeps its text, sources and conclusions as tags in an EvaluationTagStorage.
 */
#pragma once

#include "kelmorac_export.h"
#include "evaluation/manualanalyze.h"

class EvaluationTagStorage;

class KELMORAC_EXPORT ManualAnalyzeOnTag : public ManualAnalyze
{
public:
    explicit ManualAnalyzeOnTag(EvaluationTagStorage& storage);
    ~ManualAnalyzeOnTag() override;

    bool save(QIODevice& out) override;
    QString& getText(QString& text) const override;
    void setText(const QString& text) override;
    QString& getSource(QString& source) const override;
    void setSource(const QString& source) override;
    QString& getResume(QString& resume) const override;
    void setResume(const QString& resume) override;

private:
    /* Only a reference is held; the storage must outlive this object. */
    EvaluationTagStorage& storage;
};
