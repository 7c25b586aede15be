#include "SecretProtector.h"
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
const char kMark[] = "prot1:";

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

int readAll(int fd, char* buf, int len)
{
    int done = 0;
    while (done < len) {
        const ssize_t n = ::read(fd, buf + done, size_t(len - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += int(n);
    }
    return done;
}

bool writeAll(int fd, const char* buf, int len)
{
    int done = 0;
    while (done < len) {
        const ssize_t n = ::write(fd, buf + done, size_t(len - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += int(n);
    }
    return true;
}
} // namespace

SecretProtector::SecretProtector(const QString& keyFilePath) : m_keyPath(keyFilePath) {}

SecretProtector::~SecretProtector() { forgetKey(); }

void SecretProtector::setKeyFilePath(const QString& path)
{
    if (path != m_keyPath)
        forgetKey();
    m_keyPath = path;
}

void SecretProtector::forgetKey()
{
    if (!m_key.isEmpty())
        OPENSSL_cleanse(m_key.data(), size_t(m_key.size()));
    m_key.clear();
}

bool SecretProtector::isProtected(const QString& stored)
{
    return stored.startsWith(QLatin1String(kMark));
}

bool SecretProtector::loadKey(bool create)
{
    if (m_key.size() == kKeyBytes)
        return true;
    if (m_keyPath.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_keyPath);
    QByteArray key(kKeyBytes, '\0');

    int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        struct stat st;
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        // A key that others could read is narrowed back to the owner before use.
        if (regular && (st.st_mode & (S_IRWXG | S_IRWXO)))
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        const bool ok = regular && st.st_size == kKeyBytes && readAll(fd, key.data(), kKeyBytes) == kKeyBytes;
        ::close(fd);
        if (!ok) {
            OPENSSL_cleanse(key.data(), size_t(key.size()));
            return false;
        }
        m_key = key;
        return true;
    }
    if (errno != ENOENT || !create)
        return false;

    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeyBytes) != 1)
        return false;
    fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        OPENSSL_cleanse(key.data(), size_t(key.size()));
        // Another process may have made the key just now.
        return errno == EEXIST && loadKey(false);
    }
    const bool written = writeAll(fd, key.constData(), kKeyBytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(path.constData());
        OPENSSL_cleanse(key.data(), size_t(key.size()));
        return false;
    }
    m_key = key;
    return true;
}

int SecretProtector::protect(const QString& clear, const QByteArray& context, QString& stored)
{
    if (!loadKey(true))
        return 1;
    QByteArray plain = clear.toUtf8();
    QByteArray nonce(kNonceBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceBytes) != 1)
        return 2;

    CipherCtx c;
    QByteArray cipher(plain.size() + kTagBytes, '\0');
    int len = 0;
    int total = 0;
    bool ok = c.ctx && EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
              && EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(m_key.constData()),
                                    reinterpret_cast<const unsigned char*>(nonce.constData())) == 1;
    if (ok && !context.isEmpty())
        ok = EVP_EncryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(context.constData()),
                               context.size()) == 1;
    if (ok && !plain.isEmpty()) {
        ok = EVP_EncryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                               reinterpret_cast<const unsigned char*>(plain.constData()), plain.size()) == 1;
        total = len;
    }
    if (ok) {
        ok = EVP_EncryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()) + total, &len) == 1;
        total += len;
    }
    QByteArray tag(kTagBytes, '\0');
    if (ok)
        ok = EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    if (!ok)
        return 3;
    cipher.truncate(total);
    stored = QLatin1String(kMark) + QString::fromLatin1((nonce + cipher + tag).toBase64());
    return 0;
}

int SecretProtector::unprotect(const QString& stored, const QByteArray& context, QString& clear)
{
    clear.clear();
    if (!isProtected(stored))
        return 1;
    const QByteArray raw = QByteArray::fromBase64(stored.mid(int(sizeof(kMark)) - 1).toLatin1());
    if (raw.size() < kNonceBytes + kTagBytes)
        return 2;
    if (!loadKey(false))
        return 3;
    const QByteArray nonce = raw.left(kNonceBytes);
    const QByteArray tag = raw.right(kTagBytes);
    const QByteArray cipher = raw.mid(kNonceBytes, raw.size() - kNonceBytes - kTagBytes);

    CipherCtx c;
    QByteArray plain(cipher.size() + kTagBytes, '\0');
    int len = 0;
    int total = 0;
    bool ok = c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
              && EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, reinterpret_cast<const unsigned char*>(m_key.constData()),
                                    reinterpret_cast<const unsigned char*>(nonce.constData())) == 1;
    if (ok && !context.isEmpty())
        ok = EVP_DecryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(context.constData()),
                               context.size()) == 1;
    if (ok && !cipher.isEmpty()) {
        ok = EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                               reinterpret_cast<const unsigned char*>(cipher.constData()), cipher.size()) == 1;
        total = len;
    }
    if (ok)
        ok = EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, const_cast<char*>(tag.constData())) == 1;
    if (ok) {
        ok = EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(plain.data()) + total, &len) == 1;
        total += len;
    }
    if (ok)
        clear = QString::fromUtf8(plain.constData(), total);
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    return ok ? 0 : 4;
}
