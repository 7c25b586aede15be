#pragma once
#include <QByteArray>
#include <QString>

// Protects the passwords kept in the settings: AES-256-GCM with a random key held in a
// file that only the user may read. A protected text is "prot1:" followed by the base64 of
// nonce, ciphertext and tag; the setting's name is bound in as associated data, so a
// protected value cannot be moved to another setting.
class SecretProtector {
public:
    explicit SecretProtector(const QString& keyFilePath = QString());
    ~SecretProtector();
    SecretProtector(const SecretProtector&) = delete;
    SecretProtector& operator=(const SecretProtector&) = delete;

    void setKeyFilePath(const QString& path);
    const QString& keyFilePath() const { return m_keyPath; }

    static bool isProtected(const QString& stored);

    // 0 on success; the key file is created on first use.
    int protect(const QString& clear, const QByteArray& context, QString& stored);
    // 0 on success; non-zero for a text that is not protected, damaged, or made with
    // another key (clear stays empty then).
    int unprotect(const QString& stored, const QByteArray& context, QString& clear);

private:
    bool loadKey(bool create);
    void forgetKey();

    QString m_keyPath;
    QByteArray m_key;
};
