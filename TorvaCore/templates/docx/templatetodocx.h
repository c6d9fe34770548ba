#pragma once

#include "kelmorac_export.h"

#include "templates/docx/docxpicshandler.h"
#include "templates/docx/docxrelshandler.h"
#include "templates/templatetozipdocument.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QStringList>

class QuaZipFile;

// Qt 5.15 marks its SAX classes deprecated; the package parts are read with
// them all the same.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// DOCX report templates: the main document, its headers, footers, footnotes
// and endnotes go through the tag language; placeholder pictures are filled
// with photographs, graphs and company logos, photographs also in every copy
// of a repeated row; drawings whose picture is not available are taken out;
// the main document's relationships part, grown by the new photographs, is
// the package's last entry.
class KELMORAC_EXPORT TemplateToDocx : public TemplateToZipDocument {
    Q_OBJECT

public:
    TemplateToDocx();

protected:
    bool isPhoto(QString& name) override;
    int extractIndexFromPhotoName(QString& name) override;
    int extractIndexFromGraphName(QString& name) override;
    int extractIndexFromLogoName(QString& name) override;
    bool replaceTags(QString& buf, int row) override;
    QString& toPartText(QString& val) override;
    bool removeMissingPictures(QString& buf) override;
    QString leftTagBracket() override;
    QString rightTagBracket() override;
    QRegExp tableLineRegExp() override;
    QRegExp paragraphRegExp() override;
    QRegExp pictureRegExp() override;
    void beforeCopy(QuaZip& tpl) override;
    void afterCopy(QuaZip& doc) override;
    bool isNeedFiltering(QString& name) override;
    bool isNeedCopying(QString& name) override;

    void parseXml(QuaZipFile& file, QXmlDefaultHandler& handler);
    bool extractRID(QString& name, QString& rid);
    QString generateRID();

private:
    // Marks the placeholders of the template whose pictures exist.
    void markAvailablePictures(QuaZip& tpl);
    // Gives the photograph placeholders of copy `row` of a repeated block
    // their photographs; true when at least one was placed.
    bool placeRowPhotos(QString& buf, int row);
    void writeEntry(QuaZip& doc, const QString& name, const QByteArray& bytes);

    DocxRelsHandler hR;
    DocxPicsHandler hP;
    QStringList photo_rid;
    QMap<QString, bool> rid;
    QByteArray rels;
    const QString rels_filename;

    // The content types part with the jpg type the new photographs need,
    // when the template's lacks it; written in place of the template's.
    QByteArray contentTypes;
    // Entry names of the template, so that no new entry repeats one.
    QSet<QString> entryNames;
};
QT_WARNING_POP
