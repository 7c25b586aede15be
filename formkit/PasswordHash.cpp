#include "PasswordHash.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {
constexpr char kScheme[] = "pbkdf2";
// A stored count above this is refused, so that a crafted file cannot make the check run for hours.
constexpr int kMaxIterations = 1000000;

QByteArray foldedBytes(const CString& password)
{
    return QString(password).toCaseFolded().toUtf8();
}

bool derive(const QByteArray& password, const QByteArray& salt, int iterations, QByteArray& out)
{
    out.resize(PasswordHash::kHashBytes);
    return PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                             reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), iterations,
                             EVP_sha256(), out.size(), reinterpret_cast<unsigned char*>(out.data()))
           == 1;
}

struct Parsed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const CString& stored, Parsed& p)
{
    const QList<QByteArray> parts = QByteArray(stored.c_str()).split('$');
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    p.iterations = parts[1].toInt(&ok);
    if (!ok || p.iterations < 1 || p.iterations > kMaxIterations)
        return false;
    p.salt = QByteArray::fromBase64(parts[2]);
    p.hash = QByteArray::fromBase64(parts[3]);
    return !p.salt.isEmpty() && p.hash.size() == PasswordHash::kHashBytes;
}
} // namespace

CString PasswordHash::make(const CString& password)
{
    if (password.IsEmpty())
        return CString();
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        return CString();
    QByteArray hash;
    if (!derive(foldedBytes(password), salt, kIterations, hash))
        return CString();
    QByteArray text = QByteArray(kScheme) + '$' + QByteArray::number(kIterations) + '$' + salt.toBase64() + '$'
                      + hash.toBase64();
    return CString(text.toStdString());
}

bool PasswordHash::isHash(const CString& stored)
{
    Parsed p;
    return parse(stored, p);
}

bool PasswordHash::matches(const CString& typed, const CString& stored)
{
    Parsed p;
    if (!parse(stored, p))
        return !stored.IsEmpty() && typed.CompareNoCase(stored) == 0;
    QByteArray hash;
    if (!derive(foldedBytes(typed), p.salt, p.iterations, hash))
        return false;
    return CRYPTO_memcmp(hash.constData(), p.hash.constData(), size_t(hash.size())) == 0;
}
