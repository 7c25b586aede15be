#include "MyDataStream.h"
#include <QBuffer>
#include <QtEndian>
#include <cmath>
#include <algorithm>
#include <cstring>

MyDataStream::MyDataStream(QIODevice* device, Mode mode) : m_dev(device), m_mode(mode)
{
    if (!m_dev)
        m_status = mode == Storing ? WriteFailed : ReadPastEnd;
}

MyDataStream::MyDataStream(const QByteArray& bytes)
    : m_dev(nullptr), m_mode(Loading), m_bytes(bytes), m_data(m_bytes.constData()), m_size(m_bytes.size())
{
}

MyDataStream::MyDataStream(const char* data, qint64 size)
    : m_dev(nullptr), m_mode(Loading), m_data(data ? data : ""), m_size(data ? size : 0)
{
}

void MyDataStream::setStatus(Status s)
{
    if (m_status == Ok)
        m_status = s;
}

qint64 MyDataStream::bytesRemaining() const
{
    if (m_data)
        return m_size - m_pos;
    if (!m_dev)
        return 0;
    if (m_dev->isSequential())
        return m_dev->bytesAvailable();
    // Asking the file system for the size on every read would cost a system call each time;
    // a return file does not change while it is read.
    qint64 size = m_dev->size();
    if (m_mode == Loading) {
        if (m_deviceSize < 0)
            m_deviceSize = size;
        size = m_deviceSize;
    }
    qint64 r = size - m_dev->pos();
    return r < 0 ? 0 : r;
}

QByteArray MyDataStream::peek(int n) const
{
    if (n <= 0)
        return QByteArray();
    if (m_data)
        return QByteArray(m_data + m_pos, int(std::min<qint64>(n, m_size - m_pos)));
    if (!m_dev || m_dev->isSequential())
        return QByteArray();
    return m_dev->peek(n);
}

bool MyDataStream::skipRaw(qint64 n)
{
    if (n <= 0 || n > bytesRemaining())
        return false;
    if (m_data) {
        m_pos += n;
        return true;
    }
    return m_dev->seek(m_dev->pos() + n);
}

void MyDataStream::writeRaw(const char* data, int len)
{
    if (m_status != Ok || len <= 0)
        return;
    if (!m_dev || m_dev->write(data, len) != len)
        setStatus(WriteFailed);
}

void MyDataStream::writeInt32(qint32 v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    writeRaw(b, 4);
}

void MyDataStream::writeUInt32(quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    writeRaw(b, 4);
}

void MyDataStream::writeUInt8(quint8 v)
{
    char c = char(v);
    writeRaw(&c, 1);
}

void MyDataStream::writeDouble(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian<quint64>(bits, b);
    writeRaw(b, 8);
}

void MyDataStream::writeString(const CString& s)
{
    const std::string& u = s.toStdStringUTF8();
    writeInt32(qint32(u.size()));
    writeRaw(u.data(), int(u.size()));
}

bool MyDataStream::readChecked(char* data, int len)
{
    if (m_status != Ok) {
        if (len > 0)
            std::memset(data, 0, size_t(len));
        return false;
    }
    if (len <= 0)
        return true;
    if (m_data && m_size - m_pos >= len)
        return Read(data, len);
    if (m_data || bytesRemaining() < len || m_dev->read(data, len) != len) {
        std::memset(data, 0, size_t(len));
        setStatus(ReadPastEnd);
        setErrorText("The file ends before its last record.");
        return false;
    }
    return true;
}

qint32 MyDataStream::readInt32()
{
    char b[4];
    return Read(b, 4) ? qFromLittleEndian<qint32>(b) : 0;
}

quint32 MyDataStream::readUInt32()
{
    char b[4];
    return Read(b, 4) ? qFromLittleEndian<quint32>(b) : 0;
}

quint8 MyDataStream::readUInt8()
{
    char c = 0;
    return Read(&c, 1) ? quint8(c) : 0;
}

double MyDataStream::readDouble()
{
    char b[8];
    if (!Read(b, 8))
        return 0.0;
    quint64 bits = qFromLittleEndian<quint64>(b);
    double v;
    std::memcpy(&v, &bits, 8);
    if (!std::isfinite(v)) {
        setCorrupt();
        setErrorText("The file holds an amount that is not a number.");
        return 0.0;
    }
    return v;
}

CString MyDataStream::readString()
{
    std::string s;
    if (!readStringInto(s))
        return CString();
    return CString(std::move(s));
}

bool MyDataStream::readStringInto(std::string& out)
{
    out.clear();
    qint32 len = readInt32();
    if (m_status != Ok)
        return false;
    if (len < 0 || len > bytesRemaining()) {
        setCorrupt();
        setErrorText("The file holds a text longer than the file itself.");
        return false;
    }
    if (m_data) {  // len is within what remains
        out.assign(m_data + m_pos, size_t(len));
        m_pos += len;
        return true;
    }
    out.resize(size_t(len));
    if (!Read(&out[0], len)) {
        out.clear();
        return false;
    }
    return true;
}

qint32 MyDataStream::readCount(int minItemBytes)
{
    qint32 n = readInt32();
    if (m_status != Ok)
        return 0;
    if (minItemBytes < 1)
        minItemBytes = 1;
    if (n < 0 || qint64(n) * minItemBytes > bytesRemaining()) {
        setCorrupt();
        setErrorText("The file holds a count larger than the file itself.");
        return 0;
    }
    return n;
}

void MyDataStream::writeBlock(const std::function<void(MyDataStream&)>& body)
{
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream inner(&buf, Storing);
        if (body)
            body(inner);
        if (!inner.ok())
            setStatus(WriteFailed);
    }
    writeInt32(qint32(bytes.size()));
    writeRaw(bytes.constData(), bytes.size());
}

bool MyDataStream::readBlock(const std::function<void(MyDataStream&)>& body)
{
    qint32 len = readInt32();
    if (m_status != Ok)
        return false;
    if (len < 0 || len > bytesRemaining()) {
        setCorrupt();
        setErrorText("The file holds a record longer than the file itself.");
        return false;
    }
    if (!body) {
        if (len == 0 || skipRaw(len))
            return true;
        QByteArray skipped(len, '\0');  // a device that cannot seek: read the block
        return Read(skipped.data(), len);
    }
    // A stream over memory hands the block its own range; a device's block is read first.
    QByteArray bytes;
    const char* start = nullptr;
    if (m_data) {
        start = m_data + m_pos;
        m_pos += len;
    } else {
        bytes.resize(len);
        if (!Read(bytes.data(), len))
            return false;
        start = bytes.constData();
    }
    MyDataStream inner(start, len);
    body(inner);
    if (!inner.ok()) {
        setStatus(inner.status());
        setErrorText(inner.errorText());
        return false;
    }
    return true;
}
