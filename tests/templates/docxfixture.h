#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// A small DOCX template built in memory and written with QuaZIP, and the
// reading of a generated document back into its entries.
class DocxFixture
{
public:
    DocxFixture();

    // Content of w:body; the document part gets every namespace a word
    // processor declares for pictures, tables and text boxes.
    QString body;
    // Image relationships of the main document, id and target.
    QList<QPair<QString, QString>> images;
    // Written verbatim in place of the relationships built from `images`.
    QByteArray relsPart;
    bool withRels = true;
    bool jpgContentType = false;
    // Further entries, written after the main document and before the media.
    QList<QPair<QString, QByteArray>> parts;
    // Media entries in order: name under word/media/ and bytes.
    QList<QPair<QString, QByteArray>> media;

    QByteArray contentTypes() const;
    QByteArray relationships() const;
    QByteArray documentPart() const;
    bool write(const QString& fileName) const;

    // An inline picture as a word processor stores it.
    static QString picture(const QString& descr, const QString& rid, int id = 1);
    static QString paragraph(const QString& runs);
    static QString run(const QString& text);
    static QString table(const QStringList& rows);
    static QString row(const QStringList& cells);
    static QString cell(const QString& content);
    // A text box anchored in a paragraph, holding the given paragraphs.
    static QString textBox(const QString& paragraphs);

    static QByteArray jpeg(int width, int height, unsigned rgb);
    static QByteArray png(int width, int height);
    static QByteArray wrapDocument(const QString& rootName, const QString& content);
};

// A document as written: its entries in package order.
struct DocxPackage
{
    bool open(const QString& fileName);
    QByteArray entry(const QString& name) const;
    // The first entry whose XML does not parse, with the reason; empty when
    // every .xml and .rels entry parses.
    QString firstMalformedPart() const;

    QStringList names;
    QMap<QString, QByteArray> entries;
};
