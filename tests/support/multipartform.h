#pragma once

#include <QByteArray>
#include <QList>

// A multipart/form-data body as the stand-in server received it: the parts in
// the order sent, each with its raw header lines and its value.
struct MultipartForm
{
    struct Part
    {
        QList<QByteArray> headers; // header lines as sent, without the CR LF
        QByteArray name; // the name of the content disposition
        QByteArray value;
    };

    QList<Part> parts;
    // False when the body or the content type is not a well-formed form.
    bool valid = false;

    // Splits `body` at the boundary the content type names.
    static MultipartForm parse(const QByteArray& contentType, const QByteArray& body);

    QList<QByteArray> names() const;
    bool has(const QByteArray& name) const;
    // The value of the first part of that name; empty when absent.
    QByteArray value(const QByteArray& name) const;
};
