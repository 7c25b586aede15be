#pragma once
#include "CString.h"
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <cstring>
#include <functional>
#include <string>

// Binary archive of return files: little-endian integers and IEEE doubles over a QIODevice.
// Every read checks the stream: once a read fails (past the end, a count or length larger
// than what remains, a value that cannot be right) the status stays bad, later reads yield
// zeros, and the caller refuses the file.
class MyDataStream {
public:
    enum Mode { Storing, Loading };
    enum Status { Ok = 0, ReadPastEnd = 1, ReadCorruptData = 2, WriteFailed = 3 };

    MyDataStream(QIODevice* device, Mode mode);
    // Loading from bytes in memory (a whole file read at once): no device, no system calls.
    explicit MyDataStream(const QByteArray& bytes);
    MyDataStream(const MyDataStream&) = delete;
    MyDataStream& operator=(const MyDataStream&) = delete;

    bool IsStoring() const { return m_mode == Storing; }
    bool IsLoading() const { return m_mode == Loading; }
    QIODevice* device() const { return m_dev; }  // null for a stream over memory

    Status status() const { return m_status; }
    bool ok() const { return m_status == Ok; }
    void setStatus(Status s);               // keeps the first failure
    void setCorrupt() { setStatus(ReadCorruptData); }
    const CString& errorText() const { return m_error; }
    void setErrorText(const CString& t) { if (m_error.IsEmpty()) m_error = t; }

    // Bytes left to read; for sequential devices what is buffered. The size of a device is
    // taken once, when the first read asks for it.
    qint64 bytesRemaining() const;
    // Up to n of the next bytes, left unread; nothing on a sequential device.
    QByteArray peek(int n) const;
    // Passes over n bytes (0 < n <= bytesRemaining()); false otherwise, the stream unchanged.
    bool skipRaw(qint64 n);

    // Plain values.
    void writeInt32(qint32 v);
    void writeUInt32(quint32 v);
    void writeUInt8(quint8 v);
    void writeDouble(double v);
    void writeString(const CString& s);     // int32 byte length + UTF-8 bytes
    void writeRaw(const char* data, int len);

    qint32 readInt32();
    quint32 readUInt32();
    quint8 readUInt8();
    double readDouble();                    // non-finite values mark the stream corrupt
    CString readString();
    // The same into a buffer the caller keeps (no allocation once it is large enough); false
    // with out empty when the text cannot be read.
    bool readStringInto(std::string& out);
    // Reads exactly len bytes into data; false (and status bad) when fewer remain.
    bool Read(char* data, int len)
    {
        // Bytes in memory are copied here; everything else (devices, the end, a bad stream)
        // takes the checked way.
        if (m_data && m_status == Ok && len > 0 && m_size - m_pos >= len) {
            std::memcpy(data, m_data + m_pos, size_t(len));
            m_pos += len;
            return true;
        }
        return readChecked(data, len);
    }
    // A count of items that follow, each at least minItemBytes long: refused when the
    // rest of the stream cannot hold them.
    qint32 readCount(int minItemBytes);

    // MFC-style shorthands.
    MyDataStream& operator<<(qint32 v) { writeInt32(v); return *this; }
    MyDataStream& operator<<(quint32 v) { writeUInt32(v); return *this; }
    MyDataStream& operator<<(double v) { writeDouble(v); return *this; }
    MyDataStream& operator<<(const CString& s) { writeString(s); return *this; }
    MyDataStream& operator>>(qint32& v) { v = readInt32(); return *this; }
    MyDataStream& operator>>(quint32& v) { v = readUInt32(); return *this; }
    MyDataStream& operator>>(double& v) { v = readDouble(); return *this; }
    MyDataStream& operator>>(CString& s) { s = readString(); return *this; }

    // A length-prefixed block: what body writes is preceded by its byte count, so that a
    // reader can skip a block it cannot interpret and a damaged block cannot run past its end.
    void writeBlock(const std::function<void(MyDataStream&)>& body);
    // Reads one block and hands it to body on a stream of its own (null body: skip it).
    // Returns false when the block could not be read or body left its stream bad.
    bool readBlock(const std::function<void(MyDataStream&)>& body);

private:
    bool readChecked(char* data, int len);
    // Loading from a range of memory that outlives the stream (a block of its parent).
    MyDataStream(const char* data, qint64 size);

    QIODevice* m_dev;
    Mode m_mode;
    QByteArray m_bytes;            // keeps the memory of a stream over bytes alive
    const char* m_data = nullptr;  // set: the stream reads memory, not m_dev
    qint64 m_size = 0;
    qint64 m_pos = 0;
    mutable qint64 m_deviceSize = -1;
    Status m_status = Ok;
    CString m_error;
};
