/*
 * Lookups on a received request; header() returns the first case-insensitive match, so a repeated
 * header yields only its first value.
 */
#include "stubrequest.h"

QString StubRequest::queryItem(const QString& key) const
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

bool StubRequest::hasQueryItem(const QString& key) const
{
    return query.hasQueryItem(key);
}

QByteArray StubRequest::header(const QByteArray& name) const
{
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}
