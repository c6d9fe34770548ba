#pragma once

#include "kelmorac_export.h"

#include "templates/templatetodocument.h"

// Plain-text templates: the whole file runs through the tag language, with
// "<" and ">" as tag brackets.
class KELMORAC_EXPORT TemplateToTxt : public TemplateToDocument
{
    Q_OBJECT

public:
    TemplateToTxt();

protected:
    bool make_from_disk(QString src, QString dest) override;
    bool make_from_buffer(QBuffer& buf, QString& dest) override;
    bool isPhoto(QString& name) override;
    int extractIndexFromPhotoName(QString& name) override;
    int extractIndexFromGraphName(QString& name) override;
    int extractIndexFromLogoName(QString& name) override;
    bool removeMissingPictures(QString& buf) override;
    QString leftTagBracket() override;
    QString rightTagBracket() override;
    QRegExp tableLineRegExp() override;
    QRegExp paragraphRegExp() override;
    QRegExp pictureRegExp() override;

    // Runs the tag language from src into dest and closes src; dest is left
    // to its owner, who commits or discards it.
    bool make_txt(QIODevice& src, QIODevice& dest);

private:
    bool writeDocument(QIODevice& src, const QString& dest);
};
