#include "CBasicEvent.h"
#include <QSqlQuery>
#include <QVariant>
#include <array>

namespace {
// The program's own order of 64 printable characters; stores written with it keep it.
const char kAlphabet[] = "Kq7RmT2wXb9LsVz4NcHj0FpD8YeGu3AtBk6QoWn1MiE5xSrCvJhZaPlUd_fgy-OI";
static_assert(sizeof(kAlphabet) == 65, "the codec needs 64 characters");

constexpr unsigned kLineLength = 72;
constexpr unsigned kHistoryBuffer = 511;

const signed char* decodeTable()
{
    static const std::array<signed char, 256> table = [] {
        std::array<signed char, 256> t;
        t.fill(-1);
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
        return t;
    }();
    return table.data();
}
} // namespace

int EncodeText64(const unsigned char* input, unsigned inputLength, char* output, unsigned& size)
{
    if (!output || size < (inputLength / 3) * 4 + 9 || (!input && inputLength > 0))
        return -1;
    unsigned pos = 0;
    unsigned chars = 0;
    for (unsigned i = 0; i < inputLength; i += 3) {
        const unsigned b0 = input[i];
        const unsigned b1 = i + 1 < inputLength ? input[i + 1] : 0;
        const unsigned b2 = i + 2 < inputLength ? input[i + 2] : 0;
        const unsigned v = (b0 << 16) | (b1 << 8) | b2;
        // One line break after the 72nd character, only when more text follows.
        if (chars == kLineLength)
            output[pos++] = '\n';
        output[pos++] = kAlphabet[(v >> 18) & 63];
        output[pos++] = kAlphabet[(v >> 12) & 63];
        output[pos++] = kAlphabet[(v >> 6) & 63];
        output[pos++] = kAlphabet[v & 63];
        chars += 4;
    }
    output[pos++] = '\0';
    size = pos;
    return 0;
}

int DecodeText64(const char* input, int inputLength, unsigned char* output, int& size)
{
    const signed char* table = decodeTable();
    const int capacity = size;
    int written = 0;
    unsigned acc = 0;
    int have = 0;
    for (int i = 0; input && i < inputLength; ++i) {
        const signed char idx = table[static_cast<unsigned char>(input[i])];
        if (idx < 0)
            continue;
        acc = (acc << 6) | unsigned(idx);
        if (++have < 4)
            continue;
        for (int shift = 16; shift >= 0; shift -= 8) {
            if (written == capacity) {
                size = written;
                return -1;
            }
            output[written++] = static_cast<unsigned char>((acc >> shift) & 0xff);
        }
        acc = 0;
        have = 0;
    }
    size = written;
    return 0;
}

int CountHistoryEvents(QSqlDatabase& db, int eventId)
{
    try {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("select id, uid, eventid, msg from tb_history where eventid=:evid order by id"));
        q.bindValue(QStringLiteral(":evid"), eventId);
        int count = 0;
        if (q.exec())
            while (q.next())
                ++count;
        return count;
    } catch (...) {
        return -100;
    }
}

int SaveHistoryEvent(QSqlDatabase& db, int uid, int eventId, const QString& message, bool encode, bool stamp,
                     bool replace)
{
    try {
        QString msg = message;
        if (encode) {
            const QByteArray bytes = message.toUtf8();
            char buffer[kHistoryBuffer];
            unsigned size = sizeof(buffer);
            // A message too long for the history's buffer is not stored at all.
            if (EncodeText64(reinterpret_cast<const unsigned char*>(bytes.constData()), unsigned(bytes.size()), buffer,
                             size)
                != 0)
                return 0;
            msg = QString::fromLatin1(buffer);
        }
        if (replace) {
            QSqlQuery del(db);
            if (uid == 0) {
                del.prepare(QStringLiteral("delete from tb_history where eventid=:evid"));
            } else {
                del.prepare(QStringLiteral("delete from tb_history where eventid=:evid and uid=:uid"));
                del.bindValue(QStringLiteral(":uid"), uid);
            }
            del.bindValue(QStringLiteral(":evid"), eventId);
            del.exec();
            del.finish();
        }
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into tb_history (uid, eventid, msg, event_time) values (:uid, :evid, :msg, ")
                  + (stamp ? QStringLiteral("datetime('now','localtime'))") : QStringLiteral("NULL)")));
        q.bindValue(QStringLiteral(":uid"), uid);
        q.bindValue(QStringLiteral(":evid"), eventId);
        q.bindValue(QStringLiteral(":msg"), msg);
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int SaveTaxpayerRecord(QSqlDatabase& db, const QString& sin, const QString& name, const CString& phone,
                       const CString& email)
{
    try {
        int id = 0;
        {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("select id from tb_taxpayers where sin=:sin order by id desc"));
            q.bindValue(QStringLiteral(":sin"), sin);
            if (q.exec() && q.next())
                id = q.value(0).toInt();
            q.finish();
        }
        if (id != 0) {
            QSqlQuery u(db);
            u.prepare(QStringLiteral("update tb_taxpayers set name=:name, phone=:phone, email=:email where id=:retid"));
            u.bindValue(QStringLiteral(":name"), name);
            u.bindValue(QStringLiteral(":phone"), QString(phone));
            u.bindValue(QStringLiteral(":email"), QString(email));
            u.bindValue(QStringLiteral(":retid"), id);
            u.exec();
            return id;
        }
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("insert into tb_taxpayers (name, sin, phone, email) values (:name, :sin, :phone, "
                                   ":email)"));
        ins.bindValue(QStringLiteral(":name"), name);
        ins.bindValue(QStringLiteral(":sin"), sin);
        ins.bindValue(QStringLiteral(":phone"), QString(phone));
        ins.bindValue(QStringLiteral(":email"), QString(email));
        if (!ins.exec())
            return 0;
        return ins.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}
