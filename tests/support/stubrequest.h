#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// One request as the stand-in server received it.
struct StubRequest
{
    QByteArray method;
    QString path; // decoded, without the query
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    QByteArray body;

    // The fully decoded value of a query item; empty when absent.
    QString queryItem(const QString& key) const;
    bool hasQueryItem(const QString& key) const;
    // The first header of that name, compared without regard to case.
    QByteArray header(const QByteArray& name) const;
};
