/*
 * Makes the PKCE verifier from 64 bytes of system randomness, filled as 16 32-bit words and
 * encoded as 86 base64url characters. The challenge is its unpadded SHA-256 in the same encoding.
 */
#include "Pkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
} // namespace

QString Pkce::makeVerifier()
{
    QByteArray random(64, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    return base64Url(random);
}

QString Pkce::challenge(const QString &verifier)
{
    return base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256));
}
