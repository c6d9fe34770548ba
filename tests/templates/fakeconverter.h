#pragma once

#include "base/tagutils.h"
#include "templates/templatetotxt.h"

#include <QBuffer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// A text converter whose tags are answered from two tables instead of an
// evaluation and a downloaded meta-tag list. With `xml` set it reads tags in
// the escaped brackets of an XML document part and escapes values for XML, as
// a DOCX converter does; escaped values could then be read again as tags.
class FakeConverter : public TemplateToTxt
{
public:
    explicit FakeConverter(bool xml = false)
        : xml(xml)
    {
    }

    // Entries "NAME=value"; a bare "NAME" is known with a null value.
    static QMap<QString, QString> table(const QStringList& entries)
    {
        QMap<QString, QString> map;
        for (const QString& e : entries) {
            const int eq = e.indexOf(QLatin1Char('='));
            if (eq < 0)
                map.insert(e, QString());
            else
                map.insert(e.left(eq), e.mid(eq + 1));
        }
        return map;
    }

    QString fill(const QString& text)
    {
        QBuffer in;
        in.setData(text.toUtf8());
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        filtering(in, out);
        return QString::fromUtf8(out.data());
    }

    using TemplateToDocument::parseTagFlag;

    QMap<QString, QString> evaluation;
    QMap<QString, QString> catalog;
    QList<QPair<QString, tagflag_t>> asked;

protected:
    tagsource_t findTag(const QString& tag, QString& val, tagflag_t flags) override
    {
        asked.append(qMakePair(tag, flags));
        if (evaluation.contains(tag)) {
            val = evaluation.value(tag);
            return EVALUATION;
        }
        if (catalog.contains(tag)) {
            val = catalog.value(tag);
            return METACATALOG;
        }
        val = QString();
        return NOSOURCE;
    }
    QString& toPartText(QString& val) override
    {
        return xml ? TagUtils::toXmlValue(val) : TemplateToTxt::toPartText(val);
    }
    QString leftTagBracket() override
    {
        return xml ? QStringLiteral("&lt;") : TemplateToTxt::leftTagBracket();
    }
    QString rightTagBracket() override
    {
        return xml ? QStringLiteral("&gt;") : TemplateToTxt::rightTagBracket();
    }
    QRegExp tableLineRegExp() override
    {
        return xml ? QRegExp(QStringLiteral("(<w:tr(?:\\s|>).+</w:tr>)"))
                   : TemplateToTxt::tableLineRegExp();
    }
    QRegExp paragraphRegExp() override
    {
        return xml ? QRegExp(QStringLiteral("(<w:p(?:\\s|>).+</w:p>)"))
                   : TemplateToTxt::paragraphRegExp();
    }

private:
    bool xml;
};
